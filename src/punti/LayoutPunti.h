#pragma once

#include "punti/MkzControlPuntiExport.h"

#include <QRectF>
#include <vector>

// What the layout of the score selector depends on. Lengths are twips; the caption extents
// are measured by the caller in the control's font, so the layout itself is pure.
struct MKZPUNTI_EXPORT ParametriLayoutPunti
{
    int minimo = 0;
    int massimo = 10;
    bool recuperiAttivi = true;
    double larghezzaPresenze = 0;
    double altezzaPresenze = 0;
    double larghezzaRecuperi = 0;
    double altezzaRecuperi = 0;
    double larghezzaLivello = 0;
    double altezzaLivello = 0;
    double altezzaLista = 315;
    double larghezzaBottone = 315;
    double altezzaBottonePresenze = 285;
    double altezzaBottoneRecuperi = 285;
    double larghezzaLista = 675;
};

// The place of every part, in twips relative to the control. Scores outside the range have
// no place and are hidden.
struct MKZPUNTI_EXPORT LayoutPunti
{
    struct Colonna
    {
        bool visibile = false;
        QRectF presenza;
        QRectF led;
        QRectF recupero;
    };

    int larghezza = 0;
    int altezza = 0;
    int colonnaEtichette = 0;
    QRectF etichettaPresenze;
    QRectF etichettaRecuperi;
    QRectF lista;
    QRectF etichettaLivello;
    bool recuperiVisibili = true;
    std::vector<Colonna> colonne; // one per score 0..massimo
};

MKZPUNTI_EXPORT LayoutPunti CalcolaLayoutPunti(const ParametriLayoutPunti &p);

inline constexpr double kLarghezzaLed = 315;
inline constexpr double kAltezzaLed = 180;
