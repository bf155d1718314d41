// The hand-over of the largest columns listing's PDF (184,756 columns, profile 3, 15 slips a row: 1,540
// pages, 8 MB) to a printing system of the bench's own, as the program's job, against lp handing the same
// file: at full speed, and through a link of 1 MB/s whose buffers take four seconds of it at once (the
// tests' slow link). Each iteration times both, in turn the one first, each from its start to the
// system's answer to the document; the system has printed each job before the next starts. programma_s
// and lp_s are their mean seconds, rapporto how many times lp's time the program's takes.

#include "AvvioQtBench.h"
#include "TabulatoIntegrale.h"
#include "print/document/VPConsegnaLavoro.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/GeneraDocumento.h"
#include "support/LimiteDomandeStampa.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

const QString Ufficio = QStringLiteral("Ufficio");

// The listing's PDF, as the program draws it for a printer, written once for the whole run.
const QString &pdfTabulatoIntegrale()
{
    static QTemporaryDir cartella;
    static const QString percorso = [] {
        DatiAnteprima a;
        datiTabulatoIntegrale(a);
        GeneraDocumento(a);
        const QString p = cartella.filePath(QStringLiteral("Integrale.pdf"));
        return VPDisegno(a.vp).salvaPdf(p).riuscito() ? p : QString();
    }();
    return percorso;
}

// Seconds from the start to the system's answer; negative where it did not take the job.
double conIlProgramma(const QString &pdf)
{
    QElapsedTimer tempo;
    tempo.start();
    const QString motivo = VPConsegnaLavoro::consegna(pdf, {Ufficio, QStringLiteral("Programma"), {}});
    return motivo.isEmpty() ? double(tempo.nsecsElapsed()) / 1e9 : -1;
}

double conLp(const QString &pdf)
{
    QElapsedTimer tempo;
    tempo.start();
    QProcess lp;
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), Ufficio, QStringLiteral("-t"), QStringLiteral("lp"), pdf});
    const bool presa =
        lp.waitForFinished(600000) && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
    return presa ? double(tempo.nsecsElapsed()) / 1e9 : -1;
}

void BM_ConsegnaControLp(benchmark::State &stato)
{
    avviaQtBench();
    const QString &pdf = pdfTabulatoIntegrale();
    SistemaStampaProva cups;
    if (pdf.isEmpty() || !cups.avviato() || !cups.aggiungiCoda(Ufficio, true)) {
        stato.SkipWithError(
            ("no printing system of the bench's own: " + cups.motivo()).toStdString().c_str());
        return;
    }
    std::optional<SistemaStampaSpezzato> linea;
    if (stato.range(0) > 0)
        linea.emplace(cups.indirizzo(), stato.range(0));
    if ((linea && !linea->inAscolto()) || !cups.attendiRisposta()) {
        stato.SkipWithError("the printing system, or its link, does not answer");
        return;
    }
    // The program's own bound, as on a user's machine.
    const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
    double programma = 0, lp = 0;
    int giri = 0;
    for (auto _ : stato) {
        double tempi[2] = {};
        for (int i = 0; i < 2; ++i) {
            const bool ilProgramma = (i + giri) % 2 == 0;
            tempi[ilProgramma ? 0 : 1] = ilProgramma ? conIlProgramma(pdf) : conLp(pdf);
            if (!cups.attendiStampati(Ufficio))
                tempi[ilProgramma ? 0 : 1] = -1;
        }
        if (tempi[0] < 0 || tempi[1] < 0) {
            stato.SkipWithError("a job was not taken, or not printed");
            return;
        }
        stato.SetIterationTime(tempi[0] + tempi[1]);
        programma += tempi[0];
        lp += tempi[1];
        ++giri;
    }
    stato.counters["programma_s"] = programma / giri;
    stato.counters["lp_s"] = lp / giri;
    stato.counters["rapporto"] = programma / lp;
    stato.counters["MB"] = double(QFileInfo(pdf).size()) / 1e6;
}

} // namespace

BENCHMARK(BM_ConsegnaControLp)
    ->ArgName("byte_al_secondo")
    ->Arg(0)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
