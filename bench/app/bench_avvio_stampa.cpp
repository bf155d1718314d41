// The time from the program's start to its main window, with no printing system, with one that
// takes every connection and answers nothing, and with a scheduler that hangs: the real executable,
// offscreen on a data folder of its own, closing by itself once its main window is up. The last
// two must stay within the bound of the first: the start-up never waits for the printing system.

#include "SistemaStampaMuto.h"
#include "SistemaStampaProva.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

void avviaQt()
{
    static QCoreApplication *app = [] {
        static int argc = 1;
        static char nome[] = "bench_avvio_stampa";
        static char *argv[] = {nome, nullptr};
        return new QCoreApplication(argc, argv);
    }();
    (void)app;
}

// One start of the program to its main window and its close, in seconds; a negative time where it
// did not end well.
double avvio(const QByteArray &sistemaStampa)
{
    QTemporaryDir radice;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), radice.path());
    ambiente.insert(QStringLiteral("CORVALINDO_HOME"), radice.filePath(QStringLiteral("dati")));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), radice.filePath(QStringLiteral("config")));
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), radice.filePath(QStringLiteral("desktop")));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("CORVALINDO_CHIUDI_DOPO_AVVIO"), QStringLiteral("1"));
    ambiente.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(sistemaStampa));
    ambiente.remove(QStringLiteral("PRINTER"));
    ambiente.remove(QStringLiteral("LPDEST"));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer tempo;
    tempo.start();
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    const bool finito = programma.waitForFinished(600000);
    const double secondi = double(tempo.nsecsElapsed()) / 1e9;
    return finito && programma.exitStatus() == QProcess::NormalExit && programma.exitCode() == 0 ? secondi
                                                                                                 : -1;
}

void misura(benchmark::State &stato, const QByteArray &sistemaStampa)
{
    for (auto _ : stato) {
        const double secondi = avvio(sistemaStampa);
        if (secondi < 0) {
            stato.SkipWithError("the program did not end well");
            return;
        }
        stato.SetIterationTime(secondi);
    }
}

void BM_AvvioSenzaSistemaStampa(benchmark::State &stato)
{
    avviaQt();
    QTemporaryDir vuota;
    misura(stato, QFile::encodeName(vuota.filePath(QStringLiteral("nessuno.sock"))));
}

void BM_AvvioSistemaStampaMuto(benchmark::State &stato)
{
    avviaQt();
    SistemaStampaMuto muto;
    if (!muto.inAscolto()) {
        stato.SkipWithError(muto.motivo().toStdString().c_str());
        return;
    }
    misura(stato, muto.indirizzo());
}

void BM_AvvioSistemaStampaBloccato(benchmark::State &stato)
{
    avviaQt();
    SistemaStampaProva cups;
    if (!cups.avviato() || !cups.aggiungiCoda(QStringLiteral("Ufficio"), true) || !cups.blocca()) {
        stato.SkipWithError(
            ("no printing system of the bench's own: " + cups.motivo()).toStdString().c_str());
        return;
    }
    misura(stato, qgetenv("CUPS_SERVER"));
}

} // namespace

BENCHMARK(BM_AvvioSenzaSistemaStampa)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvvioSistemaStampaMuto)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvvioSistemaStampaBloccato)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
