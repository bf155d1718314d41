/*
 * Pins the basic pieces of the reduction engine with cases small enough to work out by hand.
 * Guarantees yield pass counts and weight tables, a combination table turns a column into ordered
 * subsets with a counter each, and a set of columns is boiled down to measures that can be ranked
 * against a record. Each test builds its own objects, so no state passes between them.
 */
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/MisureRidotto.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include "Dati.h"

#include <gtest/gtest.h>

#include <random>

TEST(FinestraRiduzione, OgniVelocitaHaLaSuaFinestraEIlRestoCinquemila)
{
    // The speeds 0 to 10 shrink the window from 30000 to 100. Values just outside, -1 and 11, get
    // 5000, the same as speed 5.
    const std::vector<std::pair<int, int>> casi = {{0, 30000}, {1, 20000}, {2, 15000}, {3, 10000}, {4, 7500},
                                                   {5, 5000},  {6, 2500},  {7, 1500},  {8, 1000},  {9, 500},
                                                   {10, 100},  {11, 5000}, {-1, 5000}};
    for (const auto &[velocita, finestra] : casi)
        EXPECT_EQ(FinestraRiduzione(velocita), finestra) << velocita;
}

TEST(Garanzia, PesiPassateESottoinsiemi)
{
    const Garanzia nove{9, 10, 1, 10};
    EXPECT_FALSE(nove.ortogonale());
    EXPECT_EQ(nove.passate(), 1);
    EXPECT_EQ(Garanzia({8, 10, 1, 10}).passate(), 2);
    EXPECT_EQ(Garanzia({9, 9, 1, 10}).passate(), 1);

    const Garanzia ortogonale{9, 10, 1, 12};
    EXPECT_TRUE(ortogonale.ortogonale());
    EXPECT_EQ(ortogonale.sottoinsiemi(), 66);
    // The weights are indexed by points in common. With 9 points asked, a column sharing 10 holds
    // C(10,9) = 10 subsets of nine, one sharing 11 holds C(11,9) = 55, and a full 12 holds C(12,9)
    // = 220. Only the choice table multiplies that last entry by 1000; the coverage table keeps
    // the plain 220.
    const Pesi scelta = pesiScelta(ortogonale);
    const Pesi copertura = pesiCopertura(ortogonale);
    EXPECT_EQ(scelta[8], 0);
    EXPECT_EQ(scelta[9], 1);
    EXPECT_EQ(scelta[10], 10);
    EXPECT_EQ(scelta[11], 55);
    EXPECT_EQ(scelta[12], 220 * 1000);
    EXPECT_EQ(copertura[12], 220);

    // A request for zero wins counts as one, and points above the second value are cut down to it:
    // 12 on 10 becomes 10.
    EXPECT_EQ(Garanzia({9, 10, 0, 10}).vinciteRichieste(), 1);
    EXPECT_EQ(Garanzia({12, 10, 1, 10}).normalizzata().punti, 10);
}

TEST(Combinazioni, LeNoveDiUnaDecinaInOrdine)
{
    TabellaCombinazioni t;
    t.CombinazioniColonna(dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 9, 10);
    ASSERT_EQ(t.quanti(), 10);
    EXPECT_EQ(t.sottoinsieme(0), dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Nine of ten leaves one number out: the first subset drops 10, the last drops 1.
    EXPECT_EQ(t.sottoinsieme(9), dati::colonna({2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t.contatore(i), 0);
}

TEST(Combinazioni, OrdineLessicograficoConNumeriDelSecondoGruppo)
{
    TabellaCombinazioni t;
    const int numeri[] = {2, 11, 15, 20};
    t.CombinazioniNumeri(numeri, 2, 4);
    ASSERT_EQ(t.quanti(), 6);
    const std::vector<Colonna> attese = {dati::colonna({2, 11}),  dati::colonna({2, 15}),
                                         dati::colonna({2, 20}),  dati::colonna({11, 15}),
                                         dati::colonna({11, 20}), dati::colonna({15, 20})};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.sottoinsieme(i), attese[std::size_t(i)]) << i;
}

TEST(Combinazioni, UnaMisuraFuoriPortataLasciaLaTabellaComEra)
{
    TabellaCombinazioni t;
    const Colonna dodici = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    t.CombinazioniColonna(dodici, 10, 12);
    ASSERT_EQ(t.quanti(), 66);
    // The 7 is a marker: a rebuild would be noticed through the counter even if the 66 subsets,
    // C(12,10), came out the same.
    t.contatore(3) = 7;
    t.CombinazioniColonna(dodici, 11, 12);
    t.CombinazioniColonna(dodici, 0, 12);
    EXPECT_EQ(t.quanti(), 66);
    EXPECT_EQ(t.contatore(3), 7);
    EXPECT_EQ(t.sottoinsieme(65), dati::colonna({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(PuntiInBlocco, ContaComePunti)
{
    // The fixed seed makes a failing pair reproducible.
    std::mt19937 gen(7);
    for (int i = 0; i < 20000; ++i) {
        const Colonna a = gen(), b = gen();
        ASSERT_EQ(int(puntiInBlocco(a, b)), Punti(a, b));
    }
}

TEST(MisureRidotto, NumeriUsatiEFrequenzaMinima)
{
    const MisureRidotto m =
        MisureRidotto::di({dati::colonna({1, 2, 3}), dati::colonna({1, 2, 20}), dati::colonna({1, 3, 20})});
    // Number 1 occurs three times, while 2, 3 and 20 occur twice, so the minimum is 2. The sixteen
    // unused numbers must not pull it down to 0.
    EXPECT_EQ(m.colonne, 3);
    EXPECT_EQ(m.numeriUsati, 4);
    EXPECT_EQ(m.frequenzaMinima, 2);
    EXPECT_EQ(MisureRidotto::di({}).frequenzaMinima, 999999999);

    std::array<int32_t, 21> f{};
    ContaFrequenze(f, dati::colonna({1, 11, 20}));
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[1] + f[11] + f[20], 3);
}

TEST(MisureRidotto, ConfrontaRidottiOrdinaPerColonneNumeriEFrequenza)
{
    struct Caso
    {
        MisureRidotto a, b;
        bool aMeglio;
    };
    const std::vector<Caso> casi = {
        {{9, 10, 1}, {10, 20, 5}, true},   // fewer columns win whatever else
        {{10, 20, 1}, {10, 19, 9}, true},  // same count: more numbers used
        {{10, 20, 4}, {10, 20, 3}, true},  // then the least used number in more columns
        {{10, 20, 3}, {10, 20, 3}, false}, // a tie keeps the earlier record
        {{11, 20, 9}, {10, 1, 1}, false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ConfrontaRidotti(c.a, c.b), c.aMeglio) << c.a.colonne << " " << c.a.numeriUsati;
}
