#pragma once

#include "core/Colonna.h"

#include <cstdint>
#include <vector>

class clsSistema;

// The forecast as the candidate sources walk it: the numbers in play and the fixed numbers,
// each from 20 down to 1, the free positions of a column and the integral count.
struct PronosticoSviluppo
{
    std::vector<uint8_t> inGioco; // from the largest down
    std::vector<uint8_t> fissi;   // from the largest down
    int giocata = 10;
    int liberi = 10;    // giocata minus the fixed numbers
    Colonna unione = 0; // every number in play or fixed
    double integrali = 0;

    static PronosticoSviluppo daSistema(const clsSistema &s);
    static PronosticoSviluppo daPronostico(const int pronostico[21], int giocata);
};
