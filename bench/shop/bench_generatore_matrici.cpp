#include "shop/matrices/generatore/CoperturaGolosa.h"

#include <benchmark/benchmark.h>

namespace {

// One greedy run over every row of 10 out of 20 positions, at 9, 8 and 7 con 10: the first
// stage of the generator, which the local search then improves.
void BM_CoperturaGolosa(benchmark::State &state)
{
    UniversoCopertura universo(20, 10, 10, int(state.range(0)));
    CoperturaGolosa golosa(universo);
    CasualeRicerca caso(1);
    std::size_t righe = 0;
    for (auto _ : state) {
        const std::vector<Insieme> scelte = golosa.esegui(caso, {});
        righe = scelte.size();
        benchmark::DoNotOptimize(scelte);
    }
    state.counters["righe"] = double(righe);
}
BENCHMARK(BM_CoperturaGolosa)->Arg(9)->Arg(8)->Arg(7)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
