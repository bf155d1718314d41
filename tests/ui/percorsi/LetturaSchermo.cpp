/*
 * Answers where windows, the work area and the screens stand, from one of two sources picked once
 * by platform name. One implementation takes everything from Qt, so its frames and areas share
 * Qt's pixels by construction. The other takes them from the X server and converts only to compare
 * with Qt or to hand an area back in Qt's pixels.
 */
#include "LetturaSchermo.h"

#include "DesktopX.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

class LetturaQt : public LetturaSchermo
{
public:
    // Never empty here, even for a window not yet shown.
    std::optional<QRect> cornice(const QWidget &finestra) const override { return finestra.frameGeometry(); }
    // The frame came from Qt itself, so there is nothing to catch up with.
    bool qtConcorda(const QWidget &, const QRect &) const override { return true; }
    bool dimensioniDaEventi() const override { return true; }
    QRect area() const override { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QRect areaInPixelQt() const override { return area(); }
    QRect schermi() const override
    {
        QRect tutti;
        const auto elenco = QGuiApplication::screens();
        // United with a null rectangle, the first screen gives its own geometry, so the origin is
        // not drawn in.
        for (const QScreen *s : elenco)
            tutti |= s->geometry();
        return tutti;
    }
    const char *descrizione() const override { return "the platform's frames, in Qt's pixels"; }
};

class LetturaX : public LetturaSchermo
{
public:
    std::optional<QRect> cornice(const QWidget &finestra) const override { return corniceX(finestra); }
    bool qtConcorda(const QWidget &finestra, const QRect &cornice) const override
    {
        // Qt's pixels are the screen's at the text scale, rounded on the way.
        const qreal scala = finestra.devicePixelRatioF();
        const QRectF secondoQt(QPointF(finestra.frameGeometry().topLeft()) * scala,
                               QSizeF(finestra.frameGeometry().size()) * scala);
        // At scale 1.5 a frame at 101 is 67 to Qt, which scales back to 100.5: an exact comparison
        // would never agree.
        const auto vicini = [](qreal a, int b) { return std::abs(a - b) <= 2; };
        return vicini(secondoQt.left(), cornice.left()) && vicini(secondoQt.top(), cornice.top()) &&
               vicini(secondoQt.width(), cornice.width()) && vicini(secondoQt.height(), cornice.height());
    }
    bool dimensioniDaEventi() const override { return false; }
    QRect area() const override { return areaDiLavoroX(); }
    QRect areaInPixelQt() const override
    {
        // The program's monitor has the X screen's corner, from which Qt scales what lies on it.
        const qreal scala = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QRect area = areaDiLavoroX();
        // At scale 1.25, 1000 x 710 becomes 800 x 568.
        return {(QPointF(area.topLeft()) / scala).toPoint(), (QSizeF(area.size()) / scala).toSize()};
    }
    QRect schermi() const override { return schermoX(); }
    const char *descrizione() const override
    {
        return "the frames the window manager drew, in the X screen's pixels";
    }
};

} // namespace

std::unique_ptr<LetturaSchermo> letturaSchermo()
{
    // The application must exist by now: before it the name is empty, and Qt's reading would be
    // chosen even on X.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<LetturaX>();
    return std::make_unique<LetturaQt>();
}
