#include "VerificaLibreria.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// The independent verifier over the whole shipped library, as CI runs it.
void BM_VerificaLibreria(benchmark::State &state)
{
    const QString cartella = QStringLiteral(CV_MATRICI_DATA);
    qsizetype errori = 0;
    for (auto _ : state)
        errori = VerificaLibreria(QDir(cartella).filePath("piano.txt"), cartella).size();
    state.counters["errori"] = double(errori);
}
BENCHMARK(BM_VerificaLibreria)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
