// Opening the AND editors with the most score selectors: from a new window to its first show,
// closed as soon as it is up.

#include "conditions/frmResti.h"
#include "conditions/frmSequele.h"
#include "model/clsSistema.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void avviaQt()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "bench_editori_and";
        static char *argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

template <class Editore>
void apri(benchmark::State &stato)
{
    avviaQt();
    clsSistema sistema;
    sistema.setGiocata(int(stato.range(0)));
    for (auto _ : stato) {
        Editore editore;
        // Annulla as soon as the window is up.
        QTimer::singleShot(0, &editore, [&editore] { editore.reject(); });
        benchmark::DoNotOptimize(editore.RunMe(sistema));
    }
}

void BM_AperturaSequele(benchmark::State &stato)
{
    apri<frmSequele>(stato);
}
BENCHMARK(BM_AperturaSequele)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

void BM_AperturaResti(benchmark::State &stato)
{
    apri<frmResti>(stato);
}
BENCHMARK(BM_AperturaResti)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
