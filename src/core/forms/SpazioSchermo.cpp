#include "core/forms/SpazioSchermo.h"

#include "core/forms/AreaSchermo.h"
#include "core/forms/CollocazioneFinestre.h"
#include "core/forms/GestoreFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// A title bar and the borders take about this much on the common desktops.
constexpr QSize cornice(10, 40);

QSize spessore(const QWindow &w)
{
    const QMargins m = w.frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

// The frame the window manager said it will draw around a window not framed yet, in Qt's pixels:
// asked once for each window, as long as the window lasts.
std::optional<QSize> spessoreAnnunciato(const QWindow &w)
{
    static QHash<const QWindow *, std::optional<QSize>> annunciati;
    if (!w.handle())
        return std::nullopt;
    if (const auto noto = annunciati.constFind(&w); noto != annunciati.cend())
        return *noto;
    std::optional<QSize> annunciato;
    if (const std::optional<QMargins> m = corniceAnnunciata(w)) {
        const qreal scala = w.devicePixelRatio();
        const auto lato = [scala](int pixel) { return qRound(pixel / scala); };
        annunciato = QSize(lato(m->left()) + lato(m->right()), lato(m->top()) + lato(m->bottom()));
    }
    annunciati.insert(&w, annunciato);
    QObject::connect(&w, &QObject::destroyed, [&w] { annunciati.remove(&w); });
    return annunciato;
}

// The screen a window of the program's with no owner belongs on.
QScreen *schermoDelProgramma(const QWidget &finestra)
{
    const auto diUnaFinestra = [&](const QWidget *w) {
        return w && w != &finestra && w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup &&
               w->windowType() != Qt::ToolTip && w->windowType() != Qt::Desktop;
    };
    if (const QWidget *davanti = QApplication::activeWindow(); diUnaFinestra(davanti))
        return davanti->screen();
    const auto finestre = QApplication::topLevelWidgets();
    for (const QWidget *w : finestre)
        if (diUnaFinestra(w))
            return w->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

QSize spessoreCornice(const QWidget &finestra)
{
    if (finestra.windowFlags() & Qt::FramelessWindowHint)
        return {0, 0};
    if (const QWindow *propria = finestra.windowHandle()) {
        if (!spessore(*propria).isNull())
            return spessore(*propria);
        if (const std::optional<QSize> annunciato = spessoreAnnunciato(*propria))
            return *annunciato;
    }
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
    return (areaDisponibile(*schermo).size() - cornice).expandedTo({0, 0});
}

QPoint posizioneCentrata(const QWidget &finestra)
{
    const QScreen *schermo = finestra.screen();
    if (!schermo)
        return finestra.pos();
    const QRect area = areaDisponibile(*schermo);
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
    const QWidget *proprietario = genitore ? genitore->window() : nullptr;
    const QScreen *schermo = proprietario ? proprietario->screen() : schermoDelProgramma(finestra);
    if (!schermo)
        return finestra.pos();
    const QRect area = areaDisponibile(*schermo);
    const QSize tutta = finestra.size() + spessoreCornice(finestra);
    const QPoint centro = proprietario ? proprietario->frameGeometry().center() : area.center();
    const QPoint centrata = centro - QPoint(tutta.width() / 2, tutta.height() / 2);
    return cornicePosizionataIn(QRect(centrata, tutta), area);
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

void rimisuraFinestra(QWidget &finestra)
{
    const auto propria = [&](const QWidget *w) { return w && w->window() == &finestra; };
    const auto parti = finestra.findChildren<QWidget *>();
    for (QWidget *w : parti) {
        if (!propria(w))
            continue;
        // A list measures its content once, when it is first shown, and keeps a measure taken
        // before it was filled until then: changing how it measures makes it measure again. A
        // window on the screen keeps what its lists measured there.
        if (auto *lista = qobject_cast<QComboBox *>(w);
            lista && !finestra.isVisible() &&
            lista->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow) {
            lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            lista->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        }
        w->updateGeometry();
    }
    const auto layouts = finestra.findChildren<QLayout *>();
    for (QLayout *l : layouts)
        if (propria(l->parentWidget()))
            l->invalidate();
    if (QLayout *l = finestra.layout())
        l->invalidate();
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
    return schermo ? areaDisponibile(*schermo).width() : 800;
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
