/*
 * Checks the wording of the crossword's reports and coupons as plain strings, with no document
 * involved. Each test fills a CruciverbaProva, calls the text functions on it and compares the
 * result down to spaces and line breaks, since the printed layout depends on them. Currency
 * format, draw and other settings come from global data rather than from the arguments. The
 * fixture therefore prepares them before each test, and two of the tests change them on purpose.
 */
#include "CruciverbaProva.h"

#include "core/mkzFunzioniGeneriche.h"
#include "print/shopreports/TestiCruciverba.h"
#include "support/StampaQt.h"

#include <gtest/gtest.h>

namespace {

class TestiCruciverba : public ::testing::Test
{
protected:
    // Runs before every test, so the amounts and draw texts expected below start from the same
    // settings whatever order the tests run in.
    void SetUp() override { impostazioniProva(); }
};

// The grid of the worked example: 10 x 10 with diagonals, columns through a matrix.
CruciverbaProva esempio()
{
    CruciverbaProva c = CruciverbaProva::griglia(10, 10);
    c.diagonali = 1;
    // Index 1 is the horizontal systems, index 2 the vertical ones. An id of 0 prints them as
    // INTEGRALI; another value prints the guarantee from the arrays at the same index.
    c.id = {0, 0, 35, 0};
    c.garanziaNumero[2] = 1;
    c.garanzia[2] = 9;
    c.estratti[2] = 10;
    c.numerone = 7;
    return c;
}

} // namespace

TEST_F(TestiCruciverba, SubSystemLines)
{
    EXPECT_EQ(SottosistemiProspetto(esempio()),
              "10 sistemi ORIZZONTALI di 10 numeri INTEGRALI in decine\n"
              "10 sistemi VERTICALI di 10 numeri garanzia 1 nove con 10 esatti in decine\n"
              "2 sistemi DIAGONALI di 10 numeri INTEGRALI in decine\r\nNUMERONE : 7");

    // With fissa set, the line of the fixed number, taken from numeri[1][1], stands in place of
    // the diagonal line, although diagonali is still 1. section(.., 2) skips the horizontal and
    // vertical lines.
    CruciverbaProva fissa = esempio();
    fissa.fissa = 1;
    fissa.numeri[1][1] = 17;
    fissa.numerone = 0;
    EXPECT_EQ(SottosistemiProspetto(fissa).section(QLatin1Char('\n'), 2),
              "IN TUTTI I SISTEMI E' NECESSARIA L'USCITO DEL NUMERO FISSO: 17\r\nNUMERONE : 0");

    // In 12 x 10 there are 10 rows of 12 numbers and 12 columns of 10. The grid is not square, so
    // neither the diagonals nor the fixed number get a line, though both are set. tipoGiocata[2]
    // changes the vertical systems alone to dodicine.
    CruciverbaProva rettangolo = CruciverbaProva::griglia(12, 10);
    rettangolo.diagonali = 1;
    rettangolo.fissa = 1;
    rettangolo.id = {0, 4, 0, 0};
    rettangolo.garanziaNumero[1] = 1;
    rettangolo.garanzia[1] = 8;
    rettangolo.estratti[1] = 10;
    rettangolo.tipoGiocata[2] = 12;
    EXPECT_EQ(RigheSottosistemi(rettangolo, QStringLiteral(" / ")),
              "10 sistemi ORIZZONTALI di 12 numeri garanzia 1 otto con 10 esatti in decine / "
              "12 sistemi VERTICALI di 10 numeri INTEGRALI in dodicine");
}

TEST_F(TestiCruciverba, TitlesWithWinningAndSubscriptionLines)
{
    CruciverbaProva c = CruciverbaProva::griglia(12, 10);
    EXPECT_EQ(TitoloProspettoCruciverba(c),
              "CRUCIVERBA 12 X 10 di 20 NUMERI\nVinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti");
    // An importo of 2 adds the second list of winning scores, and the closing "e" moves from
    // before the 7 to that list.
    c.importo = 2;
    c.volte = 1;
    EXPECT_EQ(TitoloCedolaCruciverba(c),
              "CRUCIVERBA Corvalindo 12 X 10 di 20 NUMERI\n"
              "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8, 7 e anche con 0+, 0, 1+, 1, 2+, 3+, 2 e 3\n"
              "Abbonamento per le 2 prossime estrazioni");
    // volte is a code, not a number of draws: 1 stands for 2 draws and 5 for 7. Codes outside the
    // known ones give no line at all, not even a line break.
    for (const int volte : {-1, 0, 8, 1000})
        EXPECT_EQ(AbbonamentoCruciverba(volte), QString()) << volte;
    EXPECT_EQ(AbbonamentoCruciverba(5), "\nAbbonamento per le 7 prossime estrazioni");

    const std::pair<int, const char *> figure[] = {
        {2, "EURO MAGICO"}, {3, "PALLOTTOLIERE MAGICO"}, {4, "PALLOTTOLIERE MAGICO"}};
    for (const auto &[figura, nome] : figure) {
        CruciverbaProva f = CruciverbaProva::disegno(figura);
        f.inFigura = 18;
        EXPECT_EQ(TitoloProspettoFigura(f).section(QLatin1Char('\n'), 0, 0),
                  QString::fromLatin1(nome) + " di 18 NUMERI");
        EXPECT_EQ(TitoloCedolaFigura(f).section(QLatin1Char('\n'), 0, 0),
                  QString::fromLatin1(nome) + " Corvalindo di 18 NUMERI");
    }
}

TEST_F(TestiCruciverba, CostsAndShares)
{
    CruciverbaProva c;
    c.costoSistema = 1234.5f;
    c.costoQuota = 2.5f;
    EXPECT_EQ(CostoSistemaProspetto(c), "COSTO SISTEMA 1.234,50 €");
    // The plural starts at 2; both 0 and 1 take the singular.
    const std::pair<int, const char *> quote[] = {
        {0, "0 QUOTA da 2,50 €"}, {1, "1 QUOTA da 2,50 €"}, {2, "2 QUOTE da 2,50 €"}};
    for (const auto &[n, atteso] : quote) {
        c.quote = n;
        EXPECT_EQ(QuoteProspetto(c), QString::fromUtf8(atteso));
    }
    // With no decimals the amount is rounded, 1234.4 to 1.234, and the comma goes too.
    gValutaDecimali = 0;
    EXPECT_EQ(ImportoCruciverba(1234.4), "1.234 €");
}

TEST_F(TestiCruciverba, FigureRowsWithFixedNumber)
{
    CruciverbaProva f = CruciverbaProva::disegno(2);
    f.numerone = 0;
    // The fixed number 5 is passed in any case but printed only when fissa is set. The coupon's
    // row has no NUMERONE, which is part of the text from QuotaCedolaFigura.
    EXPECT_EQ(RigheProspettoFigura(f, 11, 5), "11 SISTEMI INTEGRALI IN ORIZZONTALE\nNUMERONE : 0");
    EXPECT_EQ(RigheCedolaFigura(f, 11, 5), "11 Sistemi INTEGRALI in ORIZZONTALE");
    f.fissa = 1;
    f.numerone = 9;
    EXPECT_EQ(RigheProspettoFigura(f, 11, 5),
              "11 SISTEMI INTEGRALI IN ORIZZONTALE\nNUMERO FISSO : 5\nNUMERONE : 9");
    EXPECT_EQ(RigheCedolaFigura(f, 11, 5), "11 Sistemi INTEGRALI in ORIZZONTALE - Numero Fisso:5");
}

TEST_F(TestiCruciverba, GridCouponTextInItsOrder)
{
    CruciverbaProva c = esempio();
    c.quote = 3;
    c.costoSistema = 60;
    c.costoQuota = 20;
    c.nome = QStringLiteral("Estate");
    // The second argument is the coupon's number and appears in "Cedola 2 di 3" only. "Quota 1/3"
    // is the fraction each share stands for, the same on all three coupons, and 60 / 3 gives the
    // 20,00.
    EXPECT_EQ(TestoCedolaCruciverba(c, 2),
              "Concorso 148 di sabato 12 dicembre 2026\n\n"
              "10 sistemi ORIZZONTALI di 10 numeri INTEGRALI in decine\n\n"
              "10 sistemi VERTICALI di 10 numeri garanzia 1 nove con 10 esatti in decine\n\n"
              "2 sistemi DIAGONALI di 10 numeri INTEGRALI in decine\n\n"
              "Nome Sistema: Estate - Cedola 2 di 3\n\n"
              "COSTO SISTEMA: 60,00 €\n\n"
              "Quota 1/3 - 20,00 €\n\n"
              "\nNUMERONE : 7");
    // A date that cannot be read is printed as it was entered, and an empty number leaves its two
    // surrounding spaces.
    gDati.setConcorsoNumero(QString());
    gDati.setConcorsoData(QStringLiteral("non una data"));
    EXPECT_TRUE(TestoCedolaCruciverba(c, 2).startsWith("Concorso  di non una data\n\n"));
}

// Each association on both coupons, with the empty lines after it; out of range prints none.
TEST_F(TestiCruciverba, AssociationsOnBothCoupons)
{
    struct Caso
    {
        int zodiaco, umore, mercante;
        const char *griglia;
        const char *figura;
    };
    // The zodiac's dates are printed on the grid coupon but not on the figure's. Values out of
    // range look like 0 on the grid coupon; on the figure's they leave one line break after
    // NUMERONE, where 0 leaves three.
    const Caso casi[] = {
        {0, 0, 0, "\nNUMERONE : 0", "Quota 1/1 - 0,00 €\nNUMERONE : 0\n\n\n"},
        {1, 0, 0, "Sistema ZODIACO: ACQUARIO\n21 Gennaio - 19 Febbraio\nNUMERONE : 0",
         "Quota 1/1 - 0,00 €\nNUMERONE : 0\nSistema ZODIACO: ACQUARIO\n\n"},
        {0, 2, 0, "Sistema UMORE: %U\n\nNUMERONE : 0",
         "Quota 1/1 - 0,00 €\nNUMERONE : 0\nSistema UMORE: %U\n\n"},
        {0, 0, 3, "Sistema IMMAGINI della FORTUNA: %M\n\nNUMERONE : 0",
         "Quota 1/1 - 0,00 €\nNUMERONE : 0\nImmagini della FORTUNA: %M\n\n"},
        {13, 0, 0, "\nNUMERONE : 0", "Quota 1/1 - 0,00 €\nNUMERONE : 0\n"},
        {0, 10, 0, "\nNUMERONE : 0", "Quota 1/1 - 0,00 €\nNUMERONE : 0\n"},
        {0, 0, 41, "\nNUMERONE : 0", "Quota 1/1 - 0,00 €\nNUMERONE : 0\n"},
    };
    // The names are looked up, not written into the table, where %U and %M mark their places. They
    // must not be empty, or the cases would no longer show that a name is printed.
    const QString umore = mkzNomeUmore(2).toUpper();
    const QString mercante = mkzNomeMercante(3).toUpper();
    ASSERT_FALSE(umore.isEmpty());
    ASSERT_FALSE(mercante.isEmpty());
    const auto atteso = [&umore, &mercante](const char *testo) {
        return QString::fromUtf8(testo)
            .replace(QLatin1String("%U"), umore)
            .replace(QLatin1String("%M"), mercante);
    };
    for (const Caso &k : casi) {
        CruciverbaProva g = CruciverbaProva::griglia(10, 10);
        g.zodiaco = k.zodiaco;
        g.umore = k.umore;
        g.mercante = k.mercante;
        EXPECT_TRUE(TestoCedolaCruciverba(g, 1).endsWith(atteso(k.griglia)))
            << TestoCedolaCruciverba(g, 1).toStdString();
        CruciverbaProva f = CruciverbaProva::disegno(3);
        f.zodiaco = k.zodiaco;
        f.umore = k.umore;
        f.mercante = k.mercante;
        EXPECT_EQ(QuotaCedolaFigura(f), atteso(k.figura));
    }
}
