#pragma once

#include <cstdint>

class clsSistema;

// Fills every setting a system file stores with random values in their ranges, repeatably
// from a seed: about two kinds in three get settings, the filter boards get a few columns with
// gaps between them, and the development counts are whole numbers.
void riempiACaso(clsSistema &sistema, uint32_t seme);
