#include "core/forms/AreaScorrevole.h"

#include "core/forms/SpazioSchermo.h"

#include <QApplication>
#include <QLayout>
#include <QScrollBar>

namespace {
constexpr QSize senzaLimite(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// The size below which a window's content would be cut: a window whose layout fixes its size
// has only the one.
QSize misuraNecessaria(const QWidget &w, bool fissa)
{
    return fissa ? w.sizeHint() : w.minimumSizeHint();
}
} // namespace

AreaScorrevole::AreaScorrevole(QWidget *contenuto, QWidget *parent)
    : QScrollArea(parent), m_massimo(senzaLimite)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(contenuto);
    // The keys that lead from box to box (Enter, the arrows) move the focus out of the part in
    // view as Tab does: it follows them.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ora) {
        if (ora && widget() && widget()->isAncestorOf(ora))
            ensureWidgetVisible(ora);
    });
}

void AreaScorrevole::limita(QSize massimo)
{
    m_massimo = massimo;
    rimisura(this);
}

QSize AreaScorrevole::minimoContenuto() const
{
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).expandedTo({0, 0});
}

QSize AreaScorrevole::limitata(QSize misura) const
{
    // The content shrinks down to its minimum; below it, the area scrolls.
    const QSize cornice(2 * frameWidth(), 2 * frameWidth());
    const QSize minimo = minimoContenuto() + cornice;
    QSize limitata = (misura + cornice).boundedTo(m_massimo);
    if (limitata.height() < minimo.height())
        limitata.rwidth() += verticalScrollBar()->sizeHint().width();
    if (limitata.width() < minimo.width())
        limitata.rheight() += horizontalScrollBar()->sizeHint().height();
    return limitata;
}

QSize AreaScorrevole::sizeHint() const
{
    return limitata(widget()->sizeHint().expandedTo(minimoContenuto()));
}

QSize AreaScorrevole::minimumSizeHint() const
{
    return limitata(minimoContenuto());
}

void adattaAlloSchermo(QWidget &finestra, const QList<AreaScorrevole *> &aree)
{
    for (AreaScorrevole *area : aree)
        area->limita(senzaLimite);
    finestra.ensurePolished();
    rimisuraFinestra(finestra);
    const bool fissa = finestra.layout() && finestra.layout()->sizeConstraint() == QLayout::SetFixedSize;
    // A scroll bar shown in one direction takes room in the other, which may then be too much in
    // turn: the next round gives that up as well, from the bound already set.
    QSize limite(0, 0);
    for (const AreaScorrevole *area : aree)
        limite = limite.expandedTo(misuraNecessaria(*area, fissa));
    for (int giro = 0; giro < 3; ++giro) {
        const QSize eccesso =
            (misuraNecessaria(finestra, fissa) - spazioFinestra(finestra)).expandedTo({0, 0});
        if (eccesso.isNull())
            return;
        limite -= eccesso;
        for (AreaScorrevole *area : aree)
            area->limita(limite);
    }
}
