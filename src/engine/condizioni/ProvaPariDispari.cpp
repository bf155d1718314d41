/*
 * Tests the even and odd counts, then their longest runs, on masks with one bit per position of
 * the sorted column.
 */
#include "engine/condizioni/ProvaPariDispari.h"

#include "engine/condizioni/Caratteristiche.h"

bool ProvaPariDispari::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    const uint32_t posizioni = (1u << c.giocata) - 1;
    const uint32_t maschPari = c.posizioniPari & posizioni;
    // The complement also sets the bits past the column, which would count as odd numbers without
    // the mask.
    const uint32_t maschDispari = ~c.posizioniPari & posizioni;
    if (pari.attiva() && !ProvaValore(contaBit(maschPari), pari, r))
        return false;
    if (dispari.attiva() && !ProvaValore(contaBit(maschDispari), dispari, r))
        return false;
    if (pariCons.attiva() && !ProvaValore(corsaMassima(maschPari), pariCons, r))
        return false;
    return !dispariCons.attiva() || ProvaValore(corsaMassima(maschDispari), dispariCons, r);
}
