#pragma once

#include "core/Colonna.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One candidate as the conditions see it: its numbers in ascending order and the values that
// several kinds share, computed once.
struct ColonnaInEsame
{
    int giocata = 0;
    std::array<uint8_t, 20> numeri{}; // ascending, positions 0..giocata-1
    Colonna parole = 0;
    uint32_t sequenza = 0;      // the numbers as bits 0..19 of one word: n is bit n-1
    uint32_t posizioniPari = 0; // bit p-1 set when the number at position p is even
    int somma = 0;

    // From numbers already in ascending order.
    void daNumeriOrdinati(const uint8_t *ordinati, int quanti);
    // From a number set; its numbers come out in ascending order.
    void daParole(Colonna c);
};

inline uint32_t sequenzaDaColonna(Colonna c)
{
    return (c & 0x3FFu) | ((c >> 6) & 0xFFC00u);
}
inline Colonna colonnaDaSequenza(uint32_t s)
{
    return (s & 0x3FFu) | ((s & 0xFFC00u) << 6);
}
