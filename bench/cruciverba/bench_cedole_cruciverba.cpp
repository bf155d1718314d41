// 1,000 coupons of a 20 x 20 grid and 1,000 of the euro figure, one build pass each, as the
// preview builds them for a crossword sold in 1,000 shares.

#include "../../tests/print/shopreports/cruciverba/CruciverbaProva.h"

#include "print/shopreports/CedoleCruciverba.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void avviaQt()
{
    // The application is built on the first call only and never deleted. argc and argv are static
    // because QApplication goes on referring to them.
    static QApplication *app = [] {
        // Qt chooses its platform while the application is constructed, so this must be set first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "bench_cedole_cruciverba";
        static char *argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

void cedole(benchmark::State &stato, CruciverbaProva c,
            void (*costruttore)(DatiAnteprima &, const VistaCruciverba &))
{
    avviaQt();
    // c is the function's own copy, so these values do not reach the caller's. 1,000 shares at 2
    // each make up the system's cost of 2,000.
    c.quote = 1000;
    c.costoQuota = 2;
    c.costoSistema = 2000;
    for (auto _ : stato) {
        // A new preview for each pass, so that none starts with the pages of the one before.
        AnteprimaProva p;
        costruttore(p.a, c);
        p.a.vp.EndDoc();
        benchmark::DoNotOptimize(p.a.vp.PageCount());
    }
}

void BM_CedoleGriglia20(benchmark::State &stato)
{
    CruciverbaProva c = CruciverbaProva::griglia(20, 20);
    c.diagonali = 1;
    cedole(stato, c, StampaCedoleCruciverba);
}

void BM_CedoleEuro(benchmark::State &stato)
{
    cedole(stato, CruciverbaProva::disegno(2), StampaCedoleFigura);
}

} // namespace

BENCHMARK(BM_CedoleGriglia20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CedoleEuro)->Unit(benchmark::kMillisecond)->Iterations(3);
