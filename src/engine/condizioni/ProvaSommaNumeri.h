#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <vector>

// "Somma Numeri": the column sum against the used rows, in their stored order.
struct ProvaSommaNumeri
{
    std::vector<Intervallo> righe;

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
    {
        return ProvaIntervalli(c.somma, righe, r);
    }
};
