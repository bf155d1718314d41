// Slips of a column file printed to a PDF file through the program's own printer output: the
// time of a 1,000-slip job, and the memory a 20,000-slip job takes beyond a 1,000-slip one
// (finished pages leave the document as they are printed).

#include "AvvioSchedineBench.h"
#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/ScrittoreFileColonne.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/StampaColonneSuSchedine.h"
#include "print/slips/StampanteSchedine.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QTemporaryDir &cartella()
{
    static QTemporaryDir c;
    return c;
}

void prepara()
{
    avviaSchedinePdfBench();
}

// A file of n different 10-number columns.
QString fileColonne(int n)
{
    const QString percorso = cartella().filePath(QStringLiteral("Colonne%1.Cvc").arg(n));
    if (QFile::exists(percorso))
        return percorso;
    ScrittoreFileColonne s(percorso);
    s.apri();
    int scritte = 0;
    for (uint32_t m = 0; scritte < n; ++m) {
        if (__builtin_popcount(m) != 10)
            continue;
        s.aggiungi((m & 0x3FF) | ((m >> 10) << 16));
        ++scritte;
    }
    s.chiudi(1, 0, 0);
    return percorso;
}

class Tutte final : public DialogoStampaSchedine
{
public:
    bool RunMe(int32_t &, int32_t &Operazione, QString &Pagine, int32_t, int32_t,
               const Lavoro &lavoro) override
    {
        Operazione = 0;
        Pagine.clear();
        return lavoro();
    }
};

void stampa(int schedine)
{
    const QString pdf = cartella().filePath(QStringLiteral("schedine.pdf"));
    QFile::remove(pdf);
    PrompterScriptatoInstallato p;
    p.prompter.rispondiFile(pdf);
    Tutte dialogo;
    StampanteSchedine stampante;
    AvanzamentoMuto avanzamento;
    StampaColonneSuSchedine(fileColonne(schedine), QStringLiteral("Prova"), dialogo, stampante, avanzamento);
    if (!p.prompter.testiMessaggi().isEmpty() || !QFile::exists(pdf))
        qFatal("the slips were not printed");
}

double piccoMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

void BM_MilleSchedinePdf(benchmark::State &state)
{
    prepara();
    fileColonne(1000);
    for (auto _ : state)
        stampa(1000);
}
BENCHMARK(BM_MilleSchedinePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs the small job first, so that the peak after the large one is what it added.
void BM_PiccoMemoria(benchmark::State &state)
{
    prepara();
    fileColonne(1000);
    fileColonne(20000);
    for (auto _ : state) {
        stampa(1000);
        const double mille = piccoMB();
        stampa(20000);
        const double ventimila = piccoMB();
        state.counters["picco_1000_MB"] = mille;
        state.counters["picco_20000_MB"] = ventimila;
        state.counters["in_piu_MB"] = ventimila - mille;
    }
}
BENCHMARK(BM_PiccoMemoria)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
