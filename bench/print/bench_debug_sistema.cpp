// The diagnosis report of a system on one draw, both build passes, for the largest boards: a
// 10,000-column AND board and fifteen LINK boards of 1,000, every column scored, with the archive
// filter accepting every score, so that the draw is compared with all of 30,000 stored draws.
// The stored draws are read by the program's own loader at each run, as the command does.

#include "AvvioQtBench.h"
#include "SistemiBench.h"
#include "engine/diagnosi/DiagnosiSistema.h"
#include "engine/diagnosi/StoricoDiagnosi.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"

#include <benchmark/benchmark.h>

namespace {

clsSistema &sistema()
{
    static clsSistema *s = [] {
        avviaQtBench();
        cartellaBench();
        auto *nuovo = new clsSistema;
        nuovo->setGiocata(10);
        for (int n = 1; n <= 20; ++n)
            nuovo->setPronostico(n, 1);
        quadriMassimi(*nuovo);
        nuovo->setCondAndFiltroArchivioPunti(0x7FF);
        scriviStoricoBench(estrazioniCasuali(30000));
        return nuovo;
    }();
    return *s;
}

void BM_DebugSistemaMassimo(benchmark::State &state)
{
    DatiAnteprima a;
    a.Sistema = &sistema();
    a.Estratti = {0, 2, 3, 5, 7, 11, 13, 14, 17, 19, 20, 6};
    a.ProfiloStampa = 1;
    a.TipoStampa = 1;
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[1]);
    a.Impostazioni = gImpostazioniVP[1];
    VPApplicaImpostazioni(a.vp, a.Impostazioni);
    std::size_t storiche = 0;
    for (auto _ : state) {
        a.StoricoDebug = storicoDiagnosi();
        storiche = a.StoricoDebug ? a.StoricoDebug->size() : 0;
        GeneraDocumento(a);
        benchmark::DoNotOptimize(a.vp.PageCount());
    }
    state.counters["estrazioni"] = double(storiche);
    state.counters["pagine"] = a.vp.PageCount();
    // No error: no check stopped early.
    state.counters["errori"] = DiagnosiSistema(*a.Sistema, a.Estratti, a.StoricoDebug).esegui().errori;
}
BENCHMARK(BM_DebugSistemaMassimo)->Unit(benchmark::kMillisecond);

} // namespace
