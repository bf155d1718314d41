/*
 * Searches for the rows of one matrix in two stages that share one random source and one stop
 * test. Unless the caller supplies a starting covering, greedy runs compete and the smallest
 * result is kept; the local search then works on from it. A covering at or below the target size
 * skips whatever is left.
 */
#include "shop/matrices/generatore/GeneratoreMatrice.h"

#include "shop/matrices/generatore/CasualeRicerca.h"
#include "shop/matrices/generatore/CoperturaGolosa.h"
#include "shop/matrices/generatore/RicercaLocale.h"

#include <QElapsedTimer>

#include <algorithm>

EsitoGenerazione GeneraMatrice(UniversoCopertura &universo, const ParametriGenerazione &parametri,
                               const AscoltoGenerazione &ascolto)
{
    QElapsedTimer orologio;
    orologio.start();
    // The clock starts before the greedy runs, so their time counts too: with secondiMassimi at
    // 2.5 this turns true at 2500 ms.
    const auto fermare = [&] {
        if (parametri.secondiMassimi > 0 && double(orologio.elapsed()) / 1000.0 >= parametri.secondiMassimi)
            return true;
        return ascolto.fermare && ascolto.fermare();
    };
    const auto avvisa = [&](const char *fase, std::size_t righe, int64_t passo) {
        if (ascolto.migliorata)
            ascolto.migliorata(fase, righe, passo);
    };

    CasualeRicerca caso(parametri.seme);
    EsitoGenerazione esito;
    const std::size_t obiettivo = std::max<std::size_t>(parametri.obiettivo, 1);
    if (!parametri.inizio.empty()) {
        esito.righe = parametri.inizio;
    } else {
        CoperturaGolosa golosa(universo);
        for (int i = 0; i < std::max(parametri.riavvii, 1); ++i) {
            std::vector<Insieme> righe = golosa.esegui(caso, fermare);
            // An empty result ends the runs but keeps the best rows of the earlier ones.
            if (righe.empty())
                break;
            esito.golose.push_back(righe.size());
            if (esito.righe.empty() || righe.size() < esito.righe.size()) {
                esito.righe = std::move(righe);
                avvisa("golosa", esito.righe.size(), 0);
            }
            if (esito.righe.size() <= obiettivo)
                return esito;
        }
    }
    if (esito.righe.empty() || esito.righe.size() <= obiettivo || fermare())
        return esito;

    // `caso` goes on from where the greedy runs left it, so changing riavvii changes the local
    // search too.
    RicercaLocale ricerca(universo, caso, parametri.rumore, parametri.tabu);
    ricerca.parti(esito.righe);
    esito.righe =
        ricerca.migliora(obiettivo, parametri.passiMassimi, fermare, [&](std::size_t righe, int64_t passo) {
            esito.passoMigliore = passo;
            avvisa("locale", righe, passo);
        });
    esito.passi = ricerca.passi();
    return esito;
}
