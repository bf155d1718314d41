/*
 * Reads the archive history and returns its draws in reverse order. The variant without a limit
 * passes -1 and turns a failed read into an empty list, so its callers cannot tell failure from a
 * history without draws.
 */
#include "engine/condizioni/EstrazioniStorico.h"

#include "core/StatisticheArchivio.h"

std::vector<Colonna> estrazioniStorico()
{
    return estrazioniStoricoPrimaDi(-1).value_or(std::vector<Colonna>{});
}

std::optional<std::vector<Colonna>> estrazioniStoricoPrimaDi(int32_t precedenti)
{
    const StoricoLetto letto = LeggiStorico(false, EstrazioniStoricoFiltro, precedenti);
    if (!letto.letto())
        return std::nullopt;
    std::vector<Colonna> estrazioni;
    estrazioni.reserve(letto.estrazioni.size());
    for (auto r = letto.estrazioni.rbegin(); r != letto.estrazioni.rend(); ++r)
        estrazioni.push_back(r->numeri());
    return estrazioni;
}
