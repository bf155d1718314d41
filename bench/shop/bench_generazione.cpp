/*
 * Times the generation of systems in bulk, once from a matrix of the library and once from the
 * bank catalogue, and for the first also measures how far peak memory grows. Each benchmark points
 * the data folder at a temporary one, builds a catalogue, sizes the quantities to its rows, picks
 * the numbers and their weights, then generates into a new store on each pass. The matrix case
 * writes its own one-matrix library first, because its catalogue is loaded from it.
 */
#include "core/Avanzamento.h"
#include "core/Casuale.h"
#include "core/Globali.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "shop/automatic/GenerazioneSistemi.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <numeric>

namespace {

double piccoMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives this figure in kilobytes. It is a peak that never falls, so only a difference
    // between two readings says what a stretch of work added.
    return double(uso.ru_maxrss) / 1024.0;
}

QTemporaryDir &cartellaDati()
{
    // Static, so the folder outlives the benchmarks that use it and is removed when the process
    // ends.
    static QTemporaryDir cartella;
    qputenv("CORVALINDO_HOME", cartella.path().toLocal8Bit());
    return cartella;
}

// A store of one matrix of 12 numbers in columns of 10: 1,000 columns.
void scriviMatriceGrande(const QString &cartella)
{
    RecordMatrice r;
    r.id = 1;
    r.tipoGiocata = 10;
    r.estratti = 10;
    r.garanzia = 9;
    r.garanziaNumero = 1;
    r.numeri = 12;
    r.colonne = 1000;
    scriviIndiceMatrici(QDir(cartella).filePath(nomeIndiceMatriciDistribuite), {r});
    // A fixed seed gives the same columns on every run, which keeps timings comparable.
    QRandomGenerator caso(28);
    std::vector<RigaMatrice> righe;
    for (int i = 0; i < r.colonne; ++i) {
        RigaMatrice posizioni(12);
        std::iota(posizioni.begin(), posizioni.end(), uint8_t(1));
        // Shuffling 1 to 12 and keeping the first ten gives ten different positions, in no
        // particular order.
        std::shuffle(posizioni.begin(), posizioni.end(), caso);
        posizioni.resize(10);
        righe.push_back(posizioni);
    }
    scriviRigheMatrice(QDir(cartella).filePath(nomeFileMatrice(MatriceDistribuita, 1)), righe);
}

// 10,000 automatic systems of a 1,000-column matrix: 10 million records.
void BM_GenerazioneAutomatica(benchmark::State &state)
{
    cartellaDati();
    QTemporaryDir matrici;
    scriviMatriceGrande(matrici.path());
    gMatriciPath = matrici.path() + '/';
    gMatriciMinimoNonFissi = 3;
    // The globals above must be set before this line, since the catalogue loads its view as it is
    // constructed.
    const clsBancoTipo2 catalogo;
    clsBancoSistemi sistemi;
    sistemi.Init(catalogo.Righe());
    sistemi.setQTA(1, 10000);
    SceltaGenerazione scelta;
    scelta.diverseOgniVolta = false;
    for (int n = 1; n <= 20; ++n) {
        scelta.ammessi[std::size_t(n)] = 1;
        scelta.pesi[std::size_t(n)] = n;
    }
    AvanzamentoMuto muto;
    Casuale casuale;
    // Read after the setup, so that the growth reported leaves out what the catalogue and the
    // matrix took.
    const double prima = piccoMemoriaMB();
    int64_t record = 0;
    for (auto _ : state) {
        clsBancoGenerati generati;
        if (!GeneraRAuto(sistemi, catalogo, scelta, casuale, muto, generati).riuscita())
            state.SkipWithError("generation failed");
        // A record takes four bytes: 10,000 systems of 1,000 columns give 40,000,000 bytes, hence
        // 10,000,000 records. The size is read here because the store goes out of scope with the
        // pass.
        record = QFileInfo(generati.TempFile()).size() / 4;
    }
    state.counters["record"] = double(record);
    state.counters["crescita_MB"] = piccoMemoriaMB() - prima;
}
BENCHMARK(BM_GenerazioneAutomatica)->Unit(benchmark::kMillisecond)->Iterations(2);

// 100,000 bank systems of 14-number plays from fourteen numbers, one weighing 999 and
// thirteen 1: every play has to wait for the rare ones.
void BM_GenerazioneBanco(benchmark::State &state)
{
    cartellaDati();
    clsBancoTipo1 catalogo;
    catalogo.Init(1);
    clsBancoSistemi sistemi;
    sistemi.Init(catalogo.Righe());
    sistemi.setQTA(5, 100000);
    SceltaGenerazione scelta;
    scelta.diverseOgniVolta = false;
    for (int n = 1; n <= 14; ++n) {
        scelta.ammessi[std::size_t(n)] = 1;
        // The weights add up to 999 + 13 = 1012, so a draw in proportion to them gives number 1
        // about 98.7% of the time, while a play needs all fourteen.
        scelta.pesi[std::size_t(n)] = n == 1 ? 999 : 1;
    }
    AvanzamentoMuto muto;
    Casuale casuale;
    for (auto _ : state) {
        clsBancoGenerati generati;
        if (!GeneraBanco(sistemi, catalogo, scelta, casuale, muto, generati).riuscita())
            state.SkipWithError("generation failed");
    }
}
BENCHMARK(BM_GenerazioneBanco)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
