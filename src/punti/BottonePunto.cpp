/*
 * Draws a score button through the current style, then lays the caption and the optional cursor
 * image over it. The setters change font, palette or cursor flag, and painting reads them back.
 */
#include "punti/BottonePunto.h"

#include "punti/ImmaginiPunti.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BottonePunto::BottonePunto(const QString &didascalia, QWidget *genitore) : QAbstractButton(genitore)
{
    setText(didascalia);
    setFocusPolicy(Qt::NoFocus);
    QFont carattere = font();
    carattere.setPointSizeF(8.25);
    setFont(carattere); // the buttons keep their own font whatever the control's font is
}

void BottonePunto::impostaGrassetto(bool grassetto)
{
    // An unchanged weight returns early, sparing a needless font change.
    if (font().bold() == grassetto)
        return;
    QFont carattere = font();
    carattere.setBold(grassetto);
    setFont(carattere);
}

void BottonePunto::impostaCursore(bool cursore)
{
    if (m_cursore == cursore)
        return;
    m_cursore = cursore;
    update();
}

void BottonePunto::impostaSfondo(const QColor &colore)
{
    QPalette tavolozza = palette();
    // Without a colour group, the colour applies to the active, inactive and disabled states
    // alike.
    tavolozza.setColor(QPalette::Button, colore);
    setPalette(tavolozza);
}

void BottonePunto::paintEvent(QPaintEvent *)
{
    QStylePainter pittore(this);
    QStyleOptionButton opzioni;
    opzioni.initFrom(this);
    opzioni.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    pittore.drawControl(QStyle::CE_PushButtonBevel, opzioni);
    pittore.setPen(palette().color(QPalette::ButtonText));
    pittore.drawText(rect(), Qt::AlignCenter, text());
    // Drawn last so that the outline lies over the bevel and caption.
    if (m_cursore)
        pittore.drawPixmap(rect(), ImmaginePunti(kImmagineCursore, size()));
}
