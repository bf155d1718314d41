/*
 * Gets the run counts for the different lengths in one call, then tests only the listed lengths.
 */
#include "engine/condizioni/ProvaSequele.h"

#include "engine/condizioni/Caratteristiche.h"

bool ProvaSequele::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    const auto conta = sequele(c.sequenza);
    for (const Lunghezza &l : lunghezze)
        if (!ProvaValore(conta[size_t(l.lunghezza)], l.terna, r))
            return false;
    return true;
}
