/*
 * Tests somma % d for each divisor 2..10 whose Terna is active, stopping at the first failure.
 */
#include "engine/condizioni/ProvaResti.h"

bool ProvaResti::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    for (int d = 2; d <= 10; ++d) {
        const Terna &t = perDivisore[size_t(d)];
        if (t.attiva() && !ProvaValore(c.somma % d, t, r))
            return false;
    }
    return true;
}
