// An automatic slip job printed to a PDF file through the program's printer output, as the
// print menu's "Stampa Schedine" runs it with every system chosen: 5,000 slips (1,000 systems
// of five 10-number columns, one slip a column) with each system's coupon, and 500 slips for
// comparison. The peak memory is the process's: run each size on its own
// (--benchmark_filter=BM_SchedineRAutoPdf/500, then /5000) to compare them.

#include "AvvioSchedineBench.h"
#include "ColonneSintetiche.h"
#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "shop/automatic/StampaSchedineBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace {

constexpr int32_t colonneSistema = 5;

QTemporaryDir &cartella()
{
    static QTemporaryDir c;
    return c;
}

// The offscreen application, the slip type of a first run on the PDF printer, and a library of
// one matrix of 12 numbers in five columns of 10.
void prepara()
{
    static const bool pronto = [] {
        qputenv("CORVALINDO_HOME", cartella().path().toLocal8Bit());
        avviaSchedinePdfBench();
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        gValuta = QStringLiteral("Euro");
        gCedolaEsposizione = 1;
        gDatiPersonali = {QString(), QStringLiteral("Ricevitoria"), QStringLiteral("Via Roma 1"),
                          QStringLiteral("Tel. 0123")};
        RecordMatrice r;
        r.id = 1;
        r.tipoGiocata = 10;
        r.estratti = 10;
        r.garanzia = 9;
        r.garanziaNumero = 1;
        r.numeri = 12;
        r.colonne = colonneSistema;
        gMatriciPath = cartella().path() + QLatin1Char('/');
        scriviIndiceMatrici(QDir(cartella().path()).filePath(nomeIndiceMatriciDistribuite), {r});
        return true;
    }();
    (void)pronto;
}

// Generated systems of the catalogue's one row, one share each, and their columns.
struct Generazione
{
    explicit Generazione(int32_t sistemi)
    {
        catalogo = std::make_unique<clsBancoTipo2>();
        if (catalogo->Righe() != 1 || !quote.Init(1))
            qFatal("no catalogue");
        quote.setQuote(1, 1);
        quote.setCostoQuota(1, 2.5f);
        banco.setNomeSistema(QStringLiteral("Bar"));
        generazioneSintetica(generati, sistemi, colonneSistema);
    }

    std::unique_ptr<clsBancoTipo2> catalogo;
    clsBancoBase banco;
    clsBancoSistemi quote;
    clsBancoGenerati generati;
};

class Tutti final : public DialogoStampaSchedine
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

double piccoMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

void BM_SchedineRAutoPdf(benchmark::State &state)
{
    prepara();
    const auto schedine = int32_t(state.range(0));
    const Generazione g(schedine / colonneSistema);
    const QString pdf = cartella().filePath(QStringLiteral("Bar.pdf"));
    for (auto _ : state) {
        QFile::remove(pdf);
        PrompterScriptatoInstallato p;
        p.prompter.rispondiFile(pdf);
        Tutti dialogo;
        StampanteSchedine stampante;
        AvanzamentoMuto avanzamento;
        StampaSchedineRAuto(g.banco, g.quote, g.generati, *g.catalogo, dialogo, stampante, avanzamento);
        if (!p.prompter.testiMessaggi().isEmpty() || !QFile::exists(pdf))
            state.SkipWithError("the slips were not printed");
    }
    state.counters["pagine"] = double(schedine + schedine / colonneSistema);
    state.counters["picco_MB"] = piccoMB();
}
BENCHMARK(BM_SchedineRAutoPdf)->Arg(500)->Arg(5000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
