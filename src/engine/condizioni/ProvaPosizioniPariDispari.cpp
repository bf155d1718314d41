/*
 * Compares the parity at each listed position with the required one; a mismatch is charged where
 * the position allows it and otherwise rejects.
 */
#include "engine/condizioni/ProvaPosizioniPariDispari.h"

bool ProvaPosizioniPariDispari::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    for (const Posizione &p : posizioni) {
        const bool pari = ((c.posizioniPari >> (p.posizione - 1)) & 1u) != 0;
        if (pari == p.pari)
            continue;
        if (!p.recupero)
            return false;
        r.addebita(p.livello);
    }
    return true;
}
