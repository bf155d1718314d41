/*
 * Checks the lookup tables, the counting functions and the Italian number names. Where a table
 * follows a simple rule the test works it out again for the whole range; elsewhere it compares
 * chosen entries, among them the limits and arguments out of range. Nothing here changes a table,
 * so the tests don't depend on one another.
 */
#include "core/Colonna.h"
#include "core/Globali.h"

#include <gtest/gtest.h>

#include <bit>

TEST(Tabelle, BitTablesFollowTheirRuleForEveryValue)
{
    // 32767 is the mask with all 15 bits set, so the loop meets every 15-bit mask. ASSERT stops at
    // the first wrong entry instead of reporting thousands.
    for (int m = 0; m <= 32767; ++m) {
        ASSERT_EQ(gContaBit[m], std::popcount(unsigned(m))) << m;
        ASSERT_EQ(gPotenzaContaBit[m], 1 << std::popcount(unsigned(m))) << m;
        int corrente = 0;
        int massimo = 0;
        // Finds the longest run of set bits, starting again at each zero. For 45, binary 101101,
        // the runs are 1, 2 and 1, so the answer is 2.
        for (int bit = 0; bit < 15; ++bit) {
            corrente = (m >> bit) & 1 ? corrente + 1 : 0;
            massimo = std::max(massimo, corrente);
        }
        ASSERT_EQ(gConsecutiviMax[m], massimo) << m;
        ASSERT_EQ(gPotenzaConsecutiviMax[m], 1 << massimo) << m;
    }
    EXPECT_EQ(gContaBit[32767], 15);
    EXPECT_EQ(gConsecutiviMax[45], 2);
    EXPECT_EQ(gConsecutiviMax[32767], 15);
    EXPECT_EQ(gConsecutiviMax[0], 0);
}

TEST(Tabelle, NumberWordsAndBitsAgreeWithTheColumnMask)
{
    for (int n = 1; n <= 20; ++n) {
        // gBitNumero gives the bit inside a word and gMetaNumero tells which word: 11 is bit 0 of
        // the second one, hence 0x10000 in the column.
        const Colonna c = gMetaNumero[n] == 1 ? colonnaDaParole(uint16_t(gBitNumero[n]), 0)
                                              : colonnaDaParole(0, uint16_t(gBitNumero[n]));
        EXPECT_EQ(c, bitNumero(n)) << n;
        EXPECT_EQ(gNumeroPari[n], n % 2 == 0 ? 1 : 0);
        EXPECT_EQ(gPariDispari[n], n % 2 == 0 ? 2 : 1);
        EXPECT_EQ(gPrimaMeta[n], n <= 10 ? 1 : 0);
    }
    EXPECT_EQ(gNumeroPari[0], 0);
    EXPECT_EQ(gPotenzaDue[14], 16384);
    EXPECT_EQ(gPotenzaDueLong[15], 32768);
    // Entry i has its i + 1 lowest bits set at both ends of the table.
    EXPECT_EQ(gMascheraBit[0], 1);
    EXPECT_EQ(gMascheraBit[15], 65535);
}

TEST(Tabelle, PairsAreNumberedLexicographicallyBothWays)
{
    // The pairs of 1 take 1 to 19, so 2 and 3 come next with 20. The order of the two numbers
    // doesn't matter; a number paired with itself, or with 0, gives 0.
    const struct
    {
        int a, b, k;
    } casi[] = {{1, 2, 1},     {2, 1, 1},     {1, 20, 19}, {2, 3, 20},
                {19, 20, 190}, {20, 19, 190}, {5, 5, 0},   {0, 7, 0}};
    for (const auto &c : casi)
        EXPECT_EQ(gIndiceAmbo[c.a][c.b], c.k) << c.a << "," << c.b;
    // There are 20 * 19 / 2 = 190 pairs, so a round trip over every k covers them all, smaller
    // number first.
    for (int k = 1; k <= 190; ++k) {
        const int a = gAmboPrimo[k];
        const int b = gAmboSecondo[k];
        ASSERT_LT(a, b);
        ASSERT_EQ(gIndiceAmbo[a][b], k);
    }
}

TEST(Tabelle, SmallTablesHoldTheirValues)
{
    // The digits are summed until one is left: 199 gives 19, then 10, then 1.
    const struct
    {
        int v, somma;
    } cifre[] = {{0, 0}, {9, 9}, {10, 1}, {99, 9}, {1245, 3}, {199, 1}};
    for (const auto &c : cifre)
        EXPECT_EQ(gSommaInCifra[c.v], c.somma) << c.v;
    EXPECT_EQ(gResti[7][1245], 1245 % 7);
    EXPECT_EQ(gResti[2][0], 0);
    // The ways to choose 10 numbers out of n: none below 10, one at 10, 1001 at 14.
    EXPECT_EQ(gColonneIntegrali[9], 0);
    EXPECT_EQ(gColonneIntegrali[10], 1);
    EXPECT_EQ(gColonneIntegrali[14], 1001);
    EXPECT_EQ(gColonneIntegrali[20], 184756);
    EXPECT_EQ(gColonneRidotti[12][1], 38);
    EXPECT_EQ(gColonneRidotti[18][2], 0);
    EXPECT_EQ(gColonneRidotti[20][3], 10);
    EXPECT_EQ(gAbbonamentoEstrazioni[6], 9);
    EXPECT_EQ(gAbbonamentoDescrizione[0], QStringLiteral("Nessun abbonamento"));
    EXPECT_EQ(gAbbonamentoDescrizione[7], QStringLiteral("10 Prossime Estrazioni"));
    // Rows count from 1, and their numbers must add up to the figure's cells. Figure 5 stays out
    // of the loop: it has 12 rows but 0 cells.
    for (int f = 2; f <= 4; ++f) {
        int somma = 0;
        for (int r = 1; r <= gFiguraRighe[f]; ++r)
            somma += gFiguraNumeriRiga[f][r];
        EXPECT_EQ(somma, gFiguraCaselle[f]) << f;
    }
    EXPECT_EQ(gFiguraRighe[5], 12);
    EXPECT_EQ(gFiguraCaselle[5], 0);
}

TEST(Combinazioni, BinomialsAndTheirLimits)
{
    // The third value is how many numbers are already fixed: 10, 3, 2 leaves one to choose among
    // 8, so 8. Impossible requests give 0, while choosing none out of 10 gives 1.
    const struct
    {
        double n, k, c, atteso;
    } casi[] = {{5, 7, 0, 0},  {10, 0, 0, 1}, {20, 10, 0, 184756}, {-1, 0, 0, 0},
                {10, 3, 2, 8}, {10, 2, 3, 0}, {14, 7, 0, 3432},    {90, 5, 0, 43949268}};
    for (const auto &c : casi)
        EXPECT_DOUBLE_EQ(Combinazioni(c.n, c.k, c.c), c.atteso) << c.n << " " << c.k << " " << c.c;
}

TEST(Combinazioni, BankPlaysOnlyForMixedGroupsOfSix)
{
    // In the two cases that count, a and b are both above 0 and add up to 6; each of the others
    // breaks at least one of these conditions.
    const struct
    {
        double a, b, c, atteso;
    } casi[] = {{6, 10, 10, 0}, {2, 3, 2, 0}, {2, 4, 4, 6}, {0, 6, 6, 0}, {3, 0, 6, 0}, {1, 5, 5, 5}};
    for (const auto &c : casi)
        EXPECT_DOUBLE_EQ(CombinazioniBanco(c.a, c.b, c.c), c.atteso) << c.a << " " << c.b << " " << c.c;
}

TEST(DistribuzionePuntiIntegrale, MatchesEnumerationOfEveryColumn)
{
    for (int b = 10; b <= 16; ++b)
        for (int a = 0; a <= 10; ++a) {
            // Counts by brute force: each mask with ten bits set is a column, and its bits among
            // the lowest a are its points.
            std::array<int32_t, 11> atteso{};
            for (uint32_t m = 0; m < (1u << b); ++m)
                if (std::popcount(m) == 10)
                    ++atteso[std::popcount(m & ((1u << a) - 1))];
            ASSERT_EQ(DistribuzionePuntiIntegrale(a, b), atteso) << a << " di " << b;
        }
    // Five points: 21 ways to take 5 of 7, times 1 for the other five. Six: 7 * 5 = 35. Seven: 1 *
    // 10 = 10. Together 66, all the columns of 12 numbers.
    const auto d = DistribuzionePuntiIntegrale(7, 12);
    EXPECT_EQ(d[5], 21);
    EXPECT_EQ(d[6], 35);
    EXPECT_EQ(d[7], 10);
    // Fewer than 10 numbers in play, or more than 10 to hit, give all zeros.
    EXPECT_EQ(DistribuzionePuntiIntegrale(3, 9), (std::array<int32_t, 11>{}));
    EXPECT_EQ(DistribuzionePuntiIntegrale(11, 14), (std::array<int32_t, 11>{}));
}

TEST(NomiNumeri, GroupNamesAndNumberWords)
{
    const struct
    {
        // Names run from 1 to 25; outside that range both functions answer "Zero".
        int n;
        bool plurale;
        const char *nome;
    } gruppi[] = {{1, false, "Estratto"},       {2, true, "Ambi"},           {10, true, "Decine"},
                  {16, true, "Sedicina"},       {17, true, "Diciassettina"}, {19, true, "Diciannovine"},
                  {25, false, "Venticinquina"}, {0, false, "Zero"},          {26, true, "Zero"}};
    for (const auto &g : gruppi)
        EXPECT_EQ(NomeSorte(g.n, g.plurale), QString::fromLatin1(g.nome)) << g.n;
    EXPECT_EQ(NumeroInLettere(1), QStringLiteral("Uno"));
    EXPECT_EQ(NumeroInLettere(23), QStringLiteral("Ventitre"));
    EXPECT_EQ(NumeroInLettere(0), QStringLiteral("Zero"));
    EXPECT_EQ(NumeroInLettere(26), QStringLiteral("Zero"));
    EXPECT_EQ(IdImmagineZodiaco(12, 3), 10312);
}
