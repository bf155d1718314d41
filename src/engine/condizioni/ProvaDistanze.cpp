/*
 * Tests the gaps between neighbouring numbers in four steps, stopping at the first failure: how
 * many gaps fall in each range, single gaps by position, the classic measures, then the changes of
 * gap.
 */
#include "engine/condizioni/ProvaDistanze.h"

#include "core/Arrotonda.h"
#include "engine/condizioni/Caratteristiche.h"

#include <algorithm>

bool ProvaDistanze::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    const auto d = distanze(c);
    const int quante = c.giocata - 1;
    for (const Esatta &e : esatte) {
        int n = 0;
        for (int i = 0; i < quante; ++i)
            n += (e.da <= d[size_t(i)] && d[size_t(i)] <= e.a) ? 1 : 0;
        if (!ProvaValore(n, e.terna, r))
            return false;
    }
    for (const Tra &t : tra)
        if (!ProvaIntervallo(d[size_t(t.posizione - 1)], t.riga, r))
            return false;
    if (!verificaClassiche(c, d.data(), r))
        return false;
    if (interruzioni) {
        // Counts the changes between adjacent gaps: gaps 2, 2, 3, 1 give k = 2.
        int k = 0;
        for (int i = 0; i + 1 < quante; ++i)
            k += d[size_t(i)] != d[size_t(i) + 1] ? 1 : 0;
        if (!ProvaValore(k, *interruzioni, r))
            return false;
    }
    return true;
}

bool ProvaDistanze::verificaClassiche(const ColonnaInEsame &c, const uint8_t *d, ContatoriRecuperi &r) const
{
    if (!std::any_of(classiche.begin(), classiche.end(), [](const auto &o) { return o.has_value(); }))
        return true;
    const int quante = c.giocata - 1;
    // The gaps add up to last minus first (2, 5, 9: 3 + 4 = 7), so Estrema and Somma are tested on
    // one value.
    const int estrema = c.numeri[size_t(quante)] - c.numeri[0];
    if (classiche[Estrema] && !ProvaIntervallo(estrema, *classiche[Estrema], r))
        return false;
    if (classiche[Somma] && !ProvaIntervallo(estrema, *classiche[Somma], r))
        return false;
    // Starts above the widest gap possible in 1..20, which is 19.
    int minima = 20;
    int massima = 0;
    for (int i = 0; i < quante; ++i) {
        minima = std::min(minima, int(d[i]));
        massima = std::max(massima, int(d[i]));
    }
    if (classiche[Minima] && !ProvaIntervallo(minima, *classiche[Minima], r))
        return false;
    if (classiche[Massima] && !ProvaIntervallo(massima, *classiche[Massima], r))
        return false;
    if (classiche[Media]) {
        // Divides as double so that the fraction reaches the rounding: 7 over 2 gaps gives 3.5.
        const int media = int(ArrotondaPari(double(estrema) / double(quante)));
        if (!ProvaIntervallo(media, *classiche[Media], r))
            return false;
    }
    return true;
}
