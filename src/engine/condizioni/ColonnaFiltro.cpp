/*
 * Builds a filter column from its number set and score masks, and measures the longest streak of
 * it that a candidate holds. Neighbours in a streak are neighbours in the filter column, not
 * consecutive values.
 */
#include "engine/condizioni/ColonnaFiltro.h"

#include "engine/condizioni/ColonnaInEsame.h"

#include <algorithm>

ColonnaFiltro ColonnaFiltro::crea(Colonna parole, Terna presenza, int giocata)
{
    ColonnaFiltro f;
    f.parole = parole & mascheraNumeri;
    f.presenza = presenza;
    // For giocata 6 the mask is 127, bits 0..6.
    if (presenza.punti == 0 && presenza.recuperi == 0)
        f.presenza.punti = (2u << giocata) - 1;
    return f;
}

void ColonnaFiltro::impostaConsecutivi(Terna cons)
{
    consecutivi = cons;
    consInUso = cons.punti != 0 || cons.recuperi != 0;
}

int ColonnaFiltro::consecutiviIn(Colonna candidato) const
{
    const uint32_t tenuti = sequenzaDaColonna(candidato);
    int corrente = 0;
    int migliore = 0;
    // Column 2, 5, 9 against candidate 2, 5, 7 reaches 2, then 9 resets the streak.
    for (uint32_t f = sequenzaDaColonna(parole); f != 0; f &= f - 1) {
        if (tenuti & f & (0u - f)) {
            migliore = std::max(migliore, ++corrente);
        } else {
            corrente = 0;
        }
    }
    return migliore;
}
