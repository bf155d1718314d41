/*
 * Times the column checks on large inputs: one draw against a whole integral, against 50,000
 * fourteen-number columns and against 200 small files, then the integral against a history of
 * draws. The column files go into one temporary folder and their paths are kept in static
 * variables, because the library may call a benchmark function several times while it settles the
 * number of iterations. The random generators have fixed seeds, so each run meets the same data.
 */
#include "ProvaSpoglio.h"
#include "support/StoricoProva.h"

#include "checking/ControlloStorico.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/SpoglioColonne.h"
#include "checking/SpoglioGlobale.h"
#include "core/Avanzamento.h"
#include "core/Globali.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <bit>
#include <numeric>
#include <random>

namespace {

QTemporaryDir &cartella()
{
    static QTemporaryDir dir;
    return dir;
}

// Walks the 2^20 masks in ascending order and keeps those with ten bits set, C(20,10) = 184,756 of
// them. Bits 0-9 go into the first word and bits 10-19 into the second: mask 0x3FF gives 0x3FF and
// 0.
std::vector<Colonna> tutteLeDieci()
{
    std::vector<Colonna> c;
    for (uint32_t m = 0; m < (1u << 20); ++m)
        if (std::popcount(m) == 10)
            c.push_back(colonnaDaParole(uint16_t(m & 0x3FF), uint16_t(m >> 10)));
    return c;
}

EstrazioneLetta estrazione()
{
    return LeggiEstrazioneDigitata({"1", "3", "5", "7", "9", "12", "14", "16", "18", "20", "5"});
}

// The check of one file, from reading it to the last total.
void Spoglio(benchmark::State &state, const QString &percorso)
{
    const EstrazioneLetta e = estrazione();
    for (auto _ : state) {
        const RisultatoSpoglio r = EseguiSpoglio(percorso, e, ParametriSpoglio{1.0, 1});
        benchmark::DoNotOptimize(r.vincite);
    }
}

void SpoglioIntegrale(benchmark::State &state)
{
    static const QString percorso = scriviColonneProva(cartella().filePath("integrale.Cvc"), tutteLeDieci());
    Spoglio(state, percorso);
}
BENCHMARK(SpoglioIntegrale)->Unit(benchmark::kMillisecond);

// A fourteen-number column holds C(14,10) = 1001 combinations of ten, so the 50,000 columns hold
// about 50 million, repeats included.
void SpoglioAccorpate14(benchmark::State &state)
{
    static const QString percorso = [] {
        std::mt19937 g(3);
        std::vector<Colonna> c(50000);
        for (Colonna &x : c)
            x = colonnaCasuale(g, 14);
        return scriviColonneProva(cartella().filePath("accorpate.Cvc"), c, {1, 1, 0});
    }();
    Spoglio(state, percorso);
}
BENCHMARK(SpoglioAccorpate14)->Unit(benchmark::kMillisecond);

void SpoglioDuecentoFile(benchmark::State &state)
{
    static const QStringList percorsi = [] {
        // One generator serves all 200 files; restarted inside the loop, it would fill each of
        // them with the same 1000 columns.
        std::mt19937 g(5);
        QStringList p;
        for (int f = 0; f < 200; ++f) {
            std::vector<Colonna> c(1000);
            for (Colonna &x : c)
                x = colonnaCasuale(g, 10);
            p.append(scriviColonneProva(cartella().filePath(QStringLiteral("f%1.Cvc").arg(f)), c));
        }
        return p;
    }();
    const EstrazioneLetta e = estrazione();
    for (auto _ : state) {
        const RisultatoSpoglioGlobale r = EseguiSpoglioGlobale(percorsi, e, ParametriSpoglio{1.0, 1});
        benchmark::DoNotOptimize(r.vincite);
    }
}
BENCHMARK(SpoglioDuecentoFile)->Unit(benchmark::kMillisecond);

// Every 10-number column against a history of random draws.
void ControlloStoricoIntegrale(benchmark::State &state)
{
    static const QString percorso = scriviColonneProva(cartella().filePath("integrale.Cvc"), tutteLeDieci());
    // Restarted at each call, so the 10,000 draws of the shorter history are also the first 10,000
    // of the longer one.
    std::mt19937 g(7);
    std::vector<EstrazioneStoricoProva> estrazioni(std::size_t(state.range(0)));
    for (EstrazioneStoricoProva &e : estrazioni) {
        const Colonna c = colonnaCasuale(g, 10);
        for (int n = 1; n <= 20; ++n)
            if (contieneNumero(c, n))
                e.numeri.push_back(n);
        e.numerone = int(g() % 21);
        e.premi = {100000, 900, 80, 7, 9500, 850, 75};
    }
    gArchivioPath = cartella().path() + QLatin1Char('/');
    scriviStoricoProva(cartella().path(), estrazioni);
    AvanzamentoMuto muto;
    for (auto _ : state) {
        ControlloStorico controllo(percorso);
        controllo.esegui(muto);
        benchmark::DoNotOptimize(controllo.risultato().vincenti);
    }
}
BENCHMARK(ControlloStoricoIntegrale)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
