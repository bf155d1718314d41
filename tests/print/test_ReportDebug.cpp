/*
 * Runs report 1 on a small made-up system and draw, and checks the printed page as a whole and in
 * its key texts. The fixture fills the DatiAnteprima but does not draw, so a test can change the
 * system first and then call GeneraDocumento itself.
 */
#include "ProfiliProva.h"
#include "RegistrazioneAttesa.h"

#include "core/Globali.h"
#include "model/clsSistema.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"

#include <gtest/gtest.h>

namespace {

struct ReportDebug
{
    DatiAnteprima a;
    clsSistema sistema;

    ReportDebug()
    {
        profiloPredefinito(1);
        gAvvisoPiePagina = QStringLiteral("Il gioco è vietato ai minori");
        a.ProfiloStampa = 1;
        a.TipoStampa = 1;
        a.Impostazioni = gImpostazioniVP[1];
        VPApplicaImpostazioni(a.vp, a.Impostazioni);
        sistema.setNomeSistema(QStringLiteral("Prova"));
        sistema.setGiocata(10);
        for (int n = 1; n <= 20; ++n)
            sistema.setPronostico(n, n <= 12 ? 1 : 0);
        sistema.setPronostico(12, 2);
        sistema.setCondAndPariPunti(1 << 4);
        // Only the address is kept, and sistema lives in this same struct, so a ReportDebug must
        // not be copied: the copy would still point at the first one's system.
        a.Sistema = &sistema;
        // Entry 0 is not printed; the draw starts at entry 1. The 20 stands before the 1, so a
        // report that sorted the numbers would fail.
        a.Estratti = {0, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17};
        a.StoricoDebug = std::vector<Colonna>{};
    }
};

} // namespace

TEST(ReportDebug, PrintsTheDrawAsGivenTheForecastTheLinesAndTheVerdict)
{
    ReportDebug r;
    GeneraDocumento(r.a);
    const QString prima = registrazione(r.a.vp);
    confrontaConAttesa(prima, QStringLiteral(CV_PRINT_DATA "/debug/expected.txt"));
    const QStringList testi = testiPagina(r.a.vp, 1);
    const auto estrazione = testi.indexOf(QStringLiteral("ESTRAZIONE"));
    ASSERT_GE(estrazione, 0);
    EXPECT_EQ(testi.mid(estrazione, 13), (QStringList{"ESTRAZIONE", "20", "1", "2", "3", "4", "5", "6", "7",
                                                      "8", "9", "17", "ANALISI PER L'OTTENIMENTO DEL 10"}));
    // The same report again, from the same stored draws: the same pages.
    GeneraDocumento(r.a);
    // Drawing again must start the document afresh and leave its inputs unchanged; otherwise pages
    // would pile up or differ.
    EXPECT_EQ(registrazione(r.a.vp), prima);
}

TEST(ReportDebug, ColumnsOfMoreThanTenNumbersGetTheNoticeOnly)
{
    ReportDebug r;
    r.sistema.setGiocata(12);
    GeneraDocumento(r.a);
    const QStringList testi = testiPagina(r.a.vp, 1);
    EXPECT_TRUE(testi.contains(QStringLiteral("17")));
    EXPECT_FALSE(testi.contains(QStringLiteral("ANALISI PER L'OTTENIMENTO DEL 10")));
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [](const QString &t) {
        return t.startsWith(QStringLiteral("ANALISI DISPONIBILE SOLO PER SISTEMI GIOCATI IN DECINE."));
    }));
    EXPECT_FALSE(std::any_of(testi.begin(), testi.end(),
                             [](const QString &t) { return t.contains(QStringLiteral("RISCONTRAT")); }));
}
