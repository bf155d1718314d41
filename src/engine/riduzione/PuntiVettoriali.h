#pragma once

#include "core/Colonna.h"

#include <cstddef>
#include <cstdint>

// Scores of one column against a whole array of columns, the loops that decide the speed of
// the coverings. Each runs on the widest instructions istruzioniMacchina() allows; every path
// gives the same answer.

// How many of the columns share at least g numbers with x.
int64_t quanteAlmeno(Colonna x, const Colonna *colonne, int quante, uint32_t g);

// The most numbers any of the columns shares with x (0 when there is none).
uint32_t puntiMassimi(Colonna x, const Colonna *colonne, int quante);

// conti[p] grows by how many of the columns share exactly p numbers with x, for every p from
// g up (conti has an entry for each of 0..20; those below g are left alone).
void contaPerPunti(Colonna x, const Colonna *colonne, int quante, uint32_t g, int64_t *conti);

// Words of 64 bits that segnaAlmeno() fills for that many columns.
inline constexpr std::size_t paroleSegni(int quante)
{
    return (std::size_t(quante) + 63) / 64;
}

// Bit i of segni (paroleSegni(quante) words) is set when column i shares at least g numbers
// with x, and clear otherwise.
void segnaAlmeno(Colonna x, const Colonna *colonne, int quante, uint32_t g, uint64_t *segni);
