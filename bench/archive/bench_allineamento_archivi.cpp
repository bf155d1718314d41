// The statistics rebuild of a 1,000,000-draw archive with its wait window on the screen for the
// whole rebuild, and without it, side by side: the window must cost the wait almost nothing. On an X
// display of the bench's own with a window manager (Xvfb and openbox, the window tests' desktop)
// where one can start, else offscreen.

#include "ArchivioSintetico.h"
#include "BenchSulDesktop.h"

#include "archive/CreaStatistiche.h"
#include "archive/forms/frmArchivioCrea.h"
#include "core/Avanzamento.h"
#include "core/forms/FinestraAvanzamento.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

constexpr int kEstrazioni = 1'000'000;

ArchivioSintetico &archivio()
{
    static ArchivioSintetico a(kEstrazioni);
    gArchivioFiltroDa = 0;
    gArchivioFiltroA = 0;
    return a;
}

// The paints of the window's bar.
class ContaDisegni : public QObject
{
public:
    int disegni = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++disegni;
        return false;
    }
};

// The time a rebuild took: on the wall, and of the processor for the whole process (the window
// system's thread of Qt's included).
struct Durata
{
    double secondi = 0;
    double processore = 0;
    bool riuscita = false;
};

class Cronometro
{
public:
    Cronometro() : m_processore(std::clock()) { m_tempo.start(); }
    Durata ferma(bool riuscita) const
    {
        return {double(m_tempo.nsecsElapsed()) / 1e9, double(std::clock() - m_processore) / CLOCKS_PER_SEC,
                riuscita};
    }

private:
    QElapsedTimer m_tempo;
    std::clock_t m_processore;
};

// The rebuild as the window runs it, with nobody watching.
Durata senzaFinestra()
{
    const Cronometro cronometro;
    AvanzamentoMuto muto;
    CancellaStatistiche();
    return cronometro.ferma(CreaStatistiche(FiltroStagioni::corrente(), muto));
}

// The rebuild in its window, on the screen from the first step, and the bar's paints.
Durata conFinestra(int &disegni)
{
    frmArchivioCrea crea;
    ContaDisegni conta;
    crea.findChild<QProgressBar *>(QStringLiteral("Status"))->installEventFilter(&conta);
    const Cronometro cronometro;
    const bool riuscita = crea.RunMe();
    const Durata durata = cronometro.ferma(riuscita);
    disegni += conta.disegni;
    // What the window left for the window system is its own cost, not the next rebuild's.
    QCoreApplication::processEvents();
    return durata;
}

// Without the window: the rebuild alone.
void BM_AllineamentoSenzaFinestra(benchmark::State &stato)
{
    archivio();
    for (auto _ : stato) {
        const Durata d = senzaFinestra();
        if (!d.riuscita)
            stato.SkipWithError("rebuild failed");
        stato.SetIterationTime(d.secondi);
    }
}
BENCHMARK(BM_AllineamentoSenzaFinestra)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// With the window on the screen the whole time; each rebuild in the window is paired with one
// without, run just before or just after it in turn, so that both meet the machine's load alike:
// `senza_finestra_ms` is their time, `rapporto` how much longer the window made the wait,
// `rapporto_cpu` how much more processor time the rebuild took with it, `disegni` how often the bar
// was painted in a rebuild.
void BM_AllineamentoConFinestra(benchmark::State &stato)
{
    archivio();
    const std::chrono::milliseconds attesa = FinestraAvanzamento::attesaPrimaDiMostrarsi();
    FinestraAvanzamento::setAttesaPrimaDiMostrarsi(std::chrono::milliseconds(0));
    Durata con, senza;
    int disegni = 0;
    bool primaSenza = true;
    for (auto _ : stato) {
        Durata s, c;
        if (primaSenza) {
            s = senzaFinestra();
            c = conFinestra(disegni);
        } else {
            c = conFinestra(disegni);
            s = senzaFinestra();
        }
        primaSenza = !primaSenza;
        if (!s.riuscita || !c.riuscita)
            stato.SkipWithError("rebuild failed");
        senza.secondi += s.secondi;
        senza.processore += s.processore;
        con.secondi += c.secondi;
        con.processore += c.processore;
        stato.SetIterationTime(c.secondi);
    }
    FinestraAvanzamento::setAttesaPrimaDiMostrarsi(attesa);
    const auto volte = double(stato.iterations());
    stato.counters["senza_finestra_ms"] = senza.secondi * 1000 / volte;
    stato.counters["rapporto"] = senza.secondi > 0 ? con.secondi / senza.secondi : 0;
    stato.counters["rapporto_cpu"] = senza.processore > 0 ? con.processore / senza.processore : 0;
    stato.counters["disegni"] = double(disegni) / volte;
}
BENCHMARK(BM_AllineamentoConFinestra)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchSulDesktop(argc, argv);
}
