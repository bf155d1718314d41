#include "model/FileSistema.h"
#include "model/ScrittoreSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The largest system the file can hold: every AND filter column and all 15 LINK boards full,
// each column with its six settings.
std::unique_ptr<clsSistema> sistemaMassimo()
{
    auto s = std::make_unique<clsSistema>();
    s->setDati(clsDati());
    for (int c = 1; c <= clsSistema::MassimoColonneFiltroAnd; ++c) {
        s->setCondAndFiltro(c, 1, c & 0x3FF);
        s->setCondAndFiltro(c, 2, 0x3FF);
        s->setCondAndFiltroPunti(c, 1 << (c % 11));
        s->setCondAndFiltroRecuperi(c, 2);
        s->setCondAndFiltroLivello(c, c % 26);
    }
    for (int b = 1; b <= clsSistema::NumeroQuadriLink; ++b) {
        for (int c = 1; c <= clsSistema::MassimoColonneFiltroLink; ++c) {
            s->setCondLinkFiltro(b, c, 1, 0x3FF);
            s->setCondLinkFiltro(b, c, 2, c & 0x3FF);
            s->setCondLinkFiltroPuntiCons(b, c, 4);
            s->setCondLinkFiltroLivelloCons(b, c, b);
        }
    }
    s->setCommento(QStringLiteral("Sistema di prova con ogni quadro pieno"));
    return s;
}

struct Ambiente
{
    Ambiente()
    {
        qputenv("CORVALINDO_HOME", cartella.path().toUtf8());
        percorso = QDir(cartella.path()).filePath(QStringLiteral("Massimo.Cvs"));
    }
    QTemporaryDir cartella;
    QString percorso;
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

// Writing the whole file: the records in memory, then the file replaced at once.
void SalvaSistemaMassimo(benchmark::State &state)
{
    const auto s = sistemaMassimo();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScrittoreSistema::salva(*s, ambiente().percorso));
    state.SetBytesProcessed(int64_t(state.iterations()) * ScrittoreSistema::contenuto(*s).size());
}
BENCHMARK(SalvaSistemaMassimo)->Unit(benchmark::kMillisecond);

// Opening it: reset, read, every value through the document's setters.
void ApriSistemaMassimo(benchmark::State &state)
{
    const auto s = sistemaMassimo();
    if (!ScrittoreSistema::salva(*s, ambiente().percorso)) {
        state.SkipWithError("the system was not saved");
        return;
    }
    clsSistema letto;
    const clsDati dati;
    for (auto _ : state)
        benchmark::DoNotOptimize(apriFileSistema(letto, ambiente().percorso, dati));
    state.SetBytesProcessed(int64_t(state.iterations()) * ScrittoreSistema::contenuto(*s).size());
}
BENCHMARK(ApriSistemaMassimo)->Unit(benchmark::kMillisecond);

} // namespace
