#include "core/forms/SpazioSchermo.h"

#include "core/forms/CollocazioneFinestre.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// A title bar and the borders take about this much on the common desktops.
constexpr QSize cornice(10, 40);

QSize spessore(const QWindow &w)
{
    const QMargins m = w.frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

} // namespace

QSize spessoreCornice(const QWidget &finestra)
{
    if (finestra.windowFlags() & Qt::FramelessWindowHint)
        return {0, 0};
    if (const QWindow *propria = finestra.windowHandle(); propria && !spessore(*propria).isNull())
        return spessore(*propria);
    const auto finestre = QGuiApplication::topLevelWindows();
    for (const QWindow *w : finestre)
        if (w->isVisible() && !(w->flags() & Qt::FramelessWindowHint) && !spessore(*w).isNull())
            return spessore(*w);
    return cornice;
}

QSize spazioFinestra(const QWidget &finestra)
{
    const QScreen *schermo = finestra.screen();
    if (!schermo)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return (schermo->availableGeometry().size() - cornice).expandedTo({0, 0});
}

QPoint posizioneCentrata(const QWidget &finestra)
{
    const QScreen *schermo = finestra.screen();
    if (!schermo)
        return finestra.pos();
    const QRect area = schermo->availableGeometry();
    const QSize avanzo = (area.size() - finestra.size() - spessoreCornice(finestra)).expandedTo({0, 0});
    return area.topLeft() + QPoint(avanzo.width() / 2, avanzo.height() / 2);
}

namespace {

// Invalidates each layout from l down that holds w, nested rows included: a layout keeps the
// sizes it measured until it is told, and a window's own layout does not tell the rows it holds.
bool invalidaCon(QLayout *l, const QWidget *w)
{
    bool contiene = false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *voce = l->itemAt(i);
        if (voce->widget() == w)
            contiene = true;
        else if (QLayout *interno = voce->layout())
            contiene = invalidaCon(interno, w) || contiene;
    }
    if (contiene)
        l->invalidate();
    return contiene;
}

} // namespace

QPoint posizioneSopra(const QWidget &finestra, const QWidget *genitore)
{
    const QScreen *schermo = finestra.screen();
    if (!schermo || !genitore)
        return posizioneCentrata(finestra);
    const QSize tutta = finestra.size() + spessoreCornice(finestra);
    const QPoint centrata =
        genitore->window()->frameGeometry().center() - QPoint(tutta.width() / 2, tutta.height() / 2);
    return cornicePosizionataIn(QRect(centrata, tutta), schermo->availableGeometry());
}

void rimisura(QWidget *w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        w->updateGeometry();
        if (QLayout *l = w->layout())
            l->invalidate();
        if (!w->isWindow() && w->parentWidget() && w->parentWidget()->layout())
            invalidaCon(w->parentWidget()->layout(), w);
    }
}

QSize eccessoSulloSchermo(const QWidget &finestra)
{
    return (finestra.sizeHint() - spazioFinestra(finestra)).expandedTo({0, 0});
}

QSize entroSchermo(const QWidget &finestra, QSize desiderata)
{
    return desiderata.boundedTo(spazioFinestra(finestra));
}

namespace {

int larghezzaSchermo()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry().width() : 800;
}

} // namespace

int metaSchermo()
{
    return larghezzaSchermo() / 2;
}

int larghezzaNomeMostrato()
{
    return larghezzaSchermo() * 3 / 4;
}
