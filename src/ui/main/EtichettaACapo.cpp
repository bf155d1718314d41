/*
 * Asks for the width its whole text takes on a single line, margins included, and for the height
 * wrapping gives at that width.
 */
#include "ui/main/EtichettaACapo.h"

EtichettaACapo::EtichettaACapo(const QString &testo, QWidget *parent) : QLabel(testo, parent)
{
    setWordWrap(true);
}

QSize EtichettaACapo::sizeHint() const
{
    const QMargins margini = contentsMargins();
    const int larghezza = fontMetrics().size(Qt::TextSingleLine, text()).width() + margini.left() +
                          margini.right() + 2 * margin();
    return {larghezza, heightForWidth(larghezza)};
}
