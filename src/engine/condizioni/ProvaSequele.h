#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <vector>

// "Sequele & Gruppi": how many runs of consecutive numbers of each length the column holds.
struct ProvaSequele
{
    struct Lunghezza
    {
        int lunghezza = 1;
        Terna terna;
    };
    std::vector<Lunghezza> lunghezze; // ascending, only the used ones

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
