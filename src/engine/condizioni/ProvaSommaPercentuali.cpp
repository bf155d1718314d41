/*
 * Sums each picchetto's weights over the column's numbers and tests that sum on its own rows; one
 * failing picchetto rejects the column.
 */
#include "engine/condizioni/ProvaSommaPercentuali.h"

bool ProvaSommaPercentuali::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    for (const Picchetto &p : picchetti) {
        int v = 0;
        for (int i = 0; i < c.giocata; ++i)
            v += p.pesi[c.numeri[size_t(i)]];
        if (!ProvaIntervalli(v, p.righe, r))
            return false;
    }
    return true;
}
