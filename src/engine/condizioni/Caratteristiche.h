#pragma once

#include "engine/condizioni/ColonnaInEsame.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Features of a column that the condition kinds test, as plain functions of the column.

// Set bits of a word, without relying on a popcount instruction.
inline int contaBit(uint32_t x)
{
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return int((x * 0x01010101u) >> 24);
}

// The longest run of adjacent set bits (0 for none).
inline int corsaMassima(uint32_t x)
{
    int n = 0;
    for (; x != 0; x &= x << 1)
        ++n;
    return n;
}

// Pairs {n, n+10} and {n, 21-n} that the column holds both numbers of.
int contaParalleli(Colonna c);
int contaSimmetrie(Colonna c);

// Runs of consecutive numbers: the longest run, and how many neighbouring numbers of the
// sorted column are not consecutive.
int consecutiviMassimi(uint32_t sequenza);
int interruzioni(uint32_t sequenza);

// How many runs of consecutive numbers of each length 1..20 the column holds.
std::array<uint8_t, 21> sequele(uint32_t sequenza);

// The digit sum of v repeated down to one digit (0 for 0).
inline int sommaInCifra(int v)
{
    return v <= 0 ? 0 : 1 + (v - 1) % 9;
}

// The parity walk over positions campoMin..campoMax (1-based) of the sorted column.
struct EsitoVortice
{
    int posizione = 0; // where the walk ends
    int bracci = 0;    // arms walked
    bool pari = false; // the number at the end position is even
};
EsitoVortice camminaVortice(uint32_t posizioniPari, int campoMin, int campoMax, bool daDestra);

// The gaps between neighbouring numbers of the sorted column: gap i is between positions
// i and i+1 (0-based), giocata-1 of them.
std::array<uint8_t, 19> distanze(const ColonnaInEsame &c);
