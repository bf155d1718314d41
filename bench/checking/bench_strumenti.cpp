// The column tools on the largest files they meet: merges of integral developments, the
// comparison of a whole integral against a full memory file, joining, adding fixed numbers
// and shuffling 184,756 columns.
#include "FileBench.h"

#include "checking/strumenti/Accorpamento.h"
#include "checking/strumenti/AggiuntaFisse.h"
#include "checking/strumenti/AvanzamentoStrumento.h"
#include "checking/strumenti/ConfrontoColonne.h"
#include "checking/strumenti/MischiaColonne.h"
#include "checking/strumenti/SommaFile.h"
#include "core/Casuale.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/sorgenti/SviluppoIntegrale.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

// The integral development of the numbers 1..numeri, in the development's own order, as a file.
QString integrale(int numeri)
{
    // Files already written, by how many numbers they develop: the three levels run on 15 numbers
    // share one file, as do the benchmarks on 20.
    static std::map<int, QString> fatti;
    if (auto it = fatti.find(numeri); it != fatti.end())
        return it->second;
    // Indexed by the number itself, with slot 0 left at zero, so numeri must not exceed 20.
    int pronostico[21] = {};
    for (int n = 1; n <= numeri; ++n)
        pronostico[n] = 1;
    const PronosticoSviluppo p = PronosticoSviluppo::daPronostico(pronostico, 10);
    std::vector<Colonna> colonne;
    sviluppoIntegrale(
        p, [&](const ColonnaInEsame &c) { colonne.push_back(c.parole); }, [] { return true; });
    const QString file = scriviColonneBench(QStringLiteral("integrale%1.Cvc").arg(numeri), colonne);
    fatti[numeri] = file;
    return file;
}

// 30,000 random columns of the 20 numbers, and 184,756 columns none of them covers at 10:
// the integral without them, topped up with its first columns again.
std::pair<QString, QString> memoriaEDisco()
{
    static std::pair<QString, QString> fatti;
    if (!fatti.first.isEmpty())
        return fatti;
    std::vector<Colonna> tutte;
    perOgniSottoinsieme(mascheraNumeri, 10, [&tutte](Colonna c) {
        tutte.push_back(c);
        return true;
    });
    // The fixed seed gives the same split at each run: 30,000 columns for the memory file and the
    // other 154,756 for the disk one. They are all different sets of ten, so the two files share
    // no column.
    std::mt19937 caso(1);
    std::shuffle(tutte.begin(), tutte.end(), caso);
    const std::vector<Colonna> memoria(tutte.begin(), tutte.begin() + 30000);
    std::vector<Colonna> disco(tutte.begin() + 30000, tutte.end());
    // Appends the first 30,000 disk columns again, from 154,756 back up to 184,756. The index
    // stops well before the copies, so only original columns are repeated.
    for (size_t i = 0; disco.size() < tutte.size(); ++i)
        disco.push_back(disco[i]);
    fatti = {scriviColonneBench(QStringLiteral("memoria.Cvc"), memoria),
             scriviColonneBench(QStringLiteral("disco.Cvc"), disco)};
    return fatti;
}

// The development is written before the loop and stays out of the time; the counters come from the
// last pass.
void BM_Accorpamento(benchmark::State &state)
{
    const int numeri = int(state.range(0));
    const int livello = int(state.range(1));
    const QString origine = integrale(numeri);
    AvanzamentoStrumentoMuto muto;
    RisultatoStrumento r;
    for (auto _ : state)
        r = Accorpamento::esegui(origine, percorsoBench(QStringLiteral("accorpato.Cvc")), livello, 14, muto);
    state.counters["record"] = double(r.record);
    state.counters["singole"] = double(r.colonneSingole);
}
// Ten runs of a single pass each. The input grows quickly with the numbers: C(15,10) = 3003
// columns, C(16,10) = 8008, C(18,10) = 43,758, C(20,10) = 184,756.
BENCHMARK(BM_Accorpamento)
    ->ArgsProduct({{15, 16}, {0, 5, 10}})
    ->Args({18, 0})
    ->Args({20, 0})
    ->Args({18, 10})
    ->Args({20, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The argument is the score at which a memory column covers a disk one: 10 asks for the same ten
// numbers, 7 for seven in common.
void BM_Confronto(benchmark::State &state)
{
    const auto [memoria, disco] = memoriaEDisco();
    AvanzamentoStrumentoMuto muto;
    RisultatoStrumento r;
    for (auto _ : state) {
        r = ConfrontoColonne::esegui(memoria, disco, percorsoBench(QStringLiteral("scoperte.Cvc")),
                                     int(state.range(0)), muto);
    }
    state.counters["scoperte"] = double(r.record);
}
BENCHMARK(BM_Confronto)->Arg(10)->Arg(7)->Unit(benchmark::kMillisecond);

// The file is joined with itself, so half of the 369,512 columns read are repeats of the other
// half.
void BM_SommaSenzaUguali(benchmark::State &state)
{
    const QString file = integrale(20);
    AvanzamentoStrumentoMuto muto;
    RisultatoStrumento r;
    for (auto _ : state)
        r = SommaFile::esegui(percorsoBench(QStringLiteral("somma.Cvc")), {file, file}, true, muto);
    state.counters["record"] = double(r.record);
}
BENCHMARK(BM_SommaSenzaUguali)->Unit(benchmark::kMillisecond);

// C(19,9) = 92,378 columns already contain 20 and as many do not, so the tool meets both cases
// equally often.
void BM_AggiuntaFisse(benchmark::State &state)
{
    const QString file = integrale(20);
    AvanzamentoStrumentoMuto muto;
    RisultatoStrumento r;
    for (auto _ : state)
        r = AggiuntaFisse::esegui(file, percorsoBench(QStringLiteral("fisse.Cvc")), bitNumero(20), muto);
    state.counters["singole"] = double(r.colonneSingole);
}
BENCHMARK(BM_AggiuntaFisse)->Unit(benchmark::kMillisecond);

// The seed comes from the clock, so the resulting order changes between passes, unlike the seeded
// inputs above.
void BM_Mischia(benchmark::State &state)
{
    const QString file = integrale(20);
    AvanzamentoStrumentoMuto muto;
    Casuale casuale;
    for (auto _ : state)
        MischiaColonne::esegui(file, percorsoBench(QStringLiteral("mischiato.Cvc")), casuale,
                               MischiaColonne::Seme::DaOrologio, muto);
}
BENCHMARK(BM_Mischia)->Unit(benchmark::kMillisecond);

} // namespace
