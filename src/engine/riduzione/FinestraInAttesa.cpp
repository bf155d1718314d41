/*
 * Keeps the pending columns, their exact-share counts and a table of multiplicities in step. Every
 * removal goes through togliDalConteggio, so the table and m_fuoriMisura match the list. The two
 * vectors are always cut alike, as a position means the same column in both.
 */
#include "engine/riduzione/FinestraInAttesa.h"

#include <algorithm>

FinestraInAttesa::FinestraInAttesa(int giocata) : m_giocata(giocata) {}

FinestraInAttesa::~FinestraInAttesa()
{
    svuota();
}

void FinestraInAttesa::aggiungi(Colonna c, uint16_t esatti)
{
    c &= mascheraNumeri;
    m_colonne.push_back(c);
    m_esatti.push_back(esatti);
    ++m_conteggi[indiceDenso(c)];
    if (quantiNumeri(c) != m_giocata)
        ++m_fuoriMisura;
    m_unione |= c;
}

// Needs a window that is not empty.
void FinestraInAttesa::togliUltima()
{
    togliDalConteggio(m_colonne.back());
    m_colonne.pop_back();
    m_esatti.pop_back();
}

void FinestraInAttesa::svuota()
{
    for (Colonna c : m_colonne)
        togliDalConteggio(c);
    m_colonne.clear();
    m_esatti.clear();
    // Only here does the union shrink; single removals leave it a superset.
    m_unione = 0;
}

void FinestraInAttesa::togliDalConteggio(Colonna c)
{
    --m_conteggi[indiceDenso(c)];
    if (quantiNumeri(c) != m_giocata)
        --m_fuoriMisura;
}

void FinestraInAttesa::togliPosizioni()
{
    if (m_uscite.empty())
        return;
    Colonna *colonne = m_colonne.data();
    uint16_t *esatti = m_esatti.data();
    std::size_t scritte = std::size_t(m_uscite.front());
    const std::size_t fine = m_colonne.size();
    // Moves the block after each leaving position down. With 5 columns and positions 1 and 3,
    // column 2 goes to 1 and column 4 to 2, leaving 3.
    for (std::size_t k = 0; k < m_uscite.size(); ++k) {
        const std::size_t uscita = std::size_t(m_uscite[k]);
        togliDalConteggio(colonne[uscita]);
        const std::size_t da = uscita + 1;
        const std::size_t a = k + 1 < m_uscite.size() ? std::size_t(m_uscite[k + 1]) : fine;
        std::copy(colonne + da, colonne + a, colonne + scritte);
        std::copy(esatti + da, esatti + a, esatti + scritte);
        scritte += a - da;
    }
    m_colonne.resize(scritte);
    m_esatti.resize(scritte);
}
