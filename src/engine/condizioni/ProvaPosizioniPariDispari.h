#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <vector>

// "Posizioni Pari & Dispari": the parity required at some positions of the sorted column. A
// wrong parity is a miss only where the position itself allows it, whatever else is set.
struct ProvaPosizioniPariDispari
{
    struct Posizione
    {
        int posizione = 1; // 1..giocata
        bool pari = true;
        bool recupero = false;
        int livello = 0;
    };
    std::vector<Posizione> posizioni; // ascending, only those with a parity

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
