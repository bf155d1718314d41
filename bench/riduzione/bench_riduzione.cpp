#include "engine/riduzione/RicercaPrimato.h"
#include "engine/riduzione/RiduzioneCopertura.h"
#include "engine/riduzione/VinciteGarantite.h"

#include "Riferimento.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

std::vector<Colonna> integrale(int numeri, int k)
{
    std::vector<Colonna> colonne;
    for (uint32_t m = 0; m < (1u << numeri); ++m) {
        if (__builtin_popcount(m) != k)
            continue;
        Colonna c = 0;
        for (int n = 1; n <= numeri; ++n)
            if ((m >> (n - 1)) & 1u)
                c |= bitNumero(n);
        colonne.push_back(c);
    }
    return colonne;
}

Colonna primiNumeri(int quanti)
{
    Colonna c = 0;
    for (int n = 1; n <= quanti; ++n)
        c |= bitNumero(n);
    return c;
}

// Seconds a piece of work takes on the steady clock.
template <class Lavoro>
double secondi(Lavoro &&lavoro)
{
    const auto inizio = std::chrono::steady_clock::now();
    lavoro();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// The plain transcription of the same rules, run once in the same process beside the timed
// runs: its time and how many times slower it is, so that the figure holds on a busy machine.
void confronta(benchmark::State &stato, double secondiProgramma, double secondiRiferimento)
{
    const double perVolta =
        secondiProgramma / double(std::max<benchmark::IterationCount>(stato.iterations(), 1));
    stato.counters["riferimento_s"] = secondiRiferimento;
    stato.counters["rapporto"] = perVolta > 0 ? secondiRiferimento / perVolta : 0;
}

std::vector<Colonna> copri(const std::vector<Colonna> &accettate, const Garanzia &g, int finestra,
                           int modalita, bool ottimizza, Colonna pronostico)
{
    AvanzamentoMuto muto;
    RiduzioneCopertura::Impostazioni imp;
    imp.garanzia = g;
    imp.scelta = ParametriScelta::per(g, ottimizza, modalita, pronostico, false);
    imp.finestra = finestra;
    std::vector<Colonna> scelte;
    RiduzioneCopertura r(imp, muto, [&](const std::vector<Colonna> &s) {
        scelte.insert(scelte.end(), s.begin(), s.end());
        return true;
    });
    for (Colonna c : accettate)
        r.accetta(c);
    r.concludi();
    scelte.insert(scelte.end(), r.trattenute().begin(), r.trattenute().end());
    return scelte;
}

// Times the covering over the benchmark's runs, then the plain transcription once beside it
// (when asked: it can take minutes); both must choose the same columns.
void copriAConfronto(benchmark::State &stato, const std::vector<Colonna> &tutte, const Garanzia &g,
                     riferimento::Regole r, bool conRiferimento)
{
    r.g = g.punti;
    r.n = g.giocata;
    std::vector<Colonna> scelte;
    double tempo = 0;
    for (auto _ : stato)
        tempo += secondi(
            [&] { scelte = copri(tutte, g, r.finestra, r.modalita, r.ottimizzazione, r.pronostico); });
    if (conRiferimento) {
        riferimento::Esito atteso;
        confronta(stato, tempo, secondi([&] { atteso = riferimento::riduci(tutte, r); }));
        if (atteso.scelte != scelte)
            stato.SkipWithError("the covering differs from the plain one");
    }
    stato.counters["colonne_ridotte"] = double(scelte.size());
}

// Every column of ten of the first N numbers (184,756 for twenty), one win. Arguments: window,
// mode, optimisation (the configuration's defaults are mode 1 with the optimisation), the
// guaranteed points on ten, N. The first run of a session also takes the two tables it keeps
// for the next ones; the timing averages over several runs.
void BM_Copertura(benchmark::State &stato)
{
    const int numeri = int(stato.range(4));
    riferimento::Regole r;
    r.finestra = int(stato.range(0));
    r.modalita = int(stato.range(1));
    r.ottimizzazione = stato.range(2) != 0;
    r.pronostico = primiNumeri(numeri);
    copriAConfronto(stato, integrale(numeri, 10), Garanzia{int(stato.range(3)), 10, 1, 10}, r, true);
}
BENCHMARK(BM_Copertura)
    ->Args({5000, 1, 1, 9, 20})
    ->Args({5000, 1, 1, 8, 20})
    ->Args({5000, 1, 1, 7, 20})
    ->Args({30000, 1, 1, 9, 20})
    ->Args({5000, 2, 0, 9, 20})
    ->Args({30000, 2, 0, 9, 20})
    ->Args({5000, 1, 1, 9, 16})
    ->Args({5000, 1, 1, 8, 16})
    ->Args({5000, 1, 1, 7, 16})
    ->Unit(benchmark::kMillisecond);

// Columns of twelve from the first N numbers, nine on ten (each ten-number subset covered).
// The plain orthogonal test tries every subset against every chosen column: at twenty numbers
// it would take minutes, so the comparison stops at eighteen.
void BM_CoperturaOrtogonaleDodici(benchmark::State &stato)
{
    const int numeri = int(stato.range(0));
    const std::vector<Colonna> tutte = integrale(numeri, 12);
    riferimento::Regole r;
    r.modalita = 1;
    r.ottimizzazione = true;
    r.pronostico = primiNumeri(numeri);
    copriAConfronto(stato, tutte, Garanzia{9, 10, 1, 12}, r, numeri <= 18);
    stato.counters["accettate"] = double(tutte.size());
}
BENCHMARK(BM_CoperturaOrtogonaleDodici)->Arg(16)->Arg(18)->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// The rule as it reads, each distinct outcome scored against every reduced column.
TabellaVincite vinciteSemplici(const std::vector<Colonna> &ridotte, const std::vector<Colonna> &integrali,
                               int esatti)
{
    std::unordered_map<uint32_t, int64_t> uscite;
    for (Colonna c : integrali)
        for (uint32_t u : esatti == 10 ? std::vector<uint32_t>{c} : oracolo::sottoinsiemi(c, esatti, 10))
            ++uscite[u];
    std::array<std::array<int64_t, 11>, 11> conta{};
    int64_t esiti = 0;
    for (const auto &[uscita, volte] : uscite) {
        std::array<int, 11> istogramma{};
        for (Colonna r : ridotte)
            ++istogramma[std::size_t(oracolo::comuni(uscita, r))];
        std::size_t p = 10;
        while (p > 0 && istogramma[p] == 0)
            --p;
        conta[p][std::size_t(std::min(istogramma[p], 10))] += volte;
        esiti += volte;
    }
    TabellaVincite t{};
    for (std::size_t p = 0; p < 11; ++p)
        for (std::size_t w = 0; w < 11; ++w)
            t[p][w] = float(double(conta[p][w]) * 100.0 / double(esiti));
    return t;
}

// Against the whole 184,756-column integral: a 1,000-column reduced file drawn at random
// (first argument 0) or the default nine-on-ten covering of the twenty numbers (1). Second
// argument: the exact numbers.
void BM_VinciteGarantite(benchmark::State &stato)
{
    std::vector<Colonna> tutte = integrale(20, 10);
    std::vector<Colonna> ridotte;
    if (stato.range(0) == 0) {
        ridotte = tutte;
        std::shuffle(ridotte.begin(), ridotte.end(), std::mt19937(1));
        ridotte.resize(1000);
    } else {
        ridotte = copri(tutte, Garanzia{9, 10, 1, 10}, 5000, 1, true, primiNumeri(20));
    }
    const int esatti = int(stato.range(1));
    std::optional<TabellaVincite> tabella;
    double tempo = 0;
    for (auto _ : stato)
        tempo += secondi([&] { tabella = CalcolaVinciteGarantite(ridotte, tutte, esatti); });
    TabellaVincite attesa{};
    confronta(stato, tempo, secondi([&] { attesa = vinciteSemplici(ridotte, tutte, esatti); }));
    if (!tabella || *tabella != attesa)
        stato.SkipWithError("the table differs from the plain one");
    stato.counters["colonne_ridotte"] = double(ridotte.size());
}
BENCHMARK(BM_VinciteGarantite)
    ->Args({0, 10})
    ->Args({0, 5})
    ->Args({1, 10})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond);

class Osservatore final : public OsservatoreRiduzione
{
public:
    explicit Osservatore(bool &ferma, int tentativi) : m_ferma(ferma), m_tentativi(tentativi) {}
    void aggiornaTempo() override
    {
        if (++m_visti >= m_tentativi)
            m_ferma = true;
    }

private:
    bool &m_ferma;
    int m_tentativi;
    int m_visti = 0;
};

class Fermata final : public Avanzamento
{
public:
    void progresso(int64_t, int64_t) override {}
    bool annullato() const override { return ferma; }
    bool ferma = false;
};

class Scarto final : public DestinazioneRidotto
{
public:
    bool scriviRidotto(const std::vector<Colonna> &) override { return true; }
};

// Attempts of the record search (no optimisation) on 50,000 accepted columns of twenty
// numbers at the default window, four attempts (one of each mode) per iteration.
void BM_TentativiRicercaPrimato(benchmark::State &stato)
{
    std::vector<Colonna> tutte = integrale(20, 10);
    std::shuffle(tutte.begin(), tutte.end(), std::mt19937(2));
    tutte.resize(50000);
    ImpostazioniRicercaPrimato imp;
    imp.garanzia = Garanzia{9, 10, 1, 10};
    imp.ottimizzazione = true;
    imp.mascheraPronostico = primiNumeri(20);
    imp.finestra = 5000;
    imp.ricercaPrimato = true;
    constexpr int tentativi = 4;
    for (auto _ : stato) {
        std::vector<Colonna> accettate = tutte;
        Fermata fermata;
        Osservatore osservatore(fermata.ferma, tentativi);
        Scarto scarto;
        RicercaPrimato(imp, accettate, scarto, fermata, osservatore).esegui();
    }
    stato.SetItemsProcessed(stato.iterations() * tentativi);
}
BENCHMARK(BM_TentativiRicercaPrimato)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
