/*
 * Tests the number at each listed position against its interval, stopping at the first failure.
 */
#include "engine/condizioni/ProvaPresenze.h"

bool ProvaPresenze::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    for (const Posizione &p : posizioni)
        if (!ProvaIntervallo(c.numeri[size_t(p.posizione - 1)], p.riga, r))
            return false;
    return true;
}
