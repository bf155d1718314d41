#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

// The grey scale of the PDF output the program writes, which Qt's PDF writer does not offer: every
// colour drawn becomes the grey of its lightness, its transparency kept.

QColor grigio(const QColor &colore);
QImage immagineGrigia(const QImage &immagine);
// An SVG picture with every colour it names grey: in its paint and colour attributes and in its style
// declarations, in every way SVG writes a colour; what is no colour (none, currentColor, a gradient's
// url) stays as it is.
QByteArray svgGrigio(const QByteArray &svg);
