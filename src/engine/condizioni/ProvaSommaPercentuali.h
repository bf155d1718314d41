#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <array>
#include <vector>

// "Somma Percentuali": for each picchetto kept, the plain sum of the weights it gives the
// column's numbers, against that picchetto's own rows.
struct ProvaSommaPercentuali
{
    struct Picchetto
    {
        std::array<int32_t, 21> pesi{}; // by number 1..20
        std::vector<Intervallo> righe;
    };
    std::vector<Picchetto> picchetti; // ascending picchetto number

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
