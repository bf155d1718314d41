#include "../FileColonneProva.h"
#include "../RegistrazioneAttesa.h"
#include "../RiquadriSeparati.h"
#include "NegozioProva.h"

#include "core/PrompterScriptato.h"
#include "print/preview/GeneraDocumento.h"
#include "print/shopreports/StampaProspettoRid.h"

#include <QTemporaryDir>

namespace {

// A system with every block: associations of the three kinds, subscription, fixed numbers,
// Numerone, a conditioned matrix and a contest.
void ogniBlocco(RidProva &rid, MatriciProva &matrici)
{
    rid.zodiaco = 12;
    rid.zodiacoSinistra = 1;
    rid.zodiacoDestra = 8;
    rid.umore = 2;
    rid.mercante = 40;
    rid.giocataImporto = 2;
    rid.giocataVolte = 5;
    rid.costoSistema = 1234.5f;
    rid.quote = 10;
    rid.costoQuota = 123.45f;
    for (int n : {3, 7, 9, 15})
        rid.pronostico[size_t(n)] = 1;
    rid.pronostico[12] = 2;
    rid.numerone = 17;
    for (int n : {4, 9, 15})
        rid.condizionati[size_t(n)] = 1;
    matrici.condizionati = 3;
    matrici.condizione = QStringLiteral("2-3");
    gDati.setConcorsoNumero(QStringLiteral("145"));
    gDati.setConcorsoData(QStringLiteral("12/12/2026"));
}

QString costruisci(AnteprimaNegozio &p, const RidProva &rid, const MatriciProva &matrici, bool conColonne)
{
    return registrazione(
        p.costruisci([&](DatiAnteprima &a) { StampaProspettoRid(a, rid, matrici, conColonne); }));
}

} // namespace

TEST(ProspettoRid, ABareSystemMatchesItsRecordedPages)
{
    AnteprimaNegozio p;
    RidProva rid;
    MatriciProva matrici;
    confrontaConAttesa(costruisci(p, rid, matrici, false),
                       QStringLiteral(CV_SHOPREPORTS_DATA "/rid_nudo/expected.txt"));
}

TEST(ProspettoRid, ASystemWithEveryBlockMatchesItsRecordedPages)
{
    AnteprimaNegozio p;
    RidProva rid;
    MatriciProva matrici;
    ogniBlocco(rid, matrici);
    const QString ottenuto = costruisci(p, rid, matrici, false);
    gDati.setConcorsoNumero(QString());
    confrontaConAttesa(ottenuto, QStringLiteral(CV_SHOPREPORTS_DATA "/rid_ogni_blocco/expected.txt"));
}

// A shop report opens as the system report does: on every paper the set-up offers, its title's
// pictures and its three associations stand apart within the margins, each text whole in its box.
TEST(ProspettoRid, TheOpeningFitsEveryPaper)
{
    RidProva rid;
    MatriciProva matrici;
    ogniBlocco(rid, matrici);
    for (const Foglio &f : FogliOfferti) {
        AnteprimaNegozio p;
        gIntestazioneTesto[1] = false;
        ASSERT_TRUE(p.anteprima.vp.setPaperSize(f.carta));
        ASSERT_TRUE(p.anteprima.vp.setOrientation(f.orientamento));
        const VPDocumento &vp =
            p.costruisci([&](DatiAnteprima &a) { StampaProspettoRid(a, rid, matrici, false); });
        controllaRiquadriSeparati(vp, 1, f.nome);
    }
    gDati.setConcorsoNumero(QString());
}

// Profile 2 lists the columns after "COLONNE DEL SISTEMA"; with keep-whole on, no table of the
// listing is cut at a page's foot.
TEST(ProspettoRid, TheColumnsFollowOnProfileTwoWithAndWithoutKeepWhole)
{
    QTemporaryDir cartella;
    RidProva rid;
    rid.tempFile = cartella.filePath(QStringLiteral("rid.tmp"));
    QList<QList<int>> colonne;
    for (int k = 1; k <= 130; ++k)
        colonne.append(colonnaProva(k));
    scriviFileColonne(rid.tempFile, colonne, 6);
    MatriciProva matrici;
    for (const bool intere : {true, false}) {
        AnteprimaNegozio p(2);
        gTabelleIntere[2] = intere;
        confrontaConAttesa(costruisci(p, rid, matrici, true),
                           intere ? QStringLiteral(CV_SHOPREPORTS_DATA "/rid_colonne_intere/expected.txt")
                                  : QStringLiteral(CV_SHOPREPORTS_DATA "/rid_colonne_spezzate/expected.txt"));
    }
}

// The page count of the first pass is the one the second pass shows, and the unreadable column
// file is reported once, by the pass that is shown.
TEST(ProspettoRid, BothPassesGiveTheSamePagesAndAMissingColumnFileIsReportedOnce)
{
    RidProva rid;
    rid.tempFile = QStringLiteral("/nonesiste/rid.tmp");
    MatriciProva matrici;
    ogniBlocco(rid, matrici);
    registraCostruttoreReport(CostruttoreReport::ProspettoRid, [&](DatiAnteprima &a, bool conColonne) {
        StampaProspettoRid(a, rid, matrici, conColonne);
    });
    AnteprimaNegozio p(2);
    p.anteprima.TipoStampa = 13;
    p.anteprima.NomeDocumento = QStringLiteral("Rid");
    PrompterScriptatoInstallato prompter;
    GeneraDocumento(p.anteprima);
    gDati.setConcorsoNumero(QString());
    ASSERT_EQ(prompter.prompter.domande().size(), 1);
    EXPECT_EQ(prompter.prompter.domande().first().titolo, QStringLiteral("Errore!"));
    const VPDocumento &vp = p.anteprima.vp;
    const QStringList testi = testiPagina(vp, vp.PageCount());
    EXPECT_TRUE(testi.contains(QStringLiteral("COLONNE DEL SISTEMA")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Prospetto e colonne del sistema: Rid")));
    const QString pagine = QStringLiteral("Pagina %1 di %1").arg(vp.PageCount());
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](const QString &t) { return t.contains(pagine); }))
        << testi.join(QLatin1Char('|')).toStdString();
    registraCostruttoreReport(CostruttoreReport::ProspettoRid, {});
}
