#pragma once

#include "core/ImpostazioniVPSK.h"

#include <QPointF>

// Where things stand on a slip, in twips, from the slip origin (X0, Y0) and the record's box
// spacings. Computed in single precision, as the slips were always laid out.

// The top-left corner of box (riga, colonna): columns are H apart from X0 + 6200; rows start
// at Y0 + 900, the first three steps 2V, the later ones V.
QPointF angoloCasella(QPointF origine, int riga, int colonna, float H, float V);

// Standard places of the text blocks ("Automatica"): the descriptions one row step below the
// last row, left of the grid; the descriptive lines of a coupon midway between rows 2 and 3.
QPointF posizioneDescrizione(QPointF origine, float V);
QPointF posizioneRigheCedola(QPointF origine, float V);
// The price is centred on (X0 + 2800, Y0 + 900 - V); W and H are its text's size.
QPointF posizionePrezzo(QPointF origine, float V, double W, double H);

// How a text block's text is printed; a text not printed leaves the text angle as it was.
struct PosaTesto
{
    bool stampa = false;
    QPointF inizio;          // where the text starts
    double angoloDecimi = 0; // the text angle, tenths of a degree counter-clockwise
};

// Places a block's text: not at all for "Non visibile" or an unknown placement; at the
// standard place, level, for the two automatic ones; for "Personalizzata" at (X0 + X, Y0 + Y)
// turned by Angle, or centred there when Centra is 1 and the angle is a right one. W and H
// are the text's width and height in the block's font.
PosaTesto posaTesto(const BloccoTestoSK &blocco, QPointF origine, QPointF standard, double W, double H);
