// The filter-column board editor on a full AND board (10,000 columns, each with its two
// settings): opening the window and closing it with OK, offscreen; and "Tutte" copied from the
// board and pasted into a LINK board.

#include "conditions/frmColonneFiltro.h"
#include "conditions/logica/QuadroFiltro.h"
#include "model/clsSistema.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void avviaQt()
{
    // Made once and kept until the process ends. The platform is set first because QApplication
    // reads it while being constructed, and argc and argv are static because it keeps referring to
    // them.
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "bench_quadri_filtro";
        static char *argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

clsSistema &sistemaPieno()
{
    // Filled at the first call and then shared, so neither benchmark times the filling.
    static clsSistema *s = [] {
        auto *nuovo = new clsSistema;
        for (int p = 1; p <= clsSistema::MassimoColonneFiltroAnd; ++p) {
            // The masks keep each word within ten bits. At p = 1024 both products leave 0, and the
            // 1 forced into the second word keeps the column from being empty.
            nuovo->setCondAndFiltro(p, 1, (p * 37) & 0x3FF);
            nuovo->setCondAndFiltro(p, 2, ((p * 91) & 0x3FF) | 1);
            nuovo->setCondAndFiltroPunti(p, 0x1C);
            nuovo->setCondAndFiltroRecuperi(p, 0x2);
            // Levels run from 0 to 25, the second setting three steps ahead: p = 24 gives 24 and
            // 1.
            nuovo->setCondAndFiltroLivello(p, p % 26);
            nuovo->setCondAndFiltroPuntiCons(p, 0x7);
            nuovo->setCondAndFiltroRecuperiCons(p, 0x8);
            nuovo->setCondAndFiltroLivelloCons(p, (p + 3) % 26);
        }
        return nuovo;
    }();
    return *s;
}

void BM_ApriEOkQuadroAndPieno(benchmark::State &state)
{
    avviaQt();
    clsSistema &s = sistemaPieno();
    for (auto _ : state) {
        frmColonneFiltro finestra;
        // Queued before RunMe, the click fires once the window's event loop is running; without it
        // RunMe would wait for a user.
        QTimer::singleShot(0, &finestra, [&finestra] {
            finestra.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
        benchmark::DoNotOptimize(finestra.RunMe(s, 0));
    }
}
BENCHMARK(BM_ApriEOkQuadroAndPieno)->Unit(benchmark::kMillisecond);

void BM_CopiaTutteEIncollaInLink(benchmark::State &state)
{
    const QuadroFiltro quadroAnd = QuadroFiltro::daSistema(sistemaPieno(), 0);
    AppuntiColonne appunti;
    for (auto _ : state) {
        // A new LINK board at each pass, so that a paste never lands on the columns of the one
        // before.
        QuadroFiltro link(7);
        quadroAnd.copia(*quadroAnd.intervallo(QuadroFiltro::Tutte, 0, 0), appunti);
        link.incolla(appunti);
        benchmark::DoNotOptimize(link.corrente());
    }
}
BENCHMARK(BM_CopiaTutteEIncollaInLink)->Unit(benchmark::kMillisecond);

} // namespace
