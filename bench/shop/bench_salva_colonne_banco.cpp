// "Salva Colonne" of the automatic print menu: one column file per generated system, each read
// from the generation's temporary file and written through the column-file writer, for 1,000,
// 5,000 and 10,000 systems of 50 columns of 10 numbers, to show that the time grows with the
// systems and no faster.

#include "ColonneSintetiche.h"
#include "shop/automatic/ColonneBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/matrices/EsportazioneColonne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t colonneSistema = 50;

QTemporaryDir &cartellaDati()
{
    static QTemporaryDir cartella;
    qputenv("CORVALINDO_HOME", cartella.path().toLocal8Bit());
    return cartella;
}

void BM_SalvaColonneSistemi(benchmark::State &state)
{
    const auto sistemi = int32_t(state.range(0));
    cartellaDati();
    QTemporaryDir destinazione;
    clsBancoBase banco;
    clsBancoGenerati generati;
    generazioneSintetica(generati, sistemi, colonneSistema);
    const PianoColonne piano = pianoColonneRAuto(banco, generati, [](int32_t) {
        return TrattoColonne{colonneSistema, 10};
    });
    const QString percorso = QDir(destinazione.path()).filePath(QStringLiteral("Bar.Cvc"));
    for (auto _ : state)
        if (!salvaColonneSistemi(piano, generati.TempFile(), percorso))
            state.SkipWithError("the columns were not saved");
    if (!QFile::exists(percorsoColonneSistema(percorso, sistemi)))
        state.SkipWithError("the last system's file is missing");
    state.SetComplexityN(sistemi);
}
BENCHMARK(BM_SalvaColonneSistemi)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

} // namespace
