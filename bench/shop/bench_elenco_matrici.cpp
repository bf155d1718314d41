#include "LibreriaSintetica.h"

#include "core/Globali.h"
#include "shop/matrices/ElencoMatrici.h"
#include "shop/matrices/clsMatrici.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// The list of every matrix for 10 to 20 numbers and 0 to 3 fixed, as "Seleziona Matrici"
// builds it: the view loaded from disk, then every request and every row's texts.
void BM_ElencoMatrici(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    gMatriciPath = libreria().path() + '/';
    gMatriciMinimoNonFissi = 3;
    qsizetype righe = 0;
    for (auto _ : state) {
        clsMatrici matrici;
        matrici.InitProgramma();
        const QList<QStringList> elenco = RigheElencoMatrici(matrici, SceltaElencoMatrici{});
        righe = elenco.size();
        benchmark::DoNotOptimize(elenco);
    }
    state.counters["righe"] = double(righe);
}
BENCHMARK(BM_ElencoMatrici)->Unit(benchmark::kMillisecond);

} // namespace
