// The system report of the largest system (every AND kind in force, a full AND board of
// 10,000 filter columns, 15 LINK boards of 1,000), both build passes; then the same report with
// the listing of all 184,756 columns of 10 numbers out of 20 appended.

#include "AvvioQtBench.h"
#include "TabulatoIntegrale.h"
#include "core/Globali.h"
#include "model/clsSistema.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/sysreport/StampaProspettoSistema.h"

#include <benchmark/benchmark.h>

namespace {

// Sets values across the whole index range of each condition, so that the report has as much as
// possible to print. The values vary with the index where a constant would make the rows
// identical.
void riempi(clsSistema &s)
{
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, 1);
    // Binary 11110: bits 1 to 4 set, bit 0 clear.
    const int32_t maschera = 0x1E;
    s.setCondAndPariPunti(maschera);
    s.setCondAndIMetaPunti(maschera);
    s.setCondAndConsecutivitaPunti(maschera);
    s.setCondAndInterruzioniPunti(maschera);
    s.setCondAndParalleliPunti(maschera);
    s.setCondAndSommaCifraPunti(maschera);
    s.setCondAndFiltroArchivioPunti(maschera);
    s.setCondAndVorticeDPunti(maschera);
    s.setCondAndVorticeIBracciPunti(maschera);
    s.setCondAndDistanzeInterruzioniPunti(maschera);
    for (int d = 2; d <= 10; ++d)
        s.setCondAndRestiPunti(d, maschera);
    for (int n = 1; n <= 10; ++n)
        s.setCondAndSequelePunti(n, maschera);
    for (int r = 0; r <= 9; ++r) {
        s.setCondAndSommaNumeriPuntiMax(r, 150);
        for (int p = 1; p <= 20; ++p)
            s.setCondAndSommaPercentualiPuntiMax(p, r, 900);
    }
    for (int i = 1; i <= 10; ++i) {
        s.setCondAndPresenzeSuPuntiMax(i, 20);
        s.setCondAndPosizionePD(i, 1 + i % 2);
    }
    for (int i = 1; i <= 5; ++i) {
        s.setCondAndDistanzeClassichePuntiMax(i, 19);
        // Indexed from 0 to 4, unlike the classic distances on the line above, which run from 1 to
        // 5; hence the i - 1.
        s.setCondAndBaricentroPuntiMax(i - 1, 20);
    }
    for (int i = 1; i <= 20; ++i)
        s.setCondAndDistanzeEsatteA(i, i);
    for (int i = 1; i <= clsSistema::MassimoColonneFiltroAnd; ++i) {
        // The first half stays between 1 and 1023, so it fits ten bits and is never zero: i = 1022
        // gives 1023, i = 1023 gives 1. The second half can be zero, as at i = 1023, but the
        // column as a whole still has numbers.
        s.setCondAndFiltro(i, 1, i % 1023 + 1);
        s.setCondAndFiltro(i, 2, (i * 7) % 1023);
        s.setCondAndFiltroPunti(i, 0x3C);
        s.setCondAndFiltroRecuperi(i, 0x2);
        s.setCondAndFiltroLivello(i, i % 26);
    }
    s.setCondAndSuperlinkMax(30000);
    for (int k = 1; k <= clsSistema::NumeroQuadriLink; ++k) {
        for (int i = 1; i <= clsSistema::MassimoColonneFiltroLink; ++i) {
            // Adding k shifts the sequence by one from board to board: column 1 is 3 on board 1
            // and 4 on board 2.
            s.setCondLinkFiltro(k, i, 1, (i + k) % 1023 + 1);
            s.setCondLinkFiltroPunti(k, i, 0x1C);
            s.setCondLinkFiltroRecuperiCons(k, i, 0x1);
            s.setCondLinkFiltroLivelloCons(k, i, k);
        }
        // The second k is the level given to this board's columns in the loop above, so the limit
        // falls on a level in use.
        s.setCondLinkRecuperiMax(k, k, 3);
        s.setCondLinkMax(k, 1000);
    }
    for (int l = 0; l <= clsSistema::LivelloMassimo; ++l)
        s.setCondAndRecuperiMax(l, 2);
    for (int n = 1; n <= clsSistema::NumeroSchemiLink; ++n)
        s.setCondAndSchemaLink(n, n, true);
    s.setCondLinkCrosslink(0xFFFF);
}

// Built on the first call and shared by both benchmarks, so the filling and the column file are
// paid for once. Qt is started before the object is constructed. The object is never deleted, so
// its destructor does not run at exit.
clsSistema &sistema()
{
    static clsSistema *s = [] {
        avviaQtBench();
        auto *nuovo = new clsSistema;
        riempi(*nuovo);
        scriviColonneIntegrali(nuovo->NomeFileColonne());
        return nuovo;
    }();
    return *s;
}

// Loads the profile's defaults first, then copies them into the preview data and applies them to
// the document; a change to gImpostazioniVP made after the copy would not reach this document.
void prepara(DatiAnteprima &a, int profilo)
{
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[size_t(profilo)]);
    gIntestazioneTesto[size_t(profilo)] = true;
    gDatiProspetto[size_t(profilo)] = true;
    gTabelleIntere[size_t(profilo)] = true;
    gColonnePerSchedina[size_t(profilo)] = 1;
    // With one column a slip, 184,756 columns make 12,318 rows of 15, the last holding a single
    // slip.
    gSchedinaPerRiga[size_t(profilo)] = 15;
    gTabelleStile[size_t(profilo)] = 0;
    a.ProfiloStampa = profilo;
    a.Sistema = &sistema();
    a.Impostazioni = gImpostazioniVP[size_t(profilo)];
    VPApplicaImpostazioni(a.vp, a.Impostazioni);
    registraProspettoSistema();
}

// Preparation stays outside the timed loop, and each iteration rebuilds the same document, so the
// counter holds the pages of the last build.
void costruisci(benchmark::State &state, int profilo)
{
    DatiAnteprima a;
    prepara(a, profilo);
    for (auto _ : state) {
        GeneraDocumento(a);
        benchmark::DoNotOptimize(a.vp.PageCount());
    }
    state.counters["pagine"] = a.vp.PageCount();
}

void BM_ProspettoSistemaMassimo(benchmark::State &state)
{
    costruisci(state, 1);
}
BENCHMARK(BM_ProspettoSistemaMassimo)->Unit(benchmark::kMillisecond)->Iterations(3);

// Differs from the benchmark above only in the profile number: prepara gives both profiles the
// same options, so the listing depends on profile 2 itself.
void BM_ProspettoSistemaMassimoConColonne(benchmark::State &state)
{
    costruisci(state, 2);
}
BENCHMARK(BM_ProspettoSistemaMassimoConColonne)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
