/*
 * Accepts a value as soon as one row takes it, and charges a miss when the row's second range did
 * so.
 */
#include "engine/condizioni/Regole.h"

bool ProvaIntervalli(int v, std::span<const Intervallo> righe, ContatoriRecuperi &recuperi)
{
    if (righe.empty())
        return true;
    for (const Intervallo &riga : righe) {
        if (riga.puntiMin <= v && v <= riga.puntiMax)
            return true;
        if (recuperi.inUso && riga.recuperiMin <= v && v <= riga.recuperiMax) {
            recuperi.addebita(riga.livello);
            return true;
        }
    }
    return false;
}
