#include "engine/riduzione/RicercaPrimato.h"
#include "engine/riduzione/RiduzioneCopertura.h"
#include "engine/riduzione/VinciteGarantite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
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

// The 184,756 columns of twenty numbers at nine on ten, one win. Arguments: window, mode,
// optimisation (the configuration's defaults are mode 1 with the optimisation).
void BM_CoperturaVentiNumeri(benchmark::State &stato)
{
    const std::vector<Colonna> tutte = integrale(20, 10);
    const Garanzia g{int(stato.range(3)), 10, 1, 10};
    std::size_t ridotte = 0;
    for (auto _ : stato)
        ridotte =
            copri(tutte, g, int(stato.range(0)), int(stato.range(1)), stato.range(2) != 0, primiNumeri(20))
                .size();
    stato.counters["colonne_ridotte"] = double(ridotte);
}
BENCHMARK(BM_CoperturaVentiNumeri)
    ->Args({5000, 1, 1, 9})
    ->Args({5000, 1, 1, 8})
    ->Args({5000, 1, 1, 7})
    ->Args({30000, 1, 1, 9})
    ->Args({5000, 2, 0, 9})
    ->Args({30000, 2, 0, 9})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Columns of twelve from the first N numbers, nine on ten (each ten-number subset covered).
void BM_CoperturaOrtogonaleDodici(benchmark::State &stato)
{
    const int numeri = int(stato.range(0));
    const std::vector<Colonna> tutte = integrale(numeri, 12);
    const Garanzia g{9, 10, 1, 12};
    std::size_t ridotte = 0;
    for (auto _ : stato)
        ridotte = copri(tutte, g, 5000, 1, true, primiNumeri(numeri)).size();
    stato.counters["accettate"] = double(tutte.size());
    stato.counters["colonne_ridotte"] = double(ridotte);
}
BENCHMARK(BM_CoperturaOrtogonaleDodici)->Arg(16)->Arg(18)->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// A 1,000-column reduced file against the whole 184,756-column integral.
void BM_VinciteGarantite(benchmark::State &stato)
{
    std::vector<Colonna> tutte = integrale(20, 10);
    std::vector<Colonna> ridotte = tutte;
    std::shuffle(ridotte.begin(), ridotte.end(), std::mt19937(1));
    ridotte.resize(1000);
    const int esatti = int(stato.range(0));
    for (auto _ : stato)
        benchmark::DoNotOptimize(CalcolaVinciteGarantite(ridotte, tutte, esatti));
}
BENCHMARK(BM_VinciteGarantite)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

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
