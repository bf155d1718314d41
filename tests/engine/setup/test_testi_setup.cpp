/*
 * Pins the exact Italian wording and number formats of the forecast captions, then the summary
 * built from a table of guaranteed wins. The captions are checked by plain calls, though the price
 * ones also read currency globals that must be set first. The summary gets its table in the
 * constructor, and its rows and bars are read with no further call.
 */
#include "engine/setup/RiepilogoVinciteGarantite.h"
#include "engine/setup/TestiPronostico.h"

#include "core/Globali.h"

#include <gtest/gtest.h>

using namespace TestiPronostico;

TEST(TestiPronostico, CountsLine)
{
    // Columns are the ways to fill the places the fixed numbers leave: 12 played with 2 fixed
    // gives C(10,8) = 45. Too few numbers, or more fixed ones than a column holds, give 0.
    const struct
    {
        int giocati, fissi, giocata;
        const char *riga;
    } casi[] = {
        {0, 0, 10, "0 Numeri - 0 colonne"},
        {1, 0, 10, " 1 Numero - 0 colonne"},
        {10, 0, 10, "10 Numeri - 1 colonne"},
        {12, 2, 10, "12 Numeri (2 Fissi) - 45 colonne"},
        {12, 1, 10, "12 Numeri (1 Fisso) - 55 colonne"},
        {20, 0, 10, "20 Numeri - 184.756 colonne"},
        {14, 0, 12, "14 Numeri - 91 colonne"},
        {9, 0, 10, "9 Numeri - 0 colonne"},
        {12, 11, 10, "12 Numeri (11 Fissi) - 0 colonne"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(rigaConteggi(c.giocati, c.fissi, c.giocata), QString::fromUtf8(c.riga));
}

TEST(TestiPronostico, PlayTypeCaptionsShowThePriceOfAColumn)
{
    gValutaDecimali = 2;
    gValutaAbbreviata = QStringLiteral("€");
    EXPECT_EQ(didascaliaTipoGiocata(1.5, false), QStringLiteral("1,50 € - Vinci con 10, 9, 8 e 7 punti"));
    // The true flag also doubles the price, 1.50 to 3.00.
    EXPECT_EQ(didascaliaTipoGiocata(1.5, true),
              QStringLiteral("3,00 € - Vinci con 10, 9, 8, 7 e anche 3, 2, 1 e zero punti"));
    gValutaDecimali = 0;
    gValutaAbbreviata = QStringLiteral("L.");
    EXPECT_EQ(didascaliaTipoGiocata(1500, true),
              QStringLiteral("3.000 L. - Vinci con 10, 9, 8, 7 e anche 3, 2, 1 e zero punti"));
    gValutaDecimali = 2;
}

TEST(TestiPronostico, Lists)
{
    const QStringList numerone = vociNumerone();
    // Entry 0 is the prompt, so entry 7 is number 7.
    ASSERT_EQ(numerone.size(), 21);
    EXPECT_EQ(numerone[0], "Scegli qui il tuo NUMERONE");
    EXPECT_EQ(numerone[7], "NUMERONE:   >>>>    7    <<<<");
    EXPECT_EQ(vociGiocata(), QStringList({"...in DECINE", "...in UNDICINE", "...in DODICINE",
                                          "...in TREDICINE", "...in QUATTORDICINE"}));
}

TEST(RiepilogoVinciteGarantite, ListsHighestPointsAndMostColumnsFirstAndChartsAscending)
{
    TabellaVinciteGarantite t{};
    // Indexed by points, then by columns; the slot 10 reads as 10+. These values are exact in
    // binary, so the bar for nine compares cleanly: 12.5 + 7.25 = 19.75.
    t[9][10] = 12.5f;
    t[9][2] = 7.25f;
    t[10][1] = 0.5f;
    t[0][1] = 79.75f;
    t[5][3] = -1.0f; // never a real value: not listed
    const RiepilogoVinciteGarantite r(t);
    ASSERT_EQ(r.righe().size(), 4);
    EXPECT_EQ(r.righe()[0].punteggio, "1 Dieci");
    EXPECT_EQ(r.righe()[0].percentuale, "0,50");
    EXPECT_EQ(r.righe()[1].punteggio, "10+ Nove");
    EXPECT_EQ(r.righe()[1].percentuale, "12,50");
    EXPECT_EQ(r.righe()[2].punteggio, "2 Nove");
    EXPECT_EQ(r.righe()[3].punteggio, "1 Zero");
    EXPECT_EQ(r.righe()[3].percentuale, "79,75");

    ASSERT_EQ(r.barre().size(), 3);
    EXPECT_EQ(r.barre()[0].etichetta, "Zero");
    EXPECT_DOUBLE_EQ(r.barre()[0].totale, 79.75);
    EXPECT_EQ(r.barre()[1].etichetta, "Nove");
    EXPECT_DOUBLE_EQ(r.barre()[1].totale, 19.75);
    EXPECT_EQ(r.barre()[2].etichetta, "Dieci");
}

TEST(RiepilogoVinciteGarantite, TableOfZerosGivesNothing)
{
    // Braces keep this an object; empty parentheses would declare a function.
    const RiepilogoVinciteGarantite r(TabellaVinciteGarantite{});
    EXPECT_TRUE(r.righe().isEmpty());
    EXPECT_TRUE(r.barre().isEmpty());
}
