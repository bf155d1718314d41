#pragma once

#include "core/Colonna.h"

#include <random>
#include <vector>

class clsSistema;

// Fills a system with a random forecast of 11 to 14 numbers and random conditions of every
// kind, boards, levels and schemes, loose enough that some columns pass and some do not.
// Returns the stored draws to hand to the archive filter.
std::vector<Colonna> riempiSistemaCasuale(clsSistema &s, std::mt19937 &rng);
