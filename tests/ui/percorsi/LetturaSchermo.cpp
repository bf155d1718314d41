#include "LetturaSchermo.h"

#include "DesktopX.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

class LetturaQt : public LetturaSchermo
{
public:
    std::optional<QRect> cornice(const QWidget &finestra) const override { return finestra.frameGeometry(); }
    QRect area() const override { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QRect schermi() const override
    {
        QRect tutti;
        const auto elenco = QGuiApplication::screens();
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
    QRect area() const override { return areaDiLavoroX(); }
    QRect schermi() const override { return schermoX(); }
    const char *descrizione() const override
    {
        return "the frames the window manager drew, in the X screen's pixels";
    }
};

} // namespace

std::unique_ptr<LetturaSchermo> letturaSchermo()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<LetturaX>();
    return std::make_unique<LetturaQt>();
}
