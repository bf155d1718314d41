/*
 * Turns the weights into a flat list of entries, so that one uniform pick over the list is a
 * weighted draw.
 */
#include "shop/automatic/PoolPicchetto.h"

#include "core/Casuale.h"

#include <algorithm>
#include <cmath>

PoolPicchetto::PoolPicchetto(const std::array<int16_t, 21> &ammessi, const std::array<int, 21> &pesi)
{
    for (int n = 1; n <= 20; ++n) {
        const int peso = pesi[std::size_t(n)];
        if (ammessi[std::size_t(n)] == 0 || peso <= 0)
            continue;
        ++m_utilizzabili;
        m_voci.insert(m_voci.end(), std::size_t(peso), uint8_t(n));
    }
}

int PoolPicchetto::seme() const
{
    // An empty pool gives 0, raised to 1; 20 entries give 6.67, so 7.
    return std::max(1, int(std::lround(dimensione() / 3.0)));
}

int PoolPicchetto::estrai(Casuale &casuale) const
{
    // The draw counts positions from 1, the vector from 0. An empty pool has no entry to read, so
    // the caller must not draw from one.
    return m_voci[std::size_t(casuale.scelta(dimensione()) - 1)];
}

Colonna PoolPicchetto::riempi(Colonna insieme, int quanti, Casuale &casuale, Colonna esclusi) const
{
    while (quantiNumeri(insieme) < quanti) {
        const Colonna bit = bitNumero(estrai(casuale));
        if ((bit & esclusi) == 0)
            insieme |= bit;
    }
    return insieme;
}
