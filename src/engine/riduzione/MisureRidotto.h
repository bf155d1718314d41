#pragma once

#include "core/Colonna.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Adds 1 to frequenze[n] for every number n of the column (entry 0 is never touched).
void ContaFrequenze(std::array<int32_t, 21> &frequenze, Colonna colonna);

// What tells two reduced systems of the same guarantee apart.
struct MisureRidotto
{
    int64_t colonne = 0;
    int numeriUsati = 0;                 // numbers found in at least one column
    int64_t frequenzaMinima = 999999999; // columns holding the least used of them

    static MisureRidotto di(const std::vector<Colonna> &colonne);
};

// True when a is the better system: fewer columns, then more numbers used, then a least used
// number that occurs in more columns.
bool ConfrontaRidotti(const MisureRidotto &a, const MisureRidotto &b);
