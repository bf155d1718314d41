/*
 * Scores the whole board at once, so refusals and the Superlink sum are settled before any
 * presence miss is charged; run settings come last.
 */
#include "engine/condizioni/ProvaColonneFiltro.h"

bool ProvaColonneFiltro::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    const BloccoFiltri::Conteggi k = blocco.valuta(c.parole);
    if (k.respinte != 0)
        return false;
    if (superlink && (int64_t(k.somma) > superlink->massimo || int64_t(k.somma) < superlink->minimo))
        return false;
    // With no refusal left, points outside punti can only be a recoverable miss.
    if (k.mancate != 0)
        for (const ColonnaFiltro &f : colonne)
            if (!bitImpostato(f.presenza.punti, f.punteggio(c.parole)))
                r.addebita(f.presenza.livello);
    if (conConsecutivi)
        for (const ColonnaFiltro &f : colonne)
            if (f.consInUso && !ProvaValore(f.consecutiviIn(c.parole), f.consecutivi, r))
                return false;
    return true;
}
