/*
 * Checks how a developed crossword becomes printed slips. The fixture writes columns into the
 * crossword's temporary file; pianificaSchedineCruciverba reads them and returns a list of pieces,
 * slips and summary coupons, which the first tests compare directly. The LavoroCruciverba tests
 * run the whole job, from the scripted dialog through the plan to a recorded output. Prices, shop
 * data and the summary setting are globals, so the fixture sets them before anything is planned.
 */
#include "ColonneProva.h"
#include "SchedineProva.h"

#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/Tabelle.h"
#include "shop/crossword/SchedineCruciverba.h"
#include "shop/crossword/StampaSchedineCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <QRandomGenerator>

#include <set>

namespace {

using Tipo = PezzoSchedine::Tipo;

// `quanti` numbers from `primo`, wrapping past 20.
Colonna numeriDa(int primo, int quanti)
{
    Colonna c = 0;
    // The count goes to zero base before the remainder and back to one after it, so the result
    // stays within 1 to 20: five numbers from 18 are 18, 19, 20, 1 and 2. More than 20 would only
    // set the same bits again.
    for (int i = 0; i < quanti; ++i)
        c |= bitNumero((primo + i - 1) % 20 + 1);
    return c;
}

// In `operazione`, 0 asks for all slips, -1 for those in `elenco`, and a positive number for that
// many summary coupons.
RichiestaSchedine richiesta(int32_t operazione, int32_t perSchedina = 1, std::set<int32_t> elenco = {})
{
    RichiestaSchedine r;
    r.operazione = operazione;
    r.colonnePerSchedina = perSchedina;
    // The set is captured by value, because the function outlives this call's parameter.
    r.nellElenco = [elenco](int32_t i) { return elenco.count(i) == 1; };
    return r;
}

// Columns on each slip, in plan order; summary pieces are passed over.
std::vector<int> misure(const PianoSchedine &piano)
{
    std::vector<int> m;
    for (const PezzoSchedine &p : piano.pezzi)
        if (p.tipo != Tipo::Testo)
            m.push_back(int(p.colonne.size()));
    return m;
}

// A developed figure: every row one multiple column of the row's numbers, as the development
// writes it, and the shop's settings the slips print.
class SchedineCruciverba : public testing::Test
{
protected:
    SchedineCruciverba()
    {
        gCostoColonna = 0.5f;
        gValutaDecimali = 2;
        gCedolaRiepilogativa = 0;
        // The stray spaces are deliberate: the summary drops those at the start of a line but
        // keeps the one after "0123".
        gDatiPersonali = {QString(), QStringLiteral("  Ricevitoria Bianchi"), QStringLiteral(" Via Roma 1"),
                          QStringLiteral("Tel. 0123 ")};
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
        // The first 10 characters end inside the run of spaces, so the slips show "Cru 12", while
        // the summary keeps the full name.
        cruciverba.setNomeSistema(QStringLiteral("Cru 12     Lungo"));
        figura(4);
    }
    // The setting is a global, so it is put back for the tests that run after this one.
    ~SchedineCruciverba() override { gCedolaRiepilogativa = 0; }

    // The rows of figure kind `tipo` developed into the temporary file.
    std::vector<Colonna> figura(int tipo)
    {
        cruciverba.setFigura(tipo);
        colonne.clear();
        // Row r starts from number r, which makes rows of equal length differ. The row tables are
        // read from index 1.
        for (int r = 1; r <= gFiguraRighe[std::size_t(tipo)]; ++r)
            colonne.push_back(numeriDa(r, gFiguraNumeriRiga[std::size_t(tipo)][std::size_t(r)]));
        // Replaces the file's previous content, so a test may change figure as often as it likes.
        scrivi(cruciverba.TempFile(), recordDi(colonne));
        return colonne;
    }

    clsCruciverba cruciverba;
    std::vector<Colonna> colonne;
};

const QString Riepilogo =
    QStringLiteral("RIEPILOGO SISTEMA: Cru 12     Lungo\n\nNumero schedine: 3\nCosto sistema: "
                   "%1\n\nRicevitoria Bianchi\nVia Roma 1\nTel. 0123 ");

} // namespace

TEST_F(SchedineCruciverba, EverySlipIsPricedAndNumberedThenOneSummaryCoupon)
{
    // Rows of 10, 11, 12, 13, 13, 12, 11 and 10 numbers, three a slip: the price is the single
    // columns of a slip's first column at 0,50; the name is cut to 10 characters and trimmed.
    const PianoSchedine piano = pianificaSchedineCruciverba(cruciverba, richiesta(0, 3), 1);
    ASSERT_TRUE(piano.letto);
    PezzoSchedine riepilogo;
    riepilogo.tipo = Tipo::Testo;
    // The cost counts the columns of all rows, not only the first on each slip: 1 + 11 + 66 + 286
    // + 286 + 66 + 11 + 1 = 728 single columns, which at 0,50 make 364,00.
    riepilogo.testo = Riepilogo.arg(QStringLiteral("364,00"));
    // The first columns of the three slips have 10, 13 and 11 numbers, so 1, 286 and 11 single
    // columns at 0,50 give 0,50, 143,00 and 5,50. The price is held both as a number and inside
    // the description.
    const std::vector<PezzoSchedine> attesi = {
        {Tipo::Schedina,
         {colonne[0], colonne[1], colonne[2]},
         "Ombracolino-0,50-Cru 12-1di3-Bianchi",
         0.5,
         {}},
        {Tipo::Schedina,
         {colonne[3], colonne[4], colonne[5]},
         "Ombracolino-143,00-Cru 12-2di3-Bianchi",
         143,
         {}},
        {Tipo::Schedina, {colonne[6], colonne[7]}, "Ombracolino-5,50-Cru 12-3di3-Bianchi", 5.5, {}},
        riepilogo,
    };
    EXPECT_EQ(piano.pezzi, attesi);

    // The double play doubles every slip; the summary shows the system's cost as it is.
    cruciverba.setGiocataImporto(2);
    const PianoSchedine doppio = pianificaSchedineCruciverba(cruciverba, richiesta(0, 3), 1);
    ASSERT_EQ(doppio.pezzi.size(), 4u);
    EXPECT_EQ(doppio.pezzi[1].prezzo, 286.0);
    EXPECT_EQ(doppio.pezzi[1].descrizione, "Ombracolino-286,00-Cru 12-2di3-Bianchi");
    // The cost already includes the double play: twice 364,00.
    EXPECT_EQ(doppio.pezzi[3].testo, Riepilogo.arg(QStringLiteral("728,00")));
}

TEST_F(SchedineCruciverba, ColumnsSplitIntoSlipsOfTheSlipTypesSizeKeptWithinOneAndFive)
{
    struct Caso
    {
        int figura; // 2: 11 rows, 3: 10 rows, 4: 8 rows
        int32_t perSchedina;
        std::vector<int> misure;
    };
    // The expected sizes avoid a last slip with a single column by taking one from the slip
    // before: 11 rows at 5 give 5, 4, 2 and not 5, 5, 1, and 10 rows at 3 give 3, 3, 2, 2. At 2 a
    // slip the exchange would only move the single column, so 11 rows do end with 1.
    const Caso casi[] = {
        {2, 5, {5, 4, 2}},
        {3, 5, {5, 5}},
        {3, 3, {3, 3, 2, 2}},
        {2, 2, {2, 2, 2, 2, 2, 1}},
        {4, 1, {1, 1, 1, 1, 1, 1, 1, 1}},
        // A stored record out of range: the slip table holds 5 columns, a slip at least one.
        {4, 9, {5, 3}},
        {4, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Caso &caso : casi) {
        const std::vector<Colonna> sviluppate = figura(caso.figura);
        const PianoSchedine piano =
            pianificaSchedineCruciverba(cruciverba, richiesta(0, caso.perSchedina), 1);
        ASSERT_TRUE(piano.letto);
        EXPECT_EQ(misure(piano), caso.misure) << caso.figura << " at " << caso.perSchedina;
        // Every column on one slip only, in development order.
        std::vector<Colonna> stampate;
        for (const PezzoSchedine &p : piano.pezzi)
            stampate.insert(stampate.end(), p.colonne.begin(), p.colonne.end());
        EXPECT_EQ(stampate, sviluppate) << caso.figura << " at " << caso.perSchedina;
        const auto schedine = caso.misure.size();
        // The last slip is found through the expected count, because a summary piece follows it in
        // the plan. Both places of %1 get the same number, as in "-3di3-".
        EXPECT_TRUE(piano.pezzi[schedine - 1].descrizione.contains(QStringLiteral("-%1di%1-").arg(schedine)));
    }
}

TEST_F(SchedineCruciverba, TheChoiceDecidesSlipsStyleAndSummaryCoupons)
{
    struct Caso
    {
        const char *nome;
        RichiestaSchedine richiesta;
        int32_t tipoSchedina;
        int32_t senzaRiepilogo; // gCedolaRiepilogativa
        std::vector<int32_t> schedine;
        int32_t riepiloghi;
    };
    RichiestaSchedine banco = richiesta(0);
    banco.stileBanco = true;
    // A number in the list beyond the last slip, such as 40, is ignored. The setting that leaves
    // out the summary only acts when all slips are printed: two coupons asked for by number still
    // come out. A list, or a slip type other than 1, brings no summary.
    const Caso casi[] = {
        {"every slip", richiesta(0), 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 1},
        {"the summary left out by the settings", richiesta(0), 1, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"a list", richiesta(-1, 1, {2, 5, 6, 40}), 1, 0, {2, 5, 6}, 0},
        {"an empty list", richiesta(-1), 1, 0, {}, 0},
        {"three coupons", richiesta(3, 1, {2}), 1, 0, {}, 3},
        {"coupons with the setting", richiesta(2), 1, 1, {}, 2},
        {"another slip type", richiesta(0), 2, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"bank style", banco, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 1},
    };
    for (const Caso &caso : casi) {
        gCedolaRiepilogativa = caso.senzaRiepilogo;
        const PianoSchedine piano =
            pianificaSchedineCruciverba(cruciverba, caso.richiesta, caso.tipoSchedina);
        ASSERT_TRUE(piano.letto) << caso.nome;
        std::vector<int32_t> schedine;
        int32_t riepiloghi = 0;
        for (const PezzoSchedine &p : piano.pezzi) {
            if (p.tipo == Tipo::Testo) {
                // Coupons are counted by their copies, since one piece may stand for several.
                riepiloghi += p.copie;
                // The shared text is written for 3 slips; with one column on each, the 8 rows make
                // 8.
                EXPECT_EQ(p.testo, Riepilogo.arg("364,00").replace("schedine: 3", "schedine: 8"))
                    << caso.nome;
                continue;
            }
            EXPECT_EQ(p.tipo, caso.richiesta.stileBanco ? Tipo::SchedinaBanco : Tipo::Schedina) << caso.nome;
            // Takes the slip's number out of its description: the fourth part between dashes is
            // for example "2di8", and the text before "di" is 2.
            schedine.push_back(p.descrizione.section(u'-', 3, 3).section(QStringLiteral("di"), 0, 0).toInt());
            // With one column a slip, slip n must carry row n.
            EXPECT_EQ(p.colonne, std::vector<Colonna>{colonne[std::size_t(schedine.back() - 1)]})
                << caso.nome;
        }
        EXPECT_EQ(schedine, caso.schedine) << caso.nome;
        EXPECT_EQ(riepiloghi, caso.riepiloghi) << caso.nome;
        EXPECT_LE(piano.pezzi.size(), schedine.size() + 1) << "one piece carries the copies: " << caso.nome;
    }
}

TEST_F(SchedineCruciverba, ATemporaryFileOfAnotherLengthThanTheDevelopmentsPrintsNothing)
{
    // A 10 by 10 grid with diagonals: rows by a matrix of 2 columns, columns and diagonals
    // integral: 10 x 2 + 10 + 2 records.
    cruciverba.setFigura(1);
    cruciverba.setNumeriVerticale(10);
    cruciverba.setNumeriOrizzontale(10);
    cruciverba.setDiagonali(1);
    // Only the rows go through 2 columns; columns and diagonals have one each, so the length
    // expected is 32 records.
    for (int k = 1; k <= 3; ++k) {
        cruciverba.setMatriceColonne(k, k == 1 ? 2 : 1);
        cruciverba.setMatriceTipoGiocata(k, 10);
    }
    std::vector<Colonna> sviluppate;
    for (int i = 0; i < 32; ++i)
        sviluppate.push_back(numeriDa(i + 1, 10));
    const QByteArray dati = recordDi(sviluppate);
    scrivi(cruciverba.TempFile(), dati);
    // Makes sure that the full file is accepted, so that the refusals below can only come from its
    // length.
    ASSERT_EQ(misure(pianificaSchedineCruciverba(cruciverba, richiesta(0), 1)).size(), 32u);

    // Tries each length in bytes from an empty file to one whole record too many, so cuts in the
    // middle of a record are covered as well.
    for (qsizetype lunghezza = 0; lunghezza <= dati.size() + 4; ++lunghezza) {
        if (lunghezza == dati.size())
            continue;
        // The extra record gives left() something to take when the length is past the real data.
        scrivi(cruciverba.TempFile(), (dati + record(7)).left(lunghezza));
        const PianoSchedine piano = pianificaSchedineCruciverba(cruciverba, richiesta(0), 1);
        EXPECT_FALSE(piano.letto) << lunghezza;
        EXPECT_TRUE(piano.pezzi.empty()) << lunghezza;
    }
    QFile::remove(cruciverba.TempFile());
    EXPECT_FALSE(pianificaSchedineCruciverba(cruciverba, richiesta(0), 1).letto);

    // Any bytes of the right length: every column masked to its numbers, every slip planned.
    QRandomGenerator casuale(27);
    // The generator has a fixed seed, so a failure can be repeated. The same byte may be hit more
    // than once.
    for (int prova = 0; prova < 200; ++prova) {
        QByteArray guasto = dati;
        for (int b = 0; b < 6; ++b)
            guasto[casuale.bounded(int(guasto.size()))] = char(casuale.bounded(256));
        scrivi(cruciverba.TempFile(), guasto);
        const PianoSchedine piano = pianificaSchedineCruciverba(cruciverba, richiesta(0, 5), 1);
        ASSERT_TRUE(piano.letto);
        // 32 columns at 5 a slip need 7 slips, and the summary is the eighth piece.
        ASSERT_EQ(piano.pezzi.size(), 8u);
        for (const PezzoSchedine &p : piano.pezzi) {
            for (Colonna c : p.colonne) {
                // A damaged byte may set bits that belong to no number; none of them may reach a
                // slip.
                EXPECT_EQ(c & ~mascheraNumeri, 0u);
            }
        }
    }
}

// The job as the menu runs it: the slip type's record through the dialog, then the slip layer.
class LavoroCruciverba : public SchedineCruciverba
{
protected:
    LavoroCruciverba()
    {
        schedinaPrimoAvvio();
        // Comes after schedinaPrimoAvvio so that this value stands; the tests tell the dialog's
        // change to 2 from this 1.
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        // Neither this nor the value below changes the expected prices, which stay those of a
        // single play.
        cruciverba.setGiocataVolte(2);
        cruciverba.setNumerone(7);
    }

    PrompterScriptatoInstallato p;
    DialogoScriptato dialogo;
    UscitaRegistrata uscita;
    AvanzamentoMuto avanzamento;
};

TEST_F(LavoroCruciverba, ConfirmedTheRecordIsKeptAndTheChosenSlipsPrinted)
{
    // The dialog raises the columns to 2 a slip, so 8 rows make 4 slips, of which 1, 3 and 4 are
    // printed. Slip 3 starts with row 5, of 13 numbers, and slip 4 with row 7, of 11, hence 143,00
    // and 5,50.
    dialogo.operazione = -1;
    dialogo.pagine = QStringLiteral("1,3-4");
    dialogo.modifica = [](ImpostazioniVPSK &r) {
        r.ColonnePerSchedina = 2;
        r.MargineAlto = 1500;
    };
    StampaSchedineCruciverba(cruciverba, dialogo, uscita, avanzamento);
    EXPECT_EQ(dialogo.chiamate, 1);
    EXPECT_EQ(dialogo.numeroSchedina, 1);
    EXPECT_EQ(dialogo.tipoShow, 0) << "slips, not systems, are listed";
    // The dialog receives the record as it was before the change; the global takes the new one
    // only on confirmation.
    EXPECT_EQ(dialogo.recordRicevuto.ColonnePerSchedina, 1);
    EXPECT_EQ(gImpostazioniSK[1].ColonnePerSchedina, 2);
    EXPECT_EQ(gImpostazioniSK[1].MargineAlto, 1500);
    EXPECT_EQ(uscita.nomeLavoro, "Cru 12     Lungo");
    EXPECT_EQ(uscita.chiusure, 1);
    ASSERT_EQ(uscita.testi.size(), 3);
    const QString tutte = uscita.pagine.join(QString());
    for (const char *attesa :
         {"Ombracolino-0,50-Cru 12-1di4-Bianchi", "Ombracolino-143,00-Cru 12-3di4-Bianchi",
          "Ombracolino-5,50-Cru 12-4di4-Bianchi"})
        EXPECT_TRUE(tutte.contains(QLatin1String(attesa))) << attesa;
    EXPECT_FALSE(tutte.contains(QLatin1String("RIEPILOGO")));
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

TEST_F(LavoroCruciverba, CouponCopiesPrintTheSummaryThatManyTimes)
{
    dialogo.operazione = 3;
    StampaSchedineCruciverba(cruciverba, dialogo, uscita, avanzamento);
    // No slip is printed, yet each coupon still gives the 8 slips of the whole system.
    ASSERT_EQ(uscita.testi.size(), 3);
    for (const QStringList &pagina : uscita.testi)
        EXPECT_TRUE(pagina.join(u'\n').contains(QStringLiteral("Numero schedine: 8")))
            << pagina.join(u'|').toStdString();
}

TEST_F(LavoroCruciverba, AnnullaOrAnUnreadableFileChangeNothingAndPrintNothing)
{
    dialogo.conferma = false;
    // The dialog's change is made on its own record and must be lost when the user cancels.
    dialogo.modifica = [](ImpostazioniVPSK &r) { r.ColonnePerSchedina = 2; };
    StampaSchedineCruciverba(cruciverba, dialogo, uscita, avanzamento);
    EXPECT_EQ(gImpostazioniSK[1].ColonnePerSchedina, 1);
    EXPECT_EQ(uscita.aperture, 0);
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());

    // Confirmed over a temporary file one record short: told, nothing printed.
    dialogo.conferma = true;
    // Drops the last record of 4 bytes, leaving 7 of the 8 rows.
    scrivi(cruciverba.TempFile(), recordDi(colonne).chopped(4));
    StampaSchedineCruciverba(cruciverba, dialogo, uscita, avanzamento);
    // The file is checked before the output is opened, so no empty job is started.
    EXPECT_EQ(uscita.aperture, 0);
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Impossibile stampare le schedine!"});
    EXPECT_EQ(p.prompter.domande().last().titolo, "Errore!");
    EXPECT_EQ(p.prompter.domande().last().icona, int(Prompter::Critico));
}
