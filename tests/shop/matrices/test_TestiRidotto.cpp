/*
 * Checks the texts, prices and print plans made for a reduced system, the amounts typed for
 * shares, and how plain numbers are written. Two fixtures build on each other: the first fills the
 * global currency, column price and shop data, the second adds a temporary library with one small
 * matrix, a filled-in document and a view on that matrix. The last test runs the longest path: the
 * system is developed into the document's temporary file and the print plans are read back from
 * there, so development has to come first.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "shop/matrices/QuoteRidotto.h"
#include "shop/matrices/SchedineRidotto.h"
#include "shop/matrices/SviluppoRidotto.h"
#include "shop/matrices/TestiRidotto.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QTemporaryDir>

#include <bit>

namespace {

// The code under test takes these settings from globals. The constructor sets them again before
// each test built on it, so a test may change the column price or the decimals without the next
// such test seeing it. The empty entry and the leading blanks in the shop data show that the
// coupon leaves out the one and trims the others.
class Valuta : public testing::Test
{
protected:
    Valuta()
    {
        gValuta = QStringLiteral("Euro");
        gValutaAbbreviata = QStringLiteral("€");
        gValutaDecimali = 2;
        gCostoColonna = 1;
        gDatiPersonali = {QString(), QStringLiteral("  Ricevitoria Bianchi"), QStringLiteral("Via Roma 1"),
                          QStringLiteral(" Tel. 0123")};
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
    }
};

} // namespace

TEST(TestiRidotto, TheCountsLineSpeaksOfOneOrMany)
{
    EXPECT_EQ(TestiRidotto::rigaConteggi(0, 0), "0 Numeri - 0 Fisse");
    EXPECT_EQ(TestiRidotto::rigaConteggi(1, 1), "1 Numero - 1 Fissa");
    EXPECT_EQ(TestiRidotto::rigaConteggi(12, 2), "12 Numeri - 2 Fisse");
}

TEST_F(Valuta, AMatrixCostsItsSingleColumnsAtTheColumnPrice)
{
    gCostoColonna = 0.5f;
    EXPECT_EQ(TestiRidotto::costoMatrice(30, 10, false), 15.0f);
    EXPECT_EQ(TestiRidotto::costoMatrice(30, 10, true), 30.0f);
    // A column of more than ten numbers is paid as the ten-number columns it contains: 12 numbers
    // hold 66 of them, so 3 x 66 x 0.50 = 99. 14 numbers hold 1001, so 2 x 1001 x 0.50 = 1001, and
    // the double play makes it 2002.
    EXPECT_EQ(TestiRidotto::costoMatrice(3, 12, false), 99.0f);
    EXPECT_EQ(TestiRidotto::costoMatrice(2, 14, true), 2002.0f);
    EXPECT_EQ(TestiRidotto::testoPrezzo(1234.5), "1.234,50 €");
}

TEST_F(Valuta, SharesFollowTheirTwoBoxes)
{
    struct Quote
    {
        const char *testo;
        int32_t quote;
    };
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. The comma is no decimal sign
    // here: "4,9" is read up to the 4, while 4.9 would have rounded to 5. Negative, empty or
    // unreadable text gives 0.
    for (const Quote &q : {Quote{"3", 3}, Quote{" 7", 7}, Quote{"2.5", 2}, Quote{"3.5", 4}, Quote{"abc", 0},
                           Quote{"-2", 0}, Quote{"", 0}, Quote{"4,9", 4}})
        EXPECT_EQ(QuoteRidotto::quoteDaTesto(q.testo), q.quote) << q.testo;

    EXPECT_EQ(QuoteRidotto::costoQuota(10, 3), 3.33f);
    EXPECT_EQ(QuoteRidotto::costoQuota(10, 4), 2.5f);
    // 0.125 has an exact binary form, so this is a true half at two decimals and not a value
    // slightly off it.
    EXPECT_EQ(QuoteRidotto::costoQuota(0.125f, 1), 0.12f) << "halves to even";
    EXPECT_EQ(QuoteRidotto::costoQuota(10, 0), 0.0f);
    // The rounding follows the decimals of the currency: with none, 10 / 4 = 2.5 goes to the even
    // 2.
    gValutaDecimali = 0;
    EXPECT_EQ(QuoteRidotto::costoQuota(10, 4), 2.0f);

    struct Costo
    {
        const char *testo;
        float costo;
    };
    // Unlike the share count, a price takes the comma as well as the point, needs no digit before
    // it, and ignores what follows the number, such as the currency sign.
    for (const Costo &c : {Costo{"2,5", 2.5f}, Costo{",5", 0.5f}, Costo{".25", 0.25f}, Costo{"7.5 €", 7.5f},
                           Costo{"x", 0.0f}, Costo{"", 0.0f}})
        EXPECT_EQ(QuoteRidotto::costoQuotaDaTesto(c.testo), c.costo) << c.testo;
}

TEST(QuoteRidotto, ThePlainNumberFormatIsTheShortestTextThatReadsBack)
{
    struct Caso
    {
        float valore;
        const char *testo;
    };
    const Caso casi[] = {{7.5f, "7.5"},
                         {0.5f, ".5"},
                         {-0.25f, "-.25"},
                         {3.33f, "3.33"},
                         {12.0f, "12"},
                         {0.0f, "0"},
                         {0.1f, ".1"},
                         {1e-5f, "1E-05"},
                         {1234567.0f, "1234567"},
                         {12345678.0f, "1.234568E+07"}};
    for (const Caso &c : casi) {
        EXPECT_EQ(QuoteRidotto::numeroSemplice(c.valore), c.testo) << c.testo;
        // Texts with an exponent are not read back: 1.234568E+07 keeps seven digits and means
        // 12345680, no longer the 12345678 it came from.
        if (std::string(c.testo).find('E') == std::string::npos) {
            EXPECT_EQ(QuoteRidotto::costoQuotaDaTesto(QuoteRidotto::numeroSemplice(c.valore)), c.valore)
                << c.testo;
        }
    }
}

namespace {

// A reduced system developed on a conditioned matrix with one fixed number.
class Ridotto : public Valuta
{
protected:
    // The record counts the numbers without the fixed one: columns of 9, 9 exact, guarantee 8,
    // over 12 numbers. The fixed number 15, marked by a forecast of 2, adds one to each, hence the
    // request for 13 numbers with 1 fixed and the guarantee of 9 with 10 exact.
    Ridotto()
    {
        scriviIndiceProva(cartella.path(), MatriceDistribuita,
                          {recordProva(1, 9, 9, 8, 1, 12, 2, "DA 1 A 2", 3)});
        scriviMatriceProva(
            cartella.path(), MatriceDistribuita, 1,
            {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8, 9, 10, 11}});
        for (int n = 1; n <= 12; ++n)
            sistema.setPronostico(n, 1);
        sistema.setPronostico(15, 2);
        sistema.setCondizionati(3, 1);
        sistema.setCondizionati(11, 1);
        // The index must be on disk before Init reads it, and SettaNumeri must follow Init, which
        // clears the request.
        matrici.Init(cartella.path(), 10, 14, 20, 10, 3, 3);
        matrici.SettaNumeri(13, 1);
        sistema.setTempRiga(1);
        sistema.setNomeSistema(QStringLiteral("Ricevitoria12"));
        sistema.setQuote(2);
        sistema.setCostoQuota(1.5f);
        sistema.setCostoSistema(3);
    }

    QTemporaryDir cartella;
    clsSistemaRid sistema;
    clsMatrici matrici;
};

} // namespace

TEST_F(Ridotto, TheListAndTheSummaryDescribeTheChosenMatrix)
{
    EXPECT_EQ(TestiRidotto::cellaGaranzia(matrici, 1), "1 Nove con 10 Numeri");
    EXPECT_EQ(TestiRidotto::cellaCondizionati(matrici, 1), "2");
    EXPECT_EQ(TestiRidotto::cellaSviluppo(matrici, 1), "Decine");
    EXPECT_EQ(TestiRidotto::riepilogoNumeri(matrici, 1), "Ridotto di 13 numeri  con 1 FISSA");
    EXPECT_EQ(TestiRidotto::riepilogoCondizione(sistema, matrici),
              "CONDIZIONE: DA 1 A 2 punti sui numeri 3 11");
    EXPECT_EQ(TestiRidotto::riepilogoGaranzia(matrici, 1), "GARANZIA 1 Nove con 10 numeri esatti");
    EXPECT_EQ(TestiRidotto::riepilogoSviluppo(matrici, 1), "SVILUPPO in Decine");
    EXPECT_EQ(TestiRidotto::riepilogoSchedine(matrici, 1, 1), "SCHEDINE: 3");
    // With two columns to a slip, 3 columns fill one slip and start a second.
    EXPECT_EQ(TestiRidotto::riepilogoSchedine(matrici, 1, 2), "SCHEDINE: 2");
    EXPECT_EQ(TestiRidotto::riepilogoCosto(sistema), "Costo sistema: 3,00 €");

    // The same ID, now without a condition or fixed numbers. The document still marks 3 and 11 as
    // conditioned, so the empty condition text below is decided by the matrix.
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12)});
    matrici.Init(cartella.path(), 10, 14, 20, 10, 3, 3);
    matrici.SettaNumeri(12, 0);
    EXPECT_EQ(TestiRidotto::riepilogoNumeri(matrici, 1), "Ridotto di 12 numeri ");
    EXPECT_EQ(TestiRidotto::riepilogoCondizione(sistema, matrici), "");
    EXPECT_EQ(TestiRidotto::cellaCondizionati(matrici, 1), "");
}

TEST_F(Ridotto, SlipAndCouponTextsCarryTheSystemAndTheShop)
{
    EXPECT_EQ(TestiRidotto::descrizioneSchedina(2, "Rid12", 3, 15), "Ombracolino-2,00-Rid12-3di15-Bianchi");
    // The name is cut to ten characters and then trimmed: "Sistema" and three of the blanks are
    // left, and the blanks go.
    EXPECT_EQ(TestiRidotto::descrizioneSchedina(1, "Sistema    lungo", 1, 1),
              "Ombracolino-1,00-Sistema-1di1-Bianchi");
    EXPECT_EQ(TestiRidotto::titoloCedola("Rid12"), "SISTEMA: Rid12");
    EXPECT_EQ(TestiRidotto::testoCedola(sistema, matrici, 2),
              "Ridotto di 13 numeri in DECINE con 1 FISSA (numero: 15)\n"
              "3 Prossime Estrazioni\n"
              "GARANZIA 1 NOVE con 10 numeri esatti\n"
              "CONDIZIONE: DA 1 A 2 punti sui numeri: 3 11\n"
              "2 QUOTE da 1,50 Euro\n"
              "Ricevitoria Bianchi\nVia Roma 1\nTel. 0123");

    // Without fixed numbers nothing is closed; one share is a QUOTA.
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 3)});
    matrici.Init(cartella.path(), 10, 14, 20, 10, 3, 3);
    matrici.SettaNumeri(12, 0);
    sistema.setQuote(1);
    // The guarantee right after the first line shows that no subscription line was added, and the
    // share right after the guarantee that no condition was.
    EXPECT_EQ(TestiRidotto::testoCedola(sistema, matrici, 0).section('\n', 0, 2),
              "Ridotto di 12 numeri in DECINE\nGARANZIA 1 NOVE con 10 numeri esatti\n1 QUOTA da 1,50 Euro");
    EXPECT_EQ(TestiRidotto::testoCedola(sistema, matrici, 9).section('\n', 1, 1),
              "GARANZIA 1 NOVE con 10 numeri esatti")
        << "a subscription outside its table counts as none";
}

TEST_F(Ridotto, ASlipJobPrintsTheChosenSlipsAndCoupons)
{
    // Success is an empty text. The three values come back in the plan as vinciCon, volte and
    // numerone.
    ASSERT_EQ(SviluppaRidotto(sistema, matrici, {2, 1, 4}), "");
    const auto numeri = [](const SchedinaRidotto &s) { return s.numero; };
    const auto elenco = [](int32_t i) { return i == 1 || i == 3; };

    // The fourth argument decides what is printed: 0 gives the slips and one coupon, -1 the slips
    // alone, 3 three coupons and no slips. An empty filter lets all slips through.
    const PianoSchedineRidotto tutte = PianificaSchedineRidotto(sistema, matrici, 1, 0, {});
    ASSERT_TRUE(tutte.letto);
    ASSERT_EQ(tutte.schedine.size(), 3u);
    EXPECT_EQ(numeri(tutte.schedine[2]), 3);
    EXPECT_EQ(tutte.schedine[0].colonne.size(), 1u);
    EXPECT_EQ(tutte.schedine[0].prezzo, 2.0) << "a double play costs twice the column";
    EXPECT_EQ(tutte.schedine[1].descrizione, "Ombracolino-2,00-Ricevitori-2di3-Bianchi");
    EXPECT_EQ(tutte.copieCedola, 1);
    EXPECT_EQ(tutte.titoloCedola, "SISTEMA: Ricevitoria12");
    // The coupon carries the price of one share, 1.50, and not the 3.00 of the whole system.
    EXPECT_EQ(tutte.prezzoCedola, 1.5);
    EXPECT_EQ(tutte.vinciCon, 2);
    EXPECT_EQ(tutte.volte, 1);
    EXPECT_EQ(tutte.numerone, 4);
    // Each word holds ten numbers, the lowest bit first: 0x03FF is 1 to 10, and 0x0013 has bits 0,
    // 1 and 4 set, which are 11, 12 and the fixed 15.
    EXPECT_EQ(tutte.pronostico, colonnaDaParole(0x03FF, 0x0013));

    const PianoSchedineRidotto scelte = PianificaSchedineRidotto(sistema, matrici, 1, -1, elenco);
    ASSERT_EQ(scelte.schedine.size(), 2u);
    // A chosen slip keeps its number from the full job, so the second one here is still number 3.
    EXPECT_EQ(numeri(scelte.schedine[1]), 3);
    EXPECT_EQ(scelte.copieCedola, 0);

    const PianoSchedineRidotto cedole = PianificaSchedineRidotto(sistema, matrici, 1, 3, elenco);
    EXPECT_TRUE(cedole.schedine.empty());
    EXPECT_EQ(cedole.copieCedola, 3);

    const PianoSchedineRidotto due = PianificaSchedineRidotto(sistema, matrici, 2, 0, {});
    ASSERT_EQ(due.schedine.size(), 2u);
    EXPECT_EQ(due.schedine[0].colonne.size(), 2u);

    // The plan needs the developed columns from this file. letto tells a failed read from a plan
    // that has no slips on purpose, like the one for coupons above.
    QFile::remove(sistema.TempFile());
    EXPECT_FALSE(PianificaSchedineRidotto(sistema, matrici, 1, 0, {}).letto);
}
