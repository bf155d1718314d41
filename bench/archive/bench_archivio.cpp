#include "ArchivioSintetico.h"

#include "archive/AnalisiCombinazioni.h"
#include "archive/AnalisiSpia.h"
#include "archive/ArchivioEstrazioni.h"
#include "archive/CreaStatistiche.h"
#include "core/Avanzamento.h"
#include <benchmark/benchmark.h>

namespace {

constexpr int kEstrazioni = 100'000;

ArchivioSintetico &archivio()
{
    static ArchivioSintetico a(kEstrazioni);
    return a;
}

// The whole rebuild: the archive read once, the nine files written.
void BM_RicostruzioneStatistiche(benchmark::State &stato)
{
    archivio();
    AvanzamentoMuto muto;
    for (auto _ : stato) {
        CancellaStatistiche();
        if (!CreaStatistiche(FiltroStagioni(0, 0), muto))
            stato.SkipWithError("rebuild failed");
    }
}
BENCHMARK(BM_RicostruzioneStatistiche)->Unit(benchmark::kMillisecond);

// A draw dated before every other joins the archive and the manager sorts it into place.
void BM_OrdinamentoDopoAggiunta(benchmark::State &stato)
{
    archivio();
    ArchivioEstrazioni caricato;
    caricato.LeggiArchivio();
    RecordEstrazione vecchia = caricato.Estrazione(1);
    vecchia.Giorno = 1;
    for (auto _ : stato) {
        stato.PauseTiming();
        ArchivioEstrazioni a = caricato;
        stato.ResumeTiming();
        a.Aggiungi(vecchia);
        benchmark::DoNotOptimize(a.Estrazione(1));
    }
}
BENCHMARK(BM_OrdinamentoDopoAggiunta)->Unit(benchmark::kMillisecond);

std::array<int16_t, 21> ventiNumeri()
{
    std::array<int16_t, 21> s{};
    s.fill(1);
    s[0] = 0;
    return s;
}

// Spy numbers of all twenty numbers in groups of ten, counting pairs over 99 draws.
void BM_NumeriSpia(benchmark::State &stato)
{
    archivio();
    ParametriSpia p;
    p.pronostico = ventiNumeri();
    p.giocata = 10;
    p.ambi = true;
    p.estrazioni = 99;
    AvanzamentoMuto muto;
    for (auto _ : stato) {
        RisultatoSpia r;
        if (AnalisiSpia(p, muto, r) != EsitoAnalisi::Completata)
            stato.SkipWithError("analysis failed");
        benchmark::DoNotOptimize(r.trovati);
    }
}
BENCHMARK(BM_NumeriSpia)->Unit(benchmark::kMillisecond);

void misuraAnalisi(benchmark::State &stato, const ParametriAnalisi &p)
{
    AvanzamentoMuto muto;
    for (auto _ : stato) {
        RisultatoAnalisi r;
        if (AnalisiCombinazioni(p, muto, r) != EsitoAnalisi::Completata)
            stato.SkipWithError("analysis failed");
        benchmark::DoNotOptimize(r.frequenze);
    }
}

// Each of the 184,756 combinations of ten of the twenty numbers, the best 1000 kept:
// arguments Esatti and the ordering.
void BM_AnalisiPerCombinazione(benchmark::State &stato)
{
    archivio();
    ParametriAnalisi p;
    p.pronostico = ventiNumeri();
    p.giocata = 10;
    p.esatti = int(stato.range(0));
    p.ordinamento = int(stato.range(1));
    p.perCombinazione = true;
    misuraAnalisi(stato, p);
}
BENCHMARK(BM_AnalisiPerCombinazione)
    ->Args({10, 0})
    ->Args({10, 2})
    ->Args({6, 0})
    ->Args({6, 2})
    ->Unit(benchmark::kMillisecond);

// The whole play of the twenty numbers in groups of ten.
void BM_AnalisiGiocata(benchmark::State &stato)
{
    archivio();
    ParametriAnalisi p;
    p.pronostico = ventiNumeri();
    p.giocata = 10;
    p.esatti = 6;
    misuraAnalisi(stato, p);
}
BENCHMARK(BM_AnalisiGiocata)->Unit(benchmark::kMillisecond);

} // namespace
