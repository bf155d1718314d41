/*
 * Checks the list of guarantee pairs offered for a given count of numbers per column: its order,
 * its texts and the lookup from a pair to its position. Positions serve as the stored choice
 * elsewhere, so the order is part of the contract and not just a matter of display.
 */
#include "engine/setup/ListaGaranzie.h"

#include <gtest/gtest.h>

TEST(ListaGaranzie, OrderAndSizeFollowTheNumbersPerColumn)
{
    const struct
    {
        int giocata;
        int voci;
        int primaG, primaSu, ultimaG, ultimaSu;
    } casi[] = {{10, 54, 9, 10, 1, 2}, {11, 55, 9, 10, 1, 2}, {14, 55, 9, 10, 1, 2}};
    for (const auto &c : casi) {
        const ListaGaranzie lista(c.giocata);
        ASSERT_EQ(lista.voci().size(), c.voci) << c.giocata;
        EXPECT_EQ(lista.voci().first().garanzia, c.primaG);
        EXPECT_EQ(lista.voci().first().su, c.primaSu);
        EXPECT_EQ(lista.voci().last().garanzia, c.ultimaG);
        EXPECT_EQ(lista.voci().last().su, c.ultimaSu);
    }
}

TEST(ListaGaranzie, TextsNameTheFamilyOfEachPair)
{
    const ListaGaranzie dieci(10);
    EXPECT_EQ(dieci.voci()[0].testo, " Garanzia 9 punti con 10 numeri esatti - (RIDOTTO)");
    EXPECT_EQ(dieci.voci()[8].testo, " Garanzia 1 punti con 10 numeri esatti - (RIDOTTO)");
    EXPECT_EQ(dieci.voci()[9].testo, " Garanzia 9 punti con 9 numeri esatti - (ORTOGONALE)");
    EXPECT_EQ(dieci.voci()[18].testo, " Garanzia 8 punti con 9 numeri esatti - (ORTOG. RID.)");
    EXPECT_EQ(dieci.voci()[53].testo, " Garanzia 1 punti con 2 numeri esatti - (ORTOG. RID.)");

    const ListaGaranzie dodici(12);
    // The added pair opens the orthogonal group, so everything from position 9 onwards shifts by
    // one compared with the list for ten.
    EXPECT_EQ(dodici.voci()[9].testo, " Garanzia 10 punti con 10 numeri esatti - (ORTOGONALE)");
    EXPECT_EQ(dodici.voci()[10].testo, " Garanzia 9 punti con 9 numeri esatti - (ORTOGONALE)");
}

TEST(ListaGaranzie, FindsStoredPairsAndRefusesUnknownOnes)
{
    const ListaGaranzie dieci(10);
    const int sette = dieci.indiceDi(7, 9);
    // Stops the test here on a failed lookup, since -1 must not be used as an index below.
    ASSERT_GE(sette, 0);
    EXPECT_EQ(dieci.voci()[sette].testo, " Garanzia 7 punti con 9 numeri esatti - (ORTOG. RID.)");
    EXPECT_EQ(dieci.indiceDi(9, 10), 0);
    EXPECT_EQ(dieci.indiceDi(10, 10), -1) << "the pair (10, 10) exists only above ten numbers";
    EXPECT_EQ(dieci.indiceDi(0, 0), -1);
    EXPECT_EQ(ListaGaranzie(13).indiceDi(10, 10), 9);
}

TEST(ListaGaranzie, EveryPairAppearsOnce)
{
    // A duplicate would be caught because a lookup returns one position, which cannot match both
    // copies.
    for (int giocata = 10; giocata <= 14; ++giocata) {
        const ListaGaranzie lista(giocata);
        for (int i = 0; i < lista.voci().size(); ++i)
            EXPECT_EQ(lista.indiceDi(lista.voci()[i].garanzia, lista.voci()[i].su), i) << giocata;
    }
}
