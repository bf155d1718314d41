#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>

// The matrix a sold system develops, as its customer coupon describes it.
struct MatriceCedola
{
    QString tipo; // "Ridotto", "Integrale", "Ortogonale"
    int numeri = 0;
    int tipoGiocata = 10;
    int fisse = 0;
    int garanziaNumero = 0;
    int garanzia = 0;
    int estratti = 0;
    int numeriCondizionati = 0;
    QString condizione;
};

// One sold system's coupon: its matrix, its own fixed and conditioned numbers, the subscription
// index and its shares.
struct CedolaSistema
{
    MatriceCedola matrice;
    Colonna fisse = 0;
    Colonna condizionati = 0;
    int32_t volte = 0;
    int32_t quote = 0;
    float costoQuota = 0;
};

// The coupon's lines, joined by line feeds: kind, numbers and play size with the fixed numbers
// ascending, the subscription (volte above 0), the guarantee, the condition, the shares and
// their cost, and the three shop heading lines without their leading blanks.
QString testoCedola(const CedolaSistema &cedola);
