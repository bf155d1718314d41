#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <vector>

// "Presenze su Posizione": the number standing at each used position of the sorted column.
struct ProvaPresenze
{
    struct Posizione
    {
        int posizione = 1; // 1..giocata
        Intervallo riga;
    };
    std::vector<Posizione> posizioni; // ascending

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
