#pragma once

#include <QRgb>
#include <QString>
#include <cstdint>
#include <vector>

// One thing drawn on a recorded page, in twips from the paper's top-left corner. The recorded
// pages are the document: the preview, the printer, the PDF and the tests all read them.
struct VPElemento
{
    enum Tipo : uint8_t { Testo, Linea, Rettangolo, Ellisse, Immagine };

    float x = 0, y = 0, w = 0, h = 0; // a line runs from (x, y) to (x + w, y + h)
    QString testo;                    // already broken into lines by line feeds
    QRgb colore = 0xFF000000;         // text or pen colour
    QRgb riempimento = 0xFFFFFFFF;    // fill colour of boxes, circles and cells
    float spessore = 0;               // pen width in twips; 0 draws no outline
    float angolo = 0;                 // text angle, degrees counter-clockwise
    int32_t risorsa = -1;             // font (text) or picture (picture) index of the document
    Tipo tipo = Testo;
    uint8_t allineamento = 0; // alignment code of the text or picture in its box
    bool riempito = false;
};

struct VPPagina
{
    std::vector<VPElemento> elementi;
};
