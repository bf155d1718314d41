/*
 * Checks the functions that turn a system's settings into the phrases of the report, comparing
 * whole strings down to blanks and line ends. Most tests fill a fresh system through its setters,
 * call one text function and compare; the tables of cases vary one group of settings at a time.
 * Amounts also depend on global currency and cost values, which the cost test sets itself before
 * reading any text. Numbers are expected in Italian form, with a dot for thousands and a comma for
 * decimals.
 */
#include "../FileColonneProva.h"

#include "core/Globali.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/sysreport/TestiProspetto.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A developed system: counts as the last development left them, nothing stale.
void sviluppato(clsSistema &s, double integrali, double condizionate, double ridotte, double singole,
                double record)
{
    s.setProspettoColonneIntegrali(integrali);
    s.setProspettoColonneCondizionate(condizionate);
    s.setProspettoColonneRidotte(ridotte);
    s.setProspettoColonneNonAccorpate(singole);
    s.setProspettoColonneAccorpate(record);
    s.setModificatoSviluppo(false);
}

} // namespace

TEST(TestiProspetto, DescriptionFollowsGeneratorDiskFilterGuaranteeMergeAndSubscription)
{
    QTemporaryDir cartella;
    const QString conEstensione = cartella.filePath(QStringLiteral("Sistema prova.Cvc"));
    const QString senzaEstensione = cartella.filePath(QStringLiteral("Filtro"));
    // Both files are really written, each with two columns, so the disk filter cases name files
    // that exist.
    for (const QString &f : {conEstensione, senzaEstensione})
        scriviFileColonne(f, {colonnaProva(1), colonnaProva(2)}, 0);
    struct Caso
    {
        const char *nome;
        std::function<void(clsSistema &)> imposta;
        QString atteso;
        double record = 1234; // column records written, fewer than the single columns when merged
    };
    const QString conti = QStringLiteral("Colonne integrali: 184.756\nColonne condizionate: 1.234");
    // The counts given to the system are the same in all cases except for record, so a line that
    // comes or goes in the expected text is due to the settings of its case or to that field.
    const Caso casi[] = {
        {"twelve numbers in play",
         [](clsSistema &s) {
             for (int n = 1; n <= 12; ++n)
                 s.setPronostico(n, 1);
         },
         QStringLiteral("Pronostico: 12 NUMERI\nGiocata: in DECINE\n") + conti},
        {"generator without discard, reduction asked",
         [](clsSistema &s) {
             // Reduction type 1 is asked for, yet neither a guarantee line nor the reduced count
             // of 56 is expected: a generator with no discard prints neither.
             s.setGeneratoreColonne(500);
             s.setCfgTipoSviluppo(1);
         },
         QStringLiteral("Pronostico: da Generatore\nGiocata: in DECINE\n") + conti},
        {"generator with discard",
         [](clsSistema &s) {
             // The discard of 4 adds "scarto 4" to the first line and brings in the reduced count,
             // although no reduction type is set.
             s.setGeneratoreColonne(500);
             s.setGeneratoreScarto(4);
         },
         QStringLiteral("Pronostico: da Generatore scarto 4\nGiocata: in DECINE\n") + conti +
             QStringLiteral("\nColonne ridotte: 56")},
        {"disk filter", [&](clsSistema &s) { s.setFiltroDaDisco(conEstensione); },
         QStringLiteral("Pronostico: da file <Sistema prova>\nGiocata: in DECINE\n") + conti},
        {"disk filter without extension", [&](clsSistema &s) { s.setFiltroDaDisco(senzaEstensione); },
         QStringLiteral("Pronostico: da file <Filtro>\nGiocata: in DECINE\n") + conti},
        {"reduced to a guarantee",
         [](clsSistema &s) {
             // Only the play size and the reduction type are set. The guarantee text "1 NOVE con
             // 10 numeri esatti" therefore comes from the defaults of a fresh system.
             s.setGiocata(12);
             s.setCfgTipoSviluppo(1);
         },
         QStringLiteral(
             "Pronostico: 0 NUMERI\nGiocata: in DODICINE\nGaranzia: 1 NOVE con 10 numeri esatti\n") +
             conti + QStringLiteral("\nColonne ridotte: 56")},
        {"most representative reduction",
         [](clsSistema &s) {
             // Type 2 replaces the guarantee wording with "RIDOTTO M.R." and shows the discard
             // between columns, 5, in place of a winning class.
             s.setCfgTipoSviluppo(2);
             s.setCfgScartoTraColonne(5);
         },
         QStringLiteral("Pronostico: 0 NUMERI\nGiocata: in DECINE\nGaranzia: RIDOTTO M.R. scarto 5\n") +
             conti + QStringLiteral("\nColonne ridotte: 56")},
        {"merged columns and a subscription of 2 draws", [](clsSistema &s) { s.setGiocataVolte(1); },
         QStringLiteral("Pronostico: 0 NUMERI\nGiocata: in DECINE\n") + conti +
             QStringLiteral("\nColonne accorpate: 9\nAbbonamento per le 2 prossime estrazioni"),
         9},
    };
    for (const Caso &c : casi) {
        clsSistema s;
        c.imposta(s);
        // The counts go in after the case's settings, and the modified flag is cleared last, so no
        // earlier setter can leave the development marked as out of date. With 1234 single columns
        // and 1234 records there is no merged line; the last case has 9 records and prints
        // "Colonne accorpate: 9".
        sviluppato(s, 184756, 1234, 56, 1234, c.record);
        EXPECT_EQ(DescrizioneSistema(s), c.atteso) << c.nome;
    }
}

TEST(TestiProspetto, ContestLineWritesAStoredDateLongAndAnyOtherTextAsStored)
{
    struct Caso
    {
        QString data, attesa;
    };
    // The stored date is read day first: 05/06/2025 is 5 June, a Thursday. The second text is no
    // date and must come through unchanged.
    const Caso casi[] = {{QStringLiteral("05/06/2025"), QStringLiteral("giovedì 5 giugno 2025")},
                         {QStringLiteral("giovedì prossimo"), QStringLiteral("giovedì prossimo")}};
    for (const Caso &c : casi) {
        clsDati dati;
        // The blanks around 42 must be gone in the printed line, which reads "Concorso 42 di".
        dati.setConcorsoNumero(QStringLiteral(" 42 "));
        dati.setConcorsoData(c.data);
        clsSistema s;
        s.setDati(dati);
        EXPECT_TRUE(DescrizioneSistema(s).startsWith(QStringLiteral("Concorso 42 di ") + c.attesa +
                                                     QStringLiteral("\nPronostico: ")))
            << DescrizioneSistema(s).toStdString();
    }
}

TEST(TestiProspetto, CostsCarryTheCurrencyTheSharesAndTheSubscriptionFactor)
{
    // With 2469 single columns at 0.5 each the system costs 1234.50. Split in 4 shares that is
    // 308.625, shown with two decimals as 308,63. The cost 0.5 is exact in a float, so the product
    // carries no error of its own.
    gValutaAbbreviata = QStringLiteral("€");
    gValutaDecimali = 2;
    gCostoColonna = 0.5f;
    struct Caso
    {
        int32_t volte;
        const char *quota;
        double moltiplicatore;
        const char *frase;
    };
    // The stored value is a choice, not a number of draws: 0 means a single draw with no phrase, 1
    // means 2 draws, and 7 means 10.
    const Caso casi[] = {{0, "€ 308,63", 1, ""},
                         {1, "€ 308,63 X 2", 2, "2 prossime estrazioni"},
                         {7, "€ 308,63 X 10", 10, "10 prossime estrazioni"}};
    for (const Caso &c : casi) {
        clsSistema s;
        s.setQuote(4);
        s.setGiocataVolte(c.volte);
        sviluppato(s, 0, 0, 0, 2469, 2469);
        // The total is the same in all three cases. The subscription shows as "X 2" or "X 10"
        // after the share and is not multiplied into either amount.
        EXPECT_EQ(TestoCostoSistema(s), QStringLiteral("Costo sistema: 1.234,50 €\nNumero quote: 4"));
        EXPECT_EQ(TestoCostoQuota(s), QString::fromUtf8(c.quota)) << TestoCostoQuota(s).toStdString();
        EXPECT_EQ(Abbonamento(s).moltiplicatore, c.moltiplicatore);
        EXPECT_EQ(Abbonamento(s).frase, QString::fromUtf8(c.frase));
    }
}

TEST(TestiProspetto, WinningLineGrowsWhenTheSecondSideIsPlayed)
{
    clsSistema s;
    EXPECT_EQ(LineaVincite(s), QStringLiteral("Vinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti"));
    // The value 2 adds the scores of the other side. The joining "e" then moves: "8 e 7 punti"
    // becomes "8, 7 e anche con", and the line ends with "2 e 3" without "punti".
    s.setGiocataImporto(2);
    EXPECT_EQ(
        LineaVincite(s),
        QStringLiteral("Vinci con 10+, 10, 9+, 9, 8+, 7+, 8, 7 e anche con 0+, 0, 1+, 1, 2+, 3+, 2 e 3"));
}

TEST(TestiProspetto, NumbersInPlayMarkTheFixedOnesAndEndWithTheNumerone)
{
    clsSistema s;
    // With no number in play both the list and the line of fixed numbers drop out, but the line
    // end before NUMERONE stays.
    EXPECT_EQ(NumeriInGioco(s), QStringLiteral("\r\nNUMERONE: 0"));
    s.setPronostico(1, 1);
    s.setPronostico(2, 1);
    // State 1 puts a number in play. State 2 also makes it fixed, which adds the asterisk in the
    // list and repeats the number on the line below.
    s.setPronostico(3, 2);
    EXPECT_EQ(NumeriInGioco(s), QStringLiteral("1 2 3* \r\n*Numeri fissi: 3 \r\nNUMERONE: 0"));
    s.setPronostico(20, 2);
    s.setNumerone(17);
    EXPECT_EQ(NumeriInGioco(s), QStringLiteral("1 2 3* 20* \r\n*Numeri fissi: 3 20 \r\nNUMERONE: 17"));
}

TEST(TestiProspetto, ScoreRangeAndLevelTexts)
{
    EXPECT_EQ(LetteraLivello(0), QStringLiteral("A"));
    EXPECT_EQ(LetteraLivello(1), QStringLiteral("B"));
    EXPECT_EQ(LetteraLivello(25), QStringLiteral("Z"));
    // Levels run from 0 to 25, A to Z. One step outside on either side gives an empty string, not
    // a neighbouring character.
    EXPECT_EQ(LetteraLivello(26), QString());
    EXPECT_EQ(LetteraLivello(-1), QString());
    EXPECT_EQ(TestoIntervallo(60, 95), QStringLiteral("60-95"));
    // The sign and the separator are the same hyphen, so a negative lower bound reads "-3-0".
    EXPECT_EQ(TestoIntervallo(-3, 0), QStringLiteral("-3-0"));
    struct Caso
    {
        int32_t punti, recuperi, livello;
        const char *atteso;
    };
    // Bit n of a mask stands for score n: 0x70 has bits 4, 5 and 6, and 0x88 has bits 3 and 7. The
    // level letter goes with the recuperi in brackets, so with none set levels 1 and 7 print no
    // letter. With no scores the blank before the bracket remains. In 0x80000001 bit 31 is ignored
    // and bit 0 gives "0".
    const Caso casi[] = {
        {0x70, 0, 1, "4-5-6"}, {0x70, 0x88, 1, "4-5-6 (3-7) B"},  {0, 0x88, 25, " (3-7) Z"}, {0, 0, 7, ""},
        {1, 0, 0, "0"},        {int32_t(0x80000001u), 0, 0, "0"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(TestoPunteggio(c.punti, c.recuperi, c.livello), QString::fromLatin1(c.atteso)) << c.atteso;
    // The first mask covers numbers 1 to 10, the second 11 to 20, with bit 0 as the first of each.
    // 0x44 has bits 2 and 6, giving 3 and 7; 0x202 has bits 1 and 9, giving 12 and 20.
    EXPECT_EQ(TestoNumeriFiltro(0x44, 0x202), QStringLiteral("3  7  12  20"));
    EXPECT_EQ(TestoNumeriFiltro(0, 0), QString());
    EXPECT_EQ(TestoNumeriFiltro(0xFC00 | 1, 0), QStringLiteral("1")); // bits above the ten numbers
}

TEST(TestiProspetto, PicchettoWeightsListTheNumbersInPlayWithoutTrailingBlanks)
{
    clsDati dati;
    dati.setPicchettoValore(4, 3, 10);
    dati.setPicchettoValore(4, 8, 0);
    dati.setPicchettoValore(4, 15, 250);
    clsSistema s;
    s.setDati(dati);
    // Weights alone print nothing: a number must also be in play in the system.
    EXPECT_EQ(RigaPesiPicchetto(s, 4), QString());
    s.setPronostico(3, 1);
    // Number 8 weighs 0 and is still listed as "8:0", since being in play decides, not the weight.
    // Its fixed state adds no asterisk in this row.
    s.setPronostico(8, 2);
    s.setPronostico(15, 1);
    EXPECT_EQ(RigaPesiPicchetto(s, 4), QStringLiteral("3:10  8:0  15:250"));
}

TEST(TestiProspetto, TitlesOfVortexArchiveFilterAndGuaranteedWins)
{
    // The last argument selects the note on positions: 1 gives PARI and 2 DISPARI. Other values,
    // here 3 and 7, give no note and leave the blank after the bracket.
    EXPECT_EQ(TitoloVortice(true, 1, 10, 3), QStringLiteral("VORTICE DIRETTO (Caselle:1-10) "));
    EXPECT_EQ(TitoloVortice(true, 3, 8, 1), QStringLiteral("VORTICE DIRETTO (Caselle:3-8) (Pos.PARI)"));
    EXPECT_EQ(TitoloVortice(false, 2, 9, 2), QStringLiteral("VORTICE INVERSO (Caselle:2-9) (Pos.DISPARI)"));
    EXPECT_EQ(TitoloVortice(false, 2, 9, 7), QStringLiteral("VORTICE INVERSO (Caselle:2-9) "));
    // At 30000 draws the title speaks of the last ones ("SULLE ULTIME"); at 1200 it gives just the
    // count.
    EXPECT_EQ(TitoloFiltroArchivio(30000), QStringLiteral("FILTRO ARCHIVIO SULLE ULTIME 30.000 ESTRAZIONI"));
    EXPECT_EQ(TitoloFiltroArchivio(1200), QStringLiteral("FILTRO ARCHIVIO SU 1.200 ESTRAZIONI"));
    // The first argument picks the word, from Zero to Dieci, and the second is the number printed
    // before it. A 10 there is written "10+".
    EXPECT_EQ(EtichettaVincita(10, 1), QStringLiteral("1 Dieci"));
    EXPECT_EQ(EtichettaVincita(9, 10), QStringLiteral("10+ Nove"));
    EXPECT_EQ(EtichettaVincita(0, 3), QStringLiteral("3 Zero"));
}
