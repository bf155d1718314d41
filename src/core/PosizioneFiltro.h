#pragma once

#include "core/Colonna.h"

#include <cstdint>

// One position of a filter-column board: the filter column as its two 16-bit words (numbers
// 1..10 at bits 0..9 of the first, 11..20 of the second) and its two condition settings, the
// presence (applied to the score) and the consecutiveness (applied to the longest run of
// common consecutive numbers). The settings travel with the words wherever a column moves.
struct PosizioneFiltro
{
    int16_t parola1 = 0;
    int16_t parola2 = 0;
    int32_t punti = 0;
    int32_t recuperi = 0;
    int32_t livello = 0;
    int32_t puntiCons = 0;
    int32_t recuperiCons = 0;
    int32_t livelloCons = 0;

    // Empty when both words are 0, whatever its settings hold.
    bool vuota() const { return parola1 == 0 && parola2 == 0; }
    Colonna colonna() const { return colonnaDaParole(uint16_t(parola1), uint16_t(parola2)); }
    bool operator==(const PosizioneFiltro &) const = default;
};
