/*
 * Draws a copy of the text cut to the current width, while text() keeps the whole value. Painting
 * and the tip take the cut from the same method, so the tip appears exactly when something is
 * missing from view.
 */
#include "ui/main/EtichettaAccorciata.h"

#include "core/forms/SuggerimentoACapo.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

EtichettaAccorciata::EtichettaAccorciata(QWidget *parent) : QLabel(parent)
{
    // Plain text, so that markup characters in a value are shown and measured as they stand.
    setTextFormat(Qt::PlainText);
}

QRect EtichettaAccorciata::areaTesto() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString EtichettaAccorciata::testoMostrato() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, areaTesto().width());
}

QSize EtichettaAccorciata::minimumSizeHint() const
{
    const QMargins margini = contentsMargins();
    const int larghezza = fontMetrics().horizontalAdvance(QStringLiteral("…")) + margini.left() +
                          margini.right() + 2 * margin();
    return {larghezza, QLabel::minimumSizeHint().height()};
}

bool EtichettaAccorciata::event(QEvent *evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QLabel::event(evento);
    // Nothing was cut: a tip would only repeat the label, so one still open is closed and the
    // event is ignored.
    if (testoMostrato() == text()) {
        QToolTip::hideText();
        evento->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), suggerimentoACapo(text()), this);
    }
    return true;
}

void EtichettaAccorciata::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    drawFrame(&pittore);
    style()->drawItemText(&pittore, areaTesto(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), testoMostrato(), foregroundRole());
}
