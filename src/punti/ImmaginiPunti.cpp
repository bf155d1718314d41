/*
 * Renders the SVG resource with the given number into a pixmap of the requested size.
 */
#include "punti/ImmaginiPunti.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QPixmap ImmaginePunti(int numero, QSize dimensione)
{
    const QString percorso = QStringLiteral(":/mkzpunti/%1").arg(numero);
    if (!QFile::exists(percorso))
        return {};
    QSvgRenderer disegno(percorso);
    QPixmap immagine(dimensione);
    // A new QPixmap has undefined content.
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    return immagine;
}
