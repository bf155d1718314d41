/*
 * Times the completion of a square crossword grid in two cases: 20 by 20 with diagonals, expected
 * to fail, and 10 by 10 without, expected to succeed. Both share one loop that throws on the wrong
 * outcome, so changed behaviour cannot pass as changed speed.
 */
#include "core/Casuale.h"
#include "shop/crossword/CompletamentoCruciverba.h"
#include "shop/crossword/ControlliCruciverba.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// "Completa" on an empty grid with every number usable at weight 1.
void completa(benchmark::State &stato, int lato, bool diagonali, bool atteso)
{
    std::array<int16_t, 21> pronostico{};
    std::array<int, 21> pesi{};
    // Numbers index the tables directly, so slot 0 stays zero and unused.
    for (int n = 1; n <= 20; ++n) {
        pronostico[std::size_t(n)] = 1;
        pesi[std::size_t(n)] = 1;
    }
    const FormaCruciverba forma{1, lato, lato, diagonali, false};
    Casuale casuale;
    int seme = 0;
    for (auto _ : stato) {
        // Seeds run 1, 2, 3 and so on, so every measurement starts with the same sequence of
        // draws.
        casuale.riavvia(++seme);
        CompletamentoCruciverba completamento(pronostico, pesi, casuale);
        TabellaCelle celle{};
        const auto esito = completamento.Completa(forma, celle);
        if (esito.completato != atteso)
            throw std::runtime_error("unexpected outcome");
        benchmark::DoNotOptimize(celle);
    }
}

void BM_Completa20x20Diagonali(benchmark::State &stato)
{
    completa(stato, 20, true, false);
}

void BM_Completa10x10(benchmark::State &stato)
{
    completa(stato, 10, false, true);
}

} // namespace

BENCHMARK(BM_Completa20x20Diagonali)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completa10x10)->Unit(benchmark::kMicrosecond);
