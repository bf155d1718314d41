/*
 * Loads the draws of the chosen seasons into memory for the analyses and sets how often they
 * report progress.
 */
#include "archive/EstrazioniAnalisi.h"

#include "archive/LettoreArchivio.h"
#include "core/Arrotonda.h"

#include <algorithm>

std::optional<std::vector<EstrazioneAnalisi>> EstrazioniDaAnalizzare(const FiltroStagioni &filtro)
{
    LettoreArchivio lettore;
    // An archive without draws counts as a failure, but one whose draws are all filtered out gives
    // an empty list, which callers must expect.
    if (!lettore.apri() || lettore.NumeroEstrazioni() == 0)
        return std::nullopt;
    std::vector<EstrazioneAnalisi> estrazioni;
    estrazioni.reserve(std::size_t(lettore.NumeroEstrazioni()));
    RecordEstrazione r;
    while (lettore.prossima(r)) {
        if (!filtro.analizza(r.Anno))
            continue;
        EstrazioneAnalisi e;
        // Entries 1..10 keep their archive order here; insieme holds the numbers as a set.
        for (int i = 1; i <= 10; ++i)
            e.numeri[std::size_t(i - 1)] = uint8_t(r.Estratto(i));
        e.insieme = r.NumeriEstratti();
        estrazioni.push_back(e);
    }
    if (lettore.errore())
        return std::nullopt;
    return estrazioni;
}

int64_t PassoAvanzamento(int64_t totale)
{
    // 1000 gives 40; 10 gives 0.4, rounded to 0 and raised to 1, so a caller can divide by the
    // step.
    return std::clamp<int64_t>(int64_t(ArrotondaPari(double(totale) / 25.0)), 1, 2'000'000'000);
}
