#include "engine/condizioni/EstrazioniStorico.h"

#include "core/StatisticheArchivio.h"

#include <algorithm>

std::vector<Colonna> estrazioniStorico()
{
    std::vector<uint16_t> prime, seconde;
    const int32_t n = CaricaStorico(prime, seconde);
    std::vector<Colonna> estrazioni;
    estrazioni.reserve(size_t(std::max(n, 0)));
    for (int32_t k = 1; k <= n; ++k)
        estrazioni.push_back(colonnaDaParole(prime[size_t(k)], seconde[size_t(k)]));
    return estrazioni;
}
