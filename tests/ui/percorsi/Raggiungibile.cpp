#include "Raggiungibile.h"
#include "Guardiano.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

QString didascalia(const QWidget &w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(&w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(&w))
        return l->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(&w))
        return e->text();
    return {};
}

bool mostraTesto(const QWidget &w)
{
    if (qobject_cast<const QLineEdit *>(&w) || qobject_cast<const QComboBox *>(&w) ||
        qobject_cast<const QAbstractSpinBox *>(&w))
        return true;
    return !didascalia(w).isEmpty();
}

// The list a box's completer pops up while the user types in it lies over the box, and passes
// on to it the keys it does not take.
bool completamentoDi(const QWidget &controllo, const QWidget *popup)
{
    const auto *casella = qobject_cast<const QLineEdit *>(&controllo);
    return casella && casella->completer() &&
           static_cast<const QWidget *>(casella->completer()->popup()) == popup;
}

QString coperta(const QWidget &controllo, const QWidget &finestra, QPoint globale)
{
    const bool popup = finestra.windowType() == Qt::Popup;
    if (QWidget *menu = QApplication::activePopupWidget();
        menu && menu != &finestra && !completamentoDi(controllo, menu))
        return QStringLiteral("covered by the open ") + QString::fromLatin1(menu->metaObject()->className());
    if (QWidget *modale = QApplication::activeModalWidget(); !popup && modale && modale != &finestra)
        return QStringLiteral("covered by ") + descriviFinestra(*modale);
    const auto finestre = QApplication::topLevelWidgets();
    for (const QWidget *altra : finestre)
        if (altra != &finestra && altra->isVisible() &&
            altra->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            altra->frameGeometry().contains(globale))
            return QStringLiteral("covered by ") + descriviFinestra(*altra);
    return {};
}

QString testoRettangolo(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window, frame and all, must lie whole on the screen's area left to windows (a panel or a dock
// takes the rest): a part beyond it cannot be reached by the pointer, or hides under the panel.
// A control in sight inside such a window is on the screen too. A maximised window's frame is the
// window system's, which may round a scaled frame a pixel past the area: the window inside it
// must lie on the area, to the pixel Qt rounds the window system's own to at a text scale.
QString fuoriSchermo(const QWidget &finestra)
{
    const QScreen *schermo = finestra.screen();
    if (!schermo)
        return QStringLiteral("its window is on no screen");
    const QRect disponibile = schermo->availableGeometry();
    const bool arrotondata =
        finestra.isMaximized() && schermo->devicePixelRatio() != qRound(schermo->devicePixelRatio());
    const QRect area = arrotondata ? disponibile.adjusted(0, 0, 1, 1) : disponibile;
    const QRect posto = finestra.isMaximized() ? finestra.geometry() : finestra.frameGeometry();
    if (!area.contains(posto))
        return QStringLiteral("its window (%1) lies outside the screen's available area (%2)")
            .arg(testoRettangolo(posto), testoRettangolo(disponibile));
    return {};
}

} // namespace

QRect parteInVista(const QWidget &w)
{
    const QWidget *finestra = w.window();
    QRect vista(w.mapTo(finestra, QPoint(0, 0)), w.size());
    for (const QWidget *p = w.isWindow() ? nullptr : w.parentWidget(); p && p != finestra;
         p = p->parentWidget())
        vista &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size());
    return vista & finestra->rect();
}

QString nomeControllo(const QWidget &controllo)
{
    QString nome = controllo.objectName();
    if (nome.isEmpty())
        nome = QString::fromLatin1(controllo.metaObject()->className()) + QStringLiteral(" \"") +
               didascalia(controllo) + QLatin1Char('"');
    return nome + QStringLiteral(" in ") + descriviFinestra(*controllo.window());
}

QString ostacolo(const QWidget &controllo, QPoint dove)
{
    if (!controllo.isVisible())
        return QStringLiteral("not visible");
    if (!controllo.isEnabled())
        return QStringLiteral("disabled");
    const QWidget *finestra = controllo.window();
    if (QString motivo = fuoriSchermo(*finestra); !motivo.isEmpty())
        return motivo;
    if (QString motivo = coperta(controllo, *finestra, controllo.mapToGlobal(dove)); !motivo.isEmpty())
        return motivo;
    const QRect vista = parteInVista(controllo);
    const QPoint punto = controllo.mapTo(finestra, dove);
    if (!vista.contains(punto))
        return QStringLiteral("outside the part of its window in sight (its point %1,%2 of the window, the "
                              "part in sight %3, the window %4 at %5)")
            .arg(punto.x())
            .arg(punto.y())
            .arg(testoRettangolo(vista), testoRettangolo(finestra->rect()),
                 testoRettangolo(finestra->geometry()));
    if (const int riga = controllo.fontMetrics().height(); mostraTesto(controllo) && vista.height() < riga)
        return QStringLiteral("%1 px tall in sight, less than its text's %2").arg(vista.height()).arg(riga);
    const QWidget *colpito = finestra->childAt(punto);
    if (colpito && colpito != &controllo && !controllo.isAncestorOf(colpito))
        return QStringLiteral("covered by ") + nomeControllo(*colpito);
    return {};
}
