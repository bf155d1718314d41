/*
 * Walks both directions once for each parity pattern, so that testing a candidate is a lookup by
 * its own pattern. verifica indexes the tables that prepara has filled, so both must work with the
 * same giocata.
 */
#include "engine/condizioni/ProvaVortice.h"

void ProvaVortice::prepara(const Cammino &diretto, const Cammino &inverso, int giocata)
{
    m_cammini[0] = diretto;
    m_cammini[1] = inverso;
    for (int w = 0; w < 2; ++w) {
        Cammino &c = m_cammini[w];
        m_esiti[w].clear();
        if (!c.attivo)
            continue;
        // A field that cannot be walked is taken over the whole column.
        if (c.campoMin < 1 || c.campoMax > giocata || c.campoMin >= c.campoMax) {
            c.campoMin = 1;
            c.campoMax = giocata;
        }
        const uint32_t schemi = 1u << giocata;
        m_esiti[w].resize(schemi);
        for (uint32_t s = 0; s < schemi; ++s)
            m_esiti[w][s] = camminaVortice(s, c.campoMin, c.campoMax, w == 1);
    }
}

bool ProvaVortice::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    // Bits past the column would index beyond the table: with giocata 10 the mask is 1023, the
    // last of 1024 entries.
    const uint32_t schema = c.posizioniPari & ((1u << c.giocata) - 1);
    for (int w = 0; w < 2; ++w) {
        const Cammino &cm = m_cammini[w];
        if (!cm.attivo)
            continue;
        const EsitoVortice &e = m_esiti[w][schema];
        if ((cm.segni & (e.pari ? 1u : 2u)) == 0)
            return false;
        if (!ProvaValore(e.posizione, cm.posizione, r) || !ProvaValore(e.bracci, cm.bracci, r))
            return false;
    }
    return true;
}
