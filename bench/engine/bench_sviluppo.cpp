/*
 * Times the full development of a system and the engine's estimate of it, under conditions that
 * range from none to every filter board full. Each case builds a system, sets its conditions and
 * hands it to sviluppaIntegrale or stima, which add up the seconds of their passes. Once the
 * passes are over, a plain evaluator runs over a sample of the same candidates, and its time,
 * scaled to the number of candidates, is published beside the program's. The data folder has to be
 * redirected before a system exists, and a stored history written before its loader is called.
 */
#include "SistemiBench.h"
#include "engine/MotoreSviluppo.h"
#include "engine/condizioni/EstrazioniStorico.h"
#include "engine/condizioni/PreparaCondizioni.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/clsSistema.h"

#include "ValutatoreRiferimento.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

std::unique_ptr<clsSistema> nuovoSistema()
{
    // Called for its side effect: the first call points CORVALINDO_HOME at the temporary folder,
    // which must happen before the system is built.
    cartellaBench();
    auto s = std::make_unique<clsSistema>();
    s->setGiocata(10);
    // All 20 numbers are in the forecast and 10 are played, which gives 184,756 candidates.
    for (int n = 1; n <= 20; ++n)
        s->setPronostico(n, 1);
    return s;
}

// Every AND kind in force, each accepting everything a column can show.
void tuttiITipiPermissivi(clsSistema &s)
{
    s.setCondAndPariPunti(tuttiIPunti);
    s.setCondAndDispariPunti(tuttiIPunti);
    s.setCondAndPariPuntiCons(tuttiIPunti);
    s.setCondAndDispariPuntiCons(tuttiIPunti);
    s.setCondAndIMetaPunti(tuttiIPunti);
    s.setCondAndIIMetaPunti(tuttiIPunti);
    s.setCondAndConsecutivitaPunti(tuttiIPunti);
    s.setCondAndInterruzioniPunti(tuttiIPunti);
    s.setCondAndParalleliPunti(tuttiIPunti);
    s.setCondAndSimmetriePunti(tuttiIPunti);
    s.setCondAndParSimPunti(tuttiIPunti);
    for (int d = 2; d <= 10; ++d)
        s.setCondAndRestiPunti(d, tuttiIPunti);
    s.setCondAndSommaNumeriPuntiMin(0, 1);
    s.setCondAndSommaNumeriPuntiMax(0, 1000);
    for (int q = 1; q <= 3; ++q) {
        s.setCondAndSommaPercentualiPuntiMin(q, 0, 0);
        s.setCondAndSommaPercentualiPuntiMax(q, 0, 100000);
    }
    for (int p = 1; p <= 10; ++p) {
        s.setCondAndPresenzeSuPuntiMin(p, 1);
        s.setCondAndPresenzeSuPuntiMax(p, 20);
        // The value alternates 2, 1, 2, 1 over the positions. It is a single value and not a mask
        // of accepted scores, so each position is also marked for recovery, and the bound of 20
        // set after the loop is above the ten positions.
        s.setCondAndPosizionePD(p, p % 2 + 1);
        s.setCondAndPosizionePDRecupero(p, 1);
        s.setCondAndSequelePunti(p, tuttiIPunti);
    }
    s.setCondAndRecuperiMax(0, 20);
    s.setCondAndDistanzeClassichePuntiMin(2, 0);
    for (int r = 1; r <= 5; ++r)
        s.setCondAndDistanzeClassichePuntiMax(r, 20);
    for (int p = 1; p <= 9; ++p)
        s.setCondAndDistanzeTraPuntiMax(p, 20);
    s.setCondAndDistanzeEsatteDa(1, 1);
    s.setCondAndDistanzeEsatteA(1, 3);
    s.setCondAndDistanzeEsattePunti(1, tuttiIPunti);
    s.setCondAndDistanzeInterruzioniPunti(tuttiIPunti);
    s.setCondAndBaricentroPuntiMin(0, 1);
    s.setCondAndBaricentroPuntiMax(0, 20);
    // 0xFFFF ^ 4 is 0xFFFB: every bit of the 16 but bit 2.
    s.setCondAndBaricentroCampo(1, 0xFFFF ^ 4);
    s.setCondAndBaricentroPuntiMin(1, 1);
    s.setCondAndBaricentroPuntiMax(1, 20);
    s.setCondAndVorticeDPunti(tuttiIPunti);
    s.setCondAndVorticeDBracciPunti(tuttiIPunti);
    s.setCondAndVorticeIPunti(tuttiIPunti);
    s.setCondAndVorticeIBracciPunti(tuttiIPunti);
    s.setCondAndSommaCifraPunti(tuttiIPunti);
    s.setCondAndFiltroArchivioPunti(tuttiIPunti);
    Casuale c;
    c.riavvia(-7);
    for (int i = 1; i <= 10; ++i) {
        const Colonna f = colonnaCasuale(c, 10);
        s.setCondAndFiltro(i, 1, primaParola(f));
        s.setCondAndFiltro(i, 2, secondaParola(f));
    }
    s.setCondAndSuperlinkMin(1);
    s.setCondAndSuperlinkMax(1000);
}

// A 1,000-column AND board and five 1,000-column LINK boards, every column evaluated in full.
void quadriPieni(clsSistema &s)
{
    // 1,000 AND columns and 5 x 1,000 LINK columns make 6,000 for a candidate to be scored
    // against. The Crosslink mask becomes 1 << 5 = 32, the one bit that stands for five boards
    // passed.
    quadriFiltro(s, 1000, 5, -11);
}

// The program's own reading of the draws, from a history of that many draws in the archive
// folder.
std::function<std::vector<Colonna>()> storicoDi(const std::vector<Colonna> &estrazioni)
{
    // The file must be there before the returned loader is first called. What is returned is the
    // loader and not the draws, so the passes that call it pay for reading the history.
    scriviStoricoBench(estrazioni);
    return estrazioniStorico;
}

// The plain evaluator of the tests, run once in the same process on every step-th candidate of
// the development: the seconds it would take on `candidati` of them, so that the ratio beside
// the program's time holds on a busy machine.
double secondiRiferimento(const clsSistema &s, const std::vector<Colonna> &estrazioni, int64_t candidati,
                          int64_t passo)
{
    const PronosticoSviluppo p = PronosticoSviluppo::daSistema(s);
    int64_t visti = 0, provati = 0;
    // The clock covers the whole development, so the walk over the skipped candidates is part of
    // the reference time too.
    const auto inizio = std::chrono::steady_clock::now();
    sviluppoIntegrale(
        p,
        [&](const ColonnaInEsame &c) {
            // The count starts from 0, so the first candidate is always tried. With a step of 16,
            // candidates 0, 16, 32 and so on are evaluated, 11,548 out of 184,756.
            if (visti++ % passo != 0)
                return;
            ++provati;
            // The evaluator takes a plain list, cut to the first giocata entries of the
            // candidate's numbers. Its answer is not needed, but must look used or the call could
            // be optimized away.
            benchmark::DoNotOptimize(accettaRiferimento(
                s, std::vector<int>(c.numeri.begin(), c.numeri.begin() + c.giocata), estrazioni));
        },
        [] { return true; });
    const double tempo = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    // Scales the sample to the requested count: for 184,756 candidates the time of 11,548 is
    // multiplied by about 16, for an estimate's 20,000 by about 1.73. The lower bound of 1 avoids
    // a division by zero when nothing was tried.
    return tempo * double(candidati) / double(std::max<int64_t>(provati, 1));
}

void confronta(benchmark::State &state, double secondiProgramma, double secondiRiferimento)
{
    // secondiProgramma is the sum over all passes, while the reference is for one, so it is
    // brought to a single pass first. A reference of 2 s against 0.5 s a pass gives a rapporto of
    // 4.
    const double perVolta =
        secondiProgramma / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["riferimento_s"] = secondiRiferimento;
    state.counters["rapporto"] = perVolta > 0 ? secondiRiferimento / perVolta : 0;
}

void sviluppaIntegrale(
    benchmark::State &state, clsSistema &s,
    std::function<std::vector<Colonna>()> caricaEstrazioni = [] { return std::vector<Colonna>{}; })
{
    const PronosticoSviluppo p = PronosticoSviluppo::daSistema(s);
    int64_t accettate = 0;
    double tempo = 0;
    for (auto _ : state) {
        // A clock beside the library's own, because confronta needs the seconds as a number. It
        // starts before the preparation, so loading the draws and preparing the conditions count
        // as part of the pass.
        const auto inizio = std::chrono::steady_clock::now();
        PreparaCondizioni preparazione;
        preparazione.caricaEstrazioni = caricaEstrazioni;
        preparazione.candidatiPrevisti = p.integrali;
        preparazione.unionePronostico = p.unione;
        VerificaColonna v;
        preparazione.prepara(s, v);
        // Reset at each pass, so that the counter published at the end is the accepted columns of
        // one pass and not their sum.
        accettate = 0;
        sviluppoIntegrale(
            p, [&](const ColonnaInEsame &c) { accettate += v.verifica(c) ? 1 : 0; }, [] { return true; });
        benchmark::DoNotOptimize(accettate);
        tempo += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    // Runs after the timed loop, so it does not weigh on the benchmark's own figures. The draws
    // are loaded again as an argument, before the reference clock starts.
    confronta(state, tempo, secondiRiferimento(s, caricaEstrazioni(), p.integrali, 16));
    state.counters["accettate"] = double(accettate);
    // The total over all passes; kIsRate makes the library divide it by the measured time.
    state.counters["candidati/s"] =
        benchmark::Counter(p.integrali * double(state.iterations()), benchmark::Counter::kIsRate);
}

void IntegraleSenzaCondizioni(benchmark::State &state)
{
    auto s = nuovoSistema();
    sviluppaIntegrale(state, *s);
}

void IntegraleTuttiITipi(benchmark::State &state)
{
    auto s = nuovoSistema();
    tuttiITipiPermissivi(*s);
    const std::vector<Colonna> estrazioni = estrazioniCasuali(1000);
    // The lambda returns a copy of the draws at each call, so a pass pays for the copy but not for
    // generating them.
    sviluppaIntegrale(state, *s, [&] { return estrazioni; });
    int inForza = 0;
    // Counts how many of the kinds 1 to 18 the system itself reports in force, so that a kind left
    // out shows in the results.
    for (int k = 1; k <= 18; ++k)
        inForza += s->CondizioniFlagVeroAND(k) ? 1 : 0;
    state.counters["tipi"] = inForza;
}

void IntegraleQuadriPieni(benchmark::State &state)
{
    auto s = nuovoSistema();
    quadriPieni(*s);
    sviluppaIntegrale(state, *s);
}

// Every score accepted, so that every candidate is scored against all of 30,000 draws, read
// from the archive's history as the program reads them at each run. A board accepting every
// score outright is never scored at all, so ten points (a candidate equal to a draw) pass as
// a miss, and the recovery bound takes any number of them.
void IntegraleFiltroArchivio(benchmark::State &state)
{
    auto s = nuovoSistema();
    // 0x3FF sets bits 0 to 9, the scores 0 to 9; 0x400 on the next line is bit 10, the score of
    // ten.
    s->setCondAndFiltroArchivioPunti(0x3FF);
    s->setCondAndFiltroArchivioRecuperi(0x400);
    s->setCondAndRecuperiMax(0, 30000);
    sviluppaIntegrale(state, *s, storicoDi(estrazioniCasuali(30000)));
}

void stima(benchmark::State &state, clsSistema &s, const std::vector<Colonna> &estrazioni)
{
    PannelloElaborazione muto;
    double tempo = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        // A new engine for each pass, on the same system: the estimate is read back from s after
        // esegui, not from the engine.
        MotoreSviluppo m(s, 0, muto);
        m.caricaEstrazioni = [&] { return estrazioni; };
        m.esegui();
        benchmark::DoNotOptimize(s.PrevisioneColonneCondizionate());
        tempo += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    // The estimate samples 20,000 candidates: the plain evaluator on as many.
    confronta(state, tempo, secondiRiferimento(s, estrazioni, 20000, 16));
}

void StimaTuttiITipi(benchmark::State &state)
{
    auto s = nuovoSistema();
    tuttiITipiPermissivi(*s);
    stima(state, *s, estrazioniCasuali(1000));
}

void StimaQuadriPieni(benchmark::State &state)
{
    auto s = nuovoSistema();
    quadriPieni(*s);
    stima(state, *s, {});
}

void StimaQuadriMassimi(benchmark::State &state)
{
    auto s = nuovoSistema();
    quadriMassimi(*s);
    stima(state, *s, {});
}

} // namespace

// No iteration count is fixed here, so the library may call a function more than once to settle
// it, and each call runs the reference again.
BENCHMARK(IntegraleSenzaCondizioni)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegraleTuttiITipi)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegraleQuadriPieni)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegraleFiltroArchivio)->Unit(benchmark::kMillisecond);
BENCHMARK(StimaTuttiITipi)->Unit(benchmark::kMillisecond);
BENCHMARK(StimaQuadriPieni)->Unit(benchmark::kMillisecond);
BENCHMARK(StimaQuadriMassimi)->Unit(benchmark::kMillisecond);
