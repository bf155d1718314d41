/*
 * Checks the integer mean of the column's numbers against interval rows. prepara must run first:
 * it drops rows that name no position and picks the form, one whole-column mean when every kept
 * row covers all positions, otherwise a mean per row. With no row kept, every column passes.
 */
#include "engine/condizioni/ProvaBaricentro.h"

#include "engine/condizioni/Caratteristiche.h"

#include <bit>

void ProvaBaricentro::prepara(const std::vector<Riga> &righeUsate, int giocata)
{
    const uint32_t tutte = (1u << giocata) - 1;
    m_intervalli.clear();
    m_righe.clear();
    m_ristretto = false;
    for (const Riga &r : righeUsate) {
        // Moves bit p to bit p-1 and cuts positions past the column: with giocata 5, 0xFFFF
        // becomes 31, equal to tutte.
        const uint32_t posizioni = (r.campo >> 1) & tutte;
        // A row that names no position has nothing to average and takes no part.
        if (posizioni == 0)
            continue;
        m_ristretto = m_ristretto || posizioni != tutte;
        m_intervalli.push_back(r.intervallo);
        m_righe.push_back({r.intervallo, posizioni, contaBit(posizioni)});
    }
}

bool ProvaBaricentro::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    if (m_righe.empty())
        return true;
    if (!m_ristretto)
        return ProvaIntervalli(c.somma / c.giocata, m_intervalli, r);
    for (const RigaRistretta &riga : m_righe) {
        int somma = 0;
        for (uint32_t p = riga.posizioni; p != 0; p &= p - 1)
            somma += c.numeri[size_t(std::countr_zero(p))];
        const int v = somma / riga.quante;
        if (riga.intervallo.puntiMin <= v && v <= riga.intervallo.puntiMax)
            return true;
        // A miss settles the test at once, so a later row that would accept outright is not tried.
        if (r.inUso && riga.intervallo.recuperiMin <= v && v <= riga.intervallo.recuperiMax) {
            r.addebita(riga.intervallo.livello);
            return true;
        }
    }
    return false;
}
