#include "engine/riduzione/RicercaPrimato.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

// A minute of record search with SuperRidotto, as a user leaves it running: the size of the
// best system found. Run alone, one case at a time (each takes a minute).

namespace {

std::vector<Colonna> integrale(int numeri)
{
    std::vector<Colonna> colonne;
    for (uint32_t m = 0; m < (1u << numeri); ++m) {
        if (__builtin_popcount(m) != 10)
            continue;
        Colonna c = 0;
        for (int n = 1; n <= numeri; ++n)
            if ((m >> (n - 1)) & 1u)
                c |= bitNumero(n);
        colonne.push_back(c);
    }
    return colonne;
}

// Stops the search once the time is up, as the user's click on the stop button would. The
// search runs on one thread; the time is the processor's, a minute on an idle machine, so that
// the result holds on the shared one.
class Cronometro final : public Avanzamento
{
public:
    explicit Cronometro(double secondi) : m_fine(std::clock() + std::clock_t(secondi * CLOCKS_PER_SEC)) {}
    void progresso(int64_t, int64_t) override {}
    // The program's stop button is a flag; reading this clock is a system call, so it is read
    // only every so many questions.
    bool annullato() const override
    {
        if (++m_domande % 1024 == 0)
            m_scaduto = std::clock() >= m_fine;
        return m_scaduto;
    }

private:
    std::clock_t m_fine;
    mutable int64_t m_domande = 0;
    mutable bool m_scaduto = false;
};

class Primato final : public DestinazioneRidotto
{
public:
    bool scriviRidotto(const std::vector<Colonna> &colonne) override
    {
        colonneMigliori = colonne.size();
        return true;
    }
    std::size_t colonneMigliori = 0;
};

class Silenzio final : public OsservatoreRiduzione
{
};

// Argument: the numbers of the forecast; nine on ten, one win, the default window.
void BM_RicercaPrimatoUnMinuto(benchmark::State &stato)
{
    const int numeri = int(stato.range(0));
    ImpostazioniRicercaPrimato imp;
    imp.garanzia = Garanzia{9, 10, 1, 10};
    imp.ottimizzazione = true;
    for (int n = 1; n <= numeri; ++n)
        imp.mascheraPronostico |= bitNumero(n);
    imp.finestra = 5000;
    imp.ricercaPrimato = true;
    imp.superRidotto = true;
    Primato primato;
    for (auto _ : stato) {
        std::vector<Colonna> accettate = integrale(numeri);
        Cronometro cronometro(60);
        Silenzio silenzio;
        RicercaPrimato(imp, accettate, primato, cronometro, silenzio).esegui();
    }
    stato.counters["colonne_ridotte"] = double(primato.colonneMigliori);
}
BENCHMARK(BM_RicercaPrimatoUnMinuto)->Arg(20)->Arg(18)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
