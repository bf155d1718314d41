/*
 * Sorts the numbers 1..20 into free and fixed ones, then walks through the choices of free places
 * without storing them. m_indici holds the current choice as ascending positions in m_liberi;
 * prossima() advances it and componi() rebuilds the numbers and the number set from it. Until
 * prossima() has first returned true there is no combination to read.
 */
#include "archive/GeneratoreCombinazioni.h"

#include "core/Combinatoria.h"

GeneratoreCombinazioni::GeneratoreCombinazioni(const std::array<int16_t, 21> &stati, int giocata)
    : m_giocata(giocata)
{
    for (int n = 1; n <= 20; ++n) {
        if (stati[std::size_t(n)] == 1)
            m_liberi.push_back(n);
        else if (stati[std::size_t(n)] == 2)
            m_fissi.push_back(n);
    }
    const int posti = PostiLiberi();
    // Zero free places is valid: the fixed numbers alone then make one combination.
    m_finito = giocata < 1 || giocata > MassimoNumeri || posti < 0 || posti > int(m_liberi.size());
}

double GeneratoreCombinazioni::Numero() const
{
    if (m_giocata < 1 || m_giocata > MassimoNumeri)
        return 0;
    return Combinazioni(double(m_liberi.size() + m_fissi.size()), m_giocata, double(m_fissi.size()));
}

bool GeneratoreCombinazioni::prossima()
{
    if (m_finito)
        return false;
    const int posti = PostiLiberi();
    const int liberi = int(m_liberi.size());
    if (!m_iniziato) {
        m_iniziato = true;
        m_indici.resize(std::size_t(posti));
        for (int t = 0; t < posti; ++t)
            m_indici[std::size_t(t)] = t;
        m_primoCambiato = 0;
        componi();
        return true;
    }
    int j = posti - 1;
    // Place j is at its ceiling when only the places to its right still fit after it. With 3 free
    // numbers and 2 places, (0, 2) has place 1 at its ceiling 2, so place 0 rises to 1 and place 1
    // restarts just after it: (1, 2).
    while (j >= 0 && m_indici[std::size_t(j)] == liberi - posti + j)
        --j;
    if (j < 0) {
        m_finito = true;
        return false;
    }
    ++m_indici[std::size_t(j)];
    for (int t = j + 1; t < posti; ++t)
        m_indici[std::size_t(t)] = m_indici[std::size_t(t - 1)] + 1;
    m_primoCambiato = j;
    componi();
    return true;
}

void GeneratoreCombinazioni::componi()
{
    const int posti = PostiLiberi();
    m_colonna = 0;
    int p = 1;
    // Indices ascend, so walking them backwards puts the largest free number at position 1.
    for (int t = posti - 1; t >= 0; --t)
        m_numeri[std::size_t(p++)] = uint8_t(m_liberi[std::size_t(m_indici[std::size_t(t)])]);
    for (int n : m_fissi)
        m_numeri[std::size_t(p++)] = uint8_t(n);
    for (int q = 1; q <= m_giocata; ++q)
        m_colonna |= bitNumero(m_numeri[std::size_t(q)]);
}
