// The print-profile sample pages of the options dialog: building the largest sample (profile 2,
// its system part and 300 sample columns) with 1, 7 and 15 slips a row, and a burst of keystrokes
// in the slips-per-row box, which must draw the sample once.

#include "core/Globali.h"
#include "core/VociImpostazioni.h"
#include "core/mkzFunzioniRegistro.h"
#include "options/DisegnaEsempio.h"
#include "options/forms/SchedaProfilo.h"
#include "options/forms/frmOptions.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void avviaQt()
{
    // Built once for both benchmarks, as Qt allows one application per process. The settings
    // loaded with it are global, so both work on the same ones.
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "bench_esempio";
        static char *argv[] = {nome, nullptr};
        auto *a = new QApplication(argc, argv);
        VPLeggiImpostazioniPredefinite(gImpostazioniVP[0]);
        VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
        const ChiaveRegistro nessuna{QString()};
        for (int p = 1; p <= 3; ++p)
            for (const VoceImpostazione &v : vociProfilo(p))
                v.carica(nessuna);
        for (const VoceImpostazione &v : vociSchedina(1))
            v.carica(nessuna);
        return a;
    }();
    (void)app;
}

void BM_DisegnaEsempio(benchmark::State &state)
{
    avviaQt();
    VPDocumento vp;
    // The settings are applied once, outside the timed loop; only the drawing is repeated.
    VPApplicaImpostazioni(vp, gImpostazioniVP[2]);
    ValoriEsempio valori;
    valori.datiPersonali = true;
    valori.tabelleIntere = true;
    valori.schedinePerRiga = int32_t(state.range(0));
    for (auto _ : state) {
        DisegnaEsempio(vp, 1, gImpostazioniVP[2], valori);
        benchmark::DoNotOptimize(vp.PageCount());
    }
    state.counters["pagine"] = vp.PageCount();
}
BENCHMARK(BM_DisegnaEsempio)->Arg(1)->Arg(7)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_RafficaDiTasti(benchmark::State &state)
{
    avviaQt();
    frmOptions dialogo;
    dialogo.show();
    // The tab is changed and the pending events are run before the loop, so that opening the
    // dialog is not timed with the keystrokes.
    dialogo.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    QCoreApplication::processEvents();
    SchedaProfilo *scheda = dialogo.schedaProfilo(1);
    auto *casella = dialogo.findChild<QLineEdit *>(QStringLiteral("txtSkXRiga0"));
    casella->setFocus();
    // The drawings made while the dialog opened are already in this count, and are subtracted at
    // the end.
    const int prima = scheda->disegni();
    int volte = 0;
    for (auto _ : state) {
        // Ctrl+A selects the old text so that the typing replaces it. An even pass types 7,
        // deletes it and types 7 again; an odd one types 15, is left with 1 and completes it to
        // 15. The final value thus changes from one pass to the next.
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(casella, volte % 2 ? QStringLiteral("15") : QStringLiteral("7"));
        QTest::keyClick(casella, Qt::Key_Backspace);
        QTest::keyClicks(casella, volte % 2 ? QStringLiteral("5") : QStringLiteral("7"));
        // Runs what the keystrokes have queued inside the same pass, so that it is timed and
        // counted with its own burst.
        QCoreApplication::processEvents();
        ++volte;
    }
    // The mean over the passes: 1 means one drawing for each burst, whatever the number of keys in
    // it.
    state.counters["disegni_per_raffica"] = double(scheda->disegni() - prima) / volte;
}
BENCHMARK(BM_RafficaDiTasti)->Unit(benchmark::kMillisecond);

} // namespace
