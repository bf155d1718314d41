/*
 * Decides whether a set of numbers is covered, either by comparing it with each chosen column or
 * by looking up a table of states. CoperturaScelte fills the table as columns are added: segna
 * visits the sets near the new column and raises their state, and copre and oltre then read it.
 * m_perStato says which way is in force, and every query must fall back to m_scelte when it is
 * false. The table and m_toccati change together, since the list is the only way back to a cleared
 * table.
 */
#include "engine/riduzione/Copertura.h"

#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include <algorithm>

namespace {

// Kept apart from the counts, so that a set shared beyond g is told from one that merely reached
// v.
constexpr uint16_t statoOltre = 0xFFFF;
// Sets a chosen column may touch before a pass over the chosen columns is cheaper.
constexpr int64_t massimoSegnati = 20000;

// Adds C(k, j) x C(20 - k, size - j) for each share j from g up, k being the numbers of the
// column. With 10 numbers, sets of 10 and g = 7 this is 14400 + 2025 + 100 + 1 = 16526, within the
// limit; g = 6 adds 44100 and passes it.
int64_t insiemiToccati(int numeriScelta, int dimensione, int g)
{
    int64_t totale = 0;
    for (int j = g; j <= dimensione && j <= numeriScelta; ++j)
        totale += binomiale(numeriScelta, j) * binomiale(20 - numeriScelta, dimensione - j);
    return totale;
}

// Calls f(set, shared) for every set of `dimensione` numbers among 1..20 sharing at least g
// numbers with the column; a and b are working lists.
template <class F>
void perInsiemiVicini(Colonna scelta, int dimensione, int g, std::vector<Colonna> &a, std::vector<Colonna> &b,
                      F f)
{
    const int dentro = quantiNumeri(scelta);
    // Each j joins j numbers of the column with the rest from outside it, so j is exactly the
    // share handed to f.
    for (int j = std::max(g, 0); j <= dimensione && j <= dentro; ++j)
        perUnioni(scelta, j, mascheraNumeri & ~scelta, dimensione - j, a, b,
                  [&](Colonna insieme) { f(insieme, j); });
}

} // namespace

bool insiemeCoperto(Colonna insieme, const Colonna *scelte, int quante, int g, int v, int *esatti)
{
    int trovate = 0;
    for (int i = 0; i < quante; ++i) {
        const int p = int(puntiInBlocco(insieme, scelte[i]));
        if (p > g)
            return true;
        if (p == g && ++trovate >= v)
            return true;
    }
    // Written only on the uncovered path; a covered set returns earlier and leaves the caller's
    // value alone.
    if (esatti != nullptr)
        *esatti = trovate;
    return false;
}

bool VerificaCopertura(Colonna colonna, const Colonna *scelte, int quante, const Garanzia &garanzia)
{
    const int v = garanzia.vinciteRichieste();
    if (!garanzia.ortogonale())
        return insiemeCoperto(colonna, scelte, quante, garanzia.punti, v);
    std::vector<Colonna> sottoinsiemi(TabellaCombinazioni::capacita);
    const int s = sottoinsiemiColonna(colonna, garanzia.su, garanzia.giocata, sottoinsiemi.data());
    // One uncovered subset is enough to refuse the whole column.
    for (int i = 0; i < s; ++i)
        if (!insiemeCoperto(sottoinsiemi[std::size_t(i)], scelte, quante, garanzia.punti, v))
            return false;
    return true;
}

CoperturaScelte::CoperturaScelte(const Garanzia &garanzia)
    : m_garanzia(garanzia), m_dimensione(garanzia.ortogonale() ? garanzia.su : garanzia.giocata),
      m_vincite(garanzia.vinciteRichieste()),
      m_perStato(insiemiToccati(garanzia.giocata, m_dimensione, garanzia.punti) <= massimoSegnati),
      m_sottoinsiemi(TabellaCombinazioni::capacita)
{}

CoperturaScelte::~CoperturaScelte()
{
    azzeraStato();
}

void CoperturaScelte::aggiungi(Colonna scelta)
{
    scelta &= mascheraNumeri;
    // Stored before segna runs: if segna gives up the table, the direct comparison already sees
    // this column.
    m_scelte.push_back(scelta);
    if (m_perStato)
        segna(scelta);
}

void CoperturaScelte::segna(Colonna scelta)
{
    // The constructor judged a column of giocata numbers; one of another size can touch far more
    // sets, so it is measured again.
    if (insiemiToccati(quantiNumeri(scelta), m_dimensione, m_garanzia.punti) > massimoSegnati) {
        // A column unlike the others: from here on the tests compare directly.
        m_perStato = false;
        azzeraStato();
        return;
    }
    const int g = m_garanzia.punti;
    perInsiemiVicini(scelta, m_dimensione, g, m_a, m_b, [&](Colonna insieme, int condivisi) {
        const uint32_t indice = indiceDenso(insieme);
        uint16_t &stato = m_stato[indice];
        // A touched entry leaves 0 at once, because v is at least 1, so each index enters the list
        // a single time.
        if (stato == 0)
            m_toccati.push_back(indice);
        if (condivisi > g)
            stato = statoOltre;
        else if (stato != statoOltre && stato < m_vincite)
            ++stato;
    });
}

void CoperturaScelte::azzeraStato()
{
    // Costs as much as the sets touched, not the size of the whole table.
    for (uint32_t i : m_toccati)
        m_stato[i] = 0;
    m_toccati.clear();
}

void CoperturaScelte::svuota()
{
    m_scelte.clear();
    azzeraStato();
    // Worked out again because an unusual column may have switched the table off.
    m_perStato = insiemiToccati(m_garanzia.giocata, m_dimensione, m_garanzia.punti) <= massimoSegnati;
}

bool CoperturaScelte::statoCoperto(Colonna insieme, int *esatti) const
{
    // The table holds only sets of m_dimensione numbers; any other size has to be compared
    // directly.
    if (!m_perStato || quantiNumeri(insieme) != m_dimensione)
        return insiemeCoperto(insieme, m_scelte.data(), quante(), m_garanzia.punti, m_vincite, esatti);
    const uint16_t stato = m_stato[indiceDenso(insieme)];
    if (stato == statoOltre || stato >= m_vincite)
        return true;
    if (esatti != nullptr)
        *esatti = stato;
    return false;
}

bool CoperturaScelte::oltre(Colonna colonna, int &esatti) const
{
    colonna &= mascheraNumeri;
    esatti = 0;
    if (!m_perStato || quantiNumeri(colonna) != m_dimensione) {
        for (Colonna s : m_scelte) {
            const int p = int(puntiInBlocco(colonna, s));
            if (p > m_garanzia.punti)
                return true;
            // Reaching v does not end the scan, since a later column may still share more than g.
            if (p == m_garanzia.punti && esatti < m_vincite)
                ++esatti;
        }
        return false;
    }
    const uint16_t stato = m_stato[indiceDenso(colonna)];
    if (stato == statoOltre)
        return true;
    esatti = stato;
    return false;
}

bool CoperturaScelte::copre(Colonna colonna, uint16_t *esatti)
{
    // Only this branch fills esatti, and only when the column is not covered; the orthogonal one
    // leaves it untouched.
    if (!m_garanzia.ortogonale()) {
        int trovate = 0;
        const bool coperta = statoCoperto(colonna & mascheraNumeri, &trovate);
        if (!coperta && esatti != nullptr)
            *esatti = uint16_t(trovate);
        return coperta;
    }
    const int s = sottoinsiemiColonna(colonna, m_garanzia.su, m_garanzia.giocata, m_sottoinsiemi.data());
    for (int i = 0; i < s; ++i)
        if (!statoCoperto(m_sottoinsiemi[std::size_t(i)], nullptr))
            return false;
    return true;
}
