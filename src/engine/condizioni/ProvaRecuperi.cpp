/*
 * Checks the final miss counts, so it must run after the tests that charge them.
 */
#include "engine/condizioni/ProvaRecuperi.h"

bool ProvaRecuperi::verifica(const ContatoriRecuperi &r) const
{
    for (const Livello &l : livelliInUso) {
        const int32_t n = r.perLivello[size_t(l.livello)];
        if (n < l.minimo || n > l.massimo)
            return false;
    }
    // Without schemes the total bounds are not tested.
    if (schemi.empty())
        return true;
    int64_t totale = 0;
    for (const Schema &s : schemi) {
        int64_t somma = 0;
        for (int l : s.livelli)
            somma += r.perLivello[size_t(l)];
        if (somma > s.massimo || somma < s.minimo)
            return false;
        // A level named by two schemes counts in both, so totale can exceed the misses charged.
        totale += somma;
        if (totale > totaleMassimo)
            return false;
    }
    return totale >= totaleMinimo;
}
