/*
 * Paints a badge on a transparent 28 by 20 pixel pixmap in one pass and hands it back as an icon.
 */
#include "engine/forms/IconaTesto.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

QIcon iconaTesto(const QString &segno, const QColor &colore)
{
    QPixmap immagine(28, 20);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setBrush(colore);
    pittore.setPen(colore.darker(150));
    // The half-pixel inset puts the outline on whole pixels: 0.5 + 27 = 27.5, inside the 28 pixel
    // width.
    pittore.drawRoundedRect(QRectF(0.5, 0.5, 27, 19), 4, 4);
    QFont carattere = pittore.font();
    carattere.setBold(true);
    carattere.setPixelSize(11);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    pittore.drawText(immagine.rect(), Qt::AlignCenter, segno);
    return QIcon(immagine);
}
