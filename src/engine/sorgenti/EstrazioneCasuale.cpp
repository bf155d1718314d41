/*
 * Draws random columns from a pool whose repeated entries act as weights. The factories build the
 * pool, the constructor works out whether a draw can finish, and estrai relies on that answer, so
 * possibile() must be true before it is called.
 */
#include "engine/sorgenti/EstrazioneCasuale.h"

#include <algorithm>
#include <cmath>

EstrazioneCasuale::EstrazioneCasuale(const PronosticoSviluppo &p, std::vector<uint8_t> pool)
    : m_pool(std::move(pool)), m_fissi(p.fissi), m_liberi(p.liberi), m_giocata(p.giocata)
{
    // Distinct numbers are counted in inGioco because the pool may repeat them; with too few,
    // estrai would redraw forever. The limit of 20 matches its buffer.
    m_possibile = m_liberi >= 0 && m_giocata <= 20 && int(p.inGioco.size()) >= m_liberi &&
                  (m_liberi == 0 || !m_pool.empty());
}

EstrazioneCasuale EstrazioneCasuale::uniforme(const PronosticoSviluppo &p)
{
    return EstrazioneCasuale(p, p.inGioco);
}

EstrazioneCasuale EstrazioneCasuale::pesata(const PronosticoSviluppo &p, const int pesi[21])
{
    std::vector<uint8_t> pool;
    std::vector<uint8_t> crescenti(p.inGioco.rbegin(), p.inGioco.rend());
    for (uint8_t n : crescenti) {
        const int volte = std::clamp(pesi[n], 1, 999);
        pool.insert(pool.end(), size_t(volte), n);
    }
    return EstrazioneCasuale(p, std::move(pool));
}

void EstrazioneCasuale::estrai(Casuale &casuale, ColonnaInEsame &colonna) const
{
    uint8_t numeri[20];
    uint32_t presi = 0;
    int n = 0;
    const float dimensione = float(m_pool.size());
    while (n < m_liberi) {
        const float r = casuale.prossimo();
        // Maps the draw to 1..size: with 8 entries, 0.5 gives 5. The minimum guards against float
        // rounding reaching one past the end.
        const int indice = std::min(int(std::floor(dimensione * r + 1.0f)), int(m_pool.size()));
        const uint8_t numero = m_pool[size_t(indice - 1)];
        if (presi & (1u << numero))
            continue;
        presi |= 1u << numero;
        numeri[n++] = numero;
    }
    for (uint8_t f : m_fissi)
        numeri[n++] = f;
    // daNumeriOrdinati is given ascending numbers, but they were drawn in random order with the
    // fixed ones appended.
    std::sort(numeri, numeri + n);
    colonna.daNumeriOrdinati(numeri, n);
}
