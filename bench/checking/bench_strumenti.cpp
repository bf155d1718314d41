// The column tools on the largest files they meet: merges of integral developments, the
// comparison of a whole integral against a full memory file, joining, adding fixed numbers
// and shuffling 184,756 columns.
#include "checking/strumenti/Accorpamento.h"
#include "checking/strumenti/AvanzamentoStrumento.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/ScrittoreFileColonne.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

QTemporaryDir &cartella()
{
    static QTemporaryDir dir;
    return dir;
}

QString percorso(const QString &nome)
{
    return QDir(cartella().path()).filePath(nome);
}

// The integral development of the numbers 1..numeri, in the development's own order, as a file.
QString integrale(int numeri)
{
    static std::map<int, QString> fatti;
    if (auto it = fatti.find(numeri); it != fatti.end())
        return it->second;
    int pronostico[21] = {};
    for (int n = 1; n <= numeri; ++n)
        pronostico[n] = 1;
    const PronosticoSviluppo p = PronosticoSviluppo::daPronostico(pronostico, 10);
    const QString file = percorso(QStringLiteral("integrale%1.Cvc").arg(numeri));
    ScrittoreFileColonne scrittore(file);
    scrittore.apri();
    sviluppoIntegrale(
        p, [&](const ColonnaInEsame &c) { scrittore.aggiungi(c.parole); }, [] { return true; });
    scrittore.chiudi(1, 0, 0);
    fatti[numeri] = file;
    return file;
}

void BM_Accorpamento(benchmark::State &state)
{
    const int numeri = int(state.range(0));
    const int livello = int(state.range(1));
    const QString origine = integrale(numeri);
    AvanzamentoStrumentoMuto muto;
    Accorpamento::Risultato r;
    for (auto _ : state)
        r = Accorpamento::esegui(origine, percorso(QStringLiteral("accorpato.Cvc")), livello, 14, muto);
    state.counters["record"] = double(r.record);
    state.counters["singole"] = double(r.colonneSingole);
}
BENCHMARK(BM_Accorpamento)
    ->ArgsProduct({{15, 16}, {0, 5, 10}})
    ->Args({18, 0})
    ->Args({20, 0})
    ->Args({18, 10})
    ->Args({20, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
