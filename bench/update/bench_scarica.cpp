// A 100 MB download from the fake HTTPS service on the loopback, written to disk through the
// streamed reader: throughput, and how much the process's peak memory grew.

#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "update/ServizioDownloadSoap.h"
#include "update/mkzFunzioniSoap.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void avviaQt()
{
    // Created on the first call and kept until the process ends; later calls find it in place.
    static QCoreApplication *app = [] {
        // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these
        // must be static rather than locals of the lambda.
        static int argc = 1;
        static char nome[] = "bench_scarica";
        static char *argv[] = {nome, nullptr};
        return new QCoreApplication(argc, argv);
    }();
    (void)app;
}

double piccoMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

void scarica100MB(benchmark::State &stato)
{
    avviaQt();
    constexpr int64_t dimensione = 100 * 1000 * 1000;
    ServizioFinto finto;
    // The service generates a body of exactly the size that the download is told to expect below.
    finto.imposta(QStringLiteral("GetFile"), RispostaFinta::fileGenerato(dimensione));
    QTemporaryDir cartella;
    const QString bersaglio = cartella.filePath(QStringLiteral("CVCArch.zip"));
    ServizioDownloadSoap servizio(finto.indirizzo(), CertificatoProva::configurazioneClient());
    if (!servizio.prepara())
        stato.SkipWithError("no WSDL");
    // Taken once the service and the client are ready, so the growth covers the downloads alone.
    const double prima = piccoMemoriaMB();
    for (auto _ : stato) {
        if (!mkzSoapScaricaFile(servizio, 552, bersaglio, QStringLiteral("a@b.it"), QStringLiteral("pw"),
                                dimensione))
            stato.SkipWithError("download failed");
    }
    // Three passes count as 300,000,000 bytes, which the library divides by the elapsed time to
    // report throughput.
    stato.SetBytesProcessed(stato.iterations() * dimensione);
    stato.counters["crescita_MB"] = piccoMemoriaMB() - prima;
}

} // namespace

// Wall-clock time is used because a download spends much of its time waiting, which processor time
// would not show.
BENCHMARK(scarica100MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
