#include "engine/condizioni/ProvaColonneFiltro.h"

bool ProvaColonneFiltro::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    int somma = 0;
    const bool conSuperlink = superlink.has_value();
    const int massimo = conSuperlink ? superlink->massimo : 0;
    for (const ColonnaFiltro &f : colonne) {
        const int p = f.punteggio(c.parole);
        if (!ProvaValore(p, f.presenza, r))
            return false;
        if (conSuperlink) {
            somma += p;
            if (somma > massimo)
                return false;
        }
    }
    if (conSuperlink && somma < superlink->minimo)
        return false;
    if (conConsecutivi)
        for (const ColonnaFiltro &f : colonne)
            if (f.consInUso && !ProvaValore(f.consecutiviIn(c.parole), f.consecutivi, r))
                return false;
    return true;
}
