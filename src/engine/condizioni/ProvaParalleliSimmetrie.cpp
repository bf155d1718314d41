/*
 * Counts both kinds of pair, then tests each count and their sum; no pair is of both kinds, since
 * n+10 = 21-n has no whole solution.
 */
#include "engine/condizioni/ProvaParalleliSimmetrie.h"

#include "engine/condizioni/Caratteristiche.h"

bool ProvaParalleliSimmetrie::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    const int p = contaParalleli(c.parole);
    const int y = contaSimmetrie(c.parole);
    if (paralleli.attiva() && !ProvaValore(p, paralleli, r))
        return false;
    if (simmetrie.attiva() && !ProvaValore(y, simmetrie, r))
        return false;
    return !entrambi.attiva() || ProvaValore(p + y, entrambi, r);
}
