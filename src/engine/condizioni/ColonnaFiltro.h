#pragma once

#include "core/Colonna.h"
#include "engine/condizioni/Caratteristiche.h"
#include "engine/condizioni/Regole.h"

// One filter column of the AND board or of a LINK board, as the run caches it.
struct ColonnaFiltro
{
    Colonna parole = 0;
    Terna presenza;    // on the points the candidate shares with it
    Terna consecutivi; // on the longest run of its numbers that the candidate holds
    bool consInUso = false;

    // Punti and Recuperi both empty accept every score from 0 to giocata.
    static ColonnaFiltro crea(Colonna parole, Terna presenza, int giocata);
    void impostaConsecutivi(Terna cons);

    int punteggio(Colonna candidato) const { return contaBit(candidato & parole); }

    // The longest run of successive numbers of this column, in its own ascending order, that
    // all belong to the candidate.
    int consecutiviIn(Colonna candidato) const;
};
