// Unpacking a package of 2,000 small files and one 50 MB file into a folder that already holds
// older copies: the whole road (every entry checked, extracted into the temporary folder,
// verified, moved into place), and how often the two bars are told a new value.

#include "PacchettoProva.h"
#include "update/ApplicatorePacchetto.h"
#include "update/AvanzamentoPacchetto.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class AvanzamentoContato final : public AvanzamentoPacchetto
{
public:
    void voce(const QString &) override { ++voci; }
    void percentoVoce(int) override { ++perVoce; }
    void percentoTotale(int) override { ++totale; }
    int64_t voci = 0, perVoce = 0, totale = 0;
};

QList<VoceProva> contenuto()
{
    QList<VoceProva> voci;
    for (int i = 0; i < 2000; ++i)
        voci.append({QStringLiteral("Statistiche/%1/S%2.dat").arg(i % 20).arg(i),
                     QByteArray::number(i).repeated(1 + i % 200)});
    // Draw data compresses: a noisy pattern rather than pure noise.
    QByteArray grande(50 * 1000 * 1000, '\0');
    QRandomGenerator caso(35);
    for (qsizetype k = 0; k < grande.size(); ++k)
        grande[k] = char(k % 97 < 80 ? k % 91 : int(caso.bounded(256)));
    voci.append({QStringLiteral("Estrazioni.dat"), grande});
    return voci;
}

void scompatta(benchmark::State &stato)
{
    QTemporaryDir radice;
    const QString modello = radice.filePath(QStringLiteral("modello.zip"));
    const QString pacchetto = radice.filePath(QStringLiteral("CVCArch.zip"));
    const QString destinazione = radice.filePath(QStringLiteral("Archivio"));
    if (!creaPacchetto(modello, contenuto()))
        stato.SkipWithError("package not built");
    AvanzamentoContato avanzamento;
    for (auto _ : stato) {
        stato.PauseTiming();
        QFile::copy(modello, pacchetto);
        stato.ResumeTiming();
        if (ApplicatorePacchetto(pacchetto, destinazione).applica(avanzamento) !=
            ApplicatorePacchetto::Esito::Applicato)
            stato.SkipWithError("package refused");
    }
    const auto volte = double(stato.iterations());
    stato.counters["voci"] = double(avanzamento.voci) / volte;
    stato.counters["barra_voce"] = double(avanzamento.perVoce) / volte;
    stato.counters["barra_totale"] = double(avanzamento.totale) / volte;
}

} // namespace

BENCHMARK(scompatta)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
