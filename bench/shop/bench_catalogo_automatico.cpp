#include "LibreriaSintetica.h"

#include "core/Globali.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// The automatic tool's catalogue as its window builds it when it opens: the view loaded from
// both indexes, the 84 requests of 0 to 20 numbers with 0 to 3 fixed, every row stored.
void BM_CatalogoAutomatico(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    gMatriciPath = libreria().path() + '/';
    gMatriciMinimoNonFissi = 3;
    int32_t righe = 0;
    for (auto _ : state) {
        const clsBancoTipo2 catalogo;
        righe = catalogo.Righe();
        benchmark::DoNotOptimize(righe);
    }
    state.counters["righe"] = double(righe);
}
BENCHMARK(BM_CatalogoAutomatico)->Unit(benchmark::kMillisecond);

} // namespace
