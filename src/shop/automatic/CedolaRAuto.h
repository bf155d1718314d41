#pragma once

#include "shop/matrices/TestoCedola.h"

#include <QString>

#include <cstdint>

class clsBancoGenerati;
class clsBancoTipo2;

// What an automatic system's slips and coupons take from its catalogue row: the columns of one
// system and the matrix the coupon describes.
struct RigaRAuto
{
    int32_t colonne = 0;
    MatriceCedola matrice;
};

RigaRAuto rigaRAuto(const clsBancoTipo2 &tipo, int32_t r);

// The coupon of generated system k: its row's matrix, its own fixed and conditioned numbers,
// the subscription index and the row's shares.
CedolaSistema cedolaRAuto(const RigaRAuto &riga, const clsBancoGenerati &generati, int32_t k, int32_t volte,
                          int32_t quote, float costoQuota);

// "SISTEMA N. 12"
QString titoloCedolaRAuto(int32_t k);
