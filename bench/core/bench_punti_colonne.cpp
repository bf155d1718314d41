#include "core/Casuale.h"
#include "core/Colonna.h"
#include "core/Tabelle.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<Colonna> colonneCasuali(std::size_t quante)
{
    Casuale casuale;
    casuale.riavvia(-1);
    std::vector<Colonna> colonne(quante);
    for (Colonna &c : colonne) {
        c = 0;
        while (quantiNumeri(c) < 10)
            c |= bitNumero(casuale.scelta(20));
    }
    return colonne;
}

// Points of one column against a contiguous block: the inner loop of checking and reduction.
void PuntiControBlocco(benchmark::State &state)
{
    const auto colonne = colonneCasuali(std::size_t(state.range(0)));
    const Colonna estrazione = colonne.front();
    for (auto _ : state) {
        int totale = 0;
        for (Colonna c : colonne)
            totale += Punti(c, estrazione);
        benchmark::DoNotOptimize(totale);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(PuntiControBlocco)->Arg(184756);

// The same points read from the bit-count table, one lookup per word, as the tables serve them.
void PuntiControBloccoConTabella(benchmark::State &state)
{
    const auto colonne = colonneCasuali(std::size_t(state.range(0)));
    const Colonna estrazione = colonne.front();
    for (auto _ : state) {
        int totale = 0;
        for (Colonna c : colonne)
            totale += gContaBit[primaParola(c & estrazione)] + gContaBit[secondaParola(c & estrazione)];
        benchmark::DoNotOptimize(totale);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(PuntiControBloccoConTabella)->Arg(184756);

} // namespace
