// The column views on the largest files: statistics of the 184,756 columns of 20 numbers, a page
// of the viewer on them, and the verification of 30,000 reduced columns against that integral.
#include "FileBench.h"

#include "checking/AnalisiColonne.h"
#include "checking/forms/frmColonneVideo.h"
#include "engine/riduzione/VinciteGarantite.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <random>

namespace {

std::vector<Colonna> integrale()
{
    std::vector<Colonna> tutte;
    for (uint32_t m = 0; m < (1u << 20); ++m) {
        if (std::popcount(m) == 10)
            tutte.push_back((m & 0x3FF) | ((m >> 10) << 16));
    }
    return tutte;
}

const QString &fileIntegrale()
{
    static const QString file = scriviColonneBench(QStringLiteral("integrale.Cvc"), integrale());
    return file;
}

const QString &fileRidotto()
{
    static const QString file = [] {
        std::vector<Colonna> tutte = integrale();
        std::mt19937 caso(3);
        std::shuffle(tutte.begin(), tutte.end(), caso);
        tutte.resize(30000);
        return scriviColonneBench(QStringLiteral("ridotto.Cvc"), tutte);
    }();
    return file;
}

void BM_VerificaRidotto(benchmark::State &state)
{
    const QString &integrali = fileIntegrale();
    const QString &ridotte = fileRidotto();
    int errore = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CalcolaVinciteGarantite(ridotte, integrali, true, int(state.range(0)), errore));
    state.counters["errore"] = errore;
}
BENCHMARK(BM_VerificaRidotto)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Statistiche(benchmark::State &state)
{
    const QString &file = fileIntegrale();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalisiColonne::diFile(file));
}
BENCHMARK(BM_Statistiche)->Unit(benchmark::kMillisecond);

// One page of the viewer: the next slip, ten cards filled, the buttons set, in the open window.
void BM_PaginaVisore(benchmark::State &state)
{
    static int argc = 1;
    static char nome[] = "bench_viste";
    static char *argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    frmColonneVideo finestra;
    QTimer::singleShot(0, &finestra, [&] {
        for (auto _ : state)
            finestra.SchedinaSuccessiva();
        finestra.reject();
    });
    finestra.RunMe(fileIntegrale(), QString(), 1);
}
BENCHMARK(BM_PaginaVisore)->Unit(benchmark::kMillisecond);

} // namespace
