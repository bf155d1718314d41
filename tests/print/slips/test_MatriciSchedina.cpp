/*
 * Checks how a column of numbers and its play options become marked boxes on a slip, and how many
 * single columns a slip is worth. The matrices are compared as sets of row and column pairs.
 */
#include "SchedineProva.h"

#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Caselle = std::set<std::pair<int, int>>;

// Scans one row and one column beyond the boxes in use (rows 1 to 11, columns 1 to 18) on both
// sides, so a stray mark shows up in the comparison.
Caselle marcate(const MatriceSchedina &m)
{
    Caselle c;
    for (int r = 0; r <= 12; ++r)
        for (int k = 0; k <= 19; ++k)
            if (m.marcata(r, k))
                c.insert({r, k});
    return c;
}

} // namespace

TEST(MatriceSchedina, ASlipStandsForTheSingleColumnsOfItsFirstColumn)
{
    // The value is the number of ways to choose 10 of the column's numbers: 12 numbers give 66,
    // fewer than 10 give 0. Later columns do not count, as the case with a second column shows.
    const struct
    {
        std::vector<Colonna> colonne;
        double singole;
    } casi[] = {
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, 1},
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}, 11},
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}, 66},
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})}, 286},
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})}, 1001},
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9})}, 0},
        {{colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9}), colonnaProva(1)}, 0},
        {{}, 0},
    };
    for (const auto &c : casi)
        for (int flag : {0, 1})
            EXPECT_DOUBLE_EQ(SKNumeroColonne(c.colonne, flag), c.singole) << c.colonne.size();
}

TEST(MatriceSchedina, AColumnMarksItsNumbersNumeronePlayTypeAndSubscription)
{
    // Numbers sit five to a row: 5 ends row 1 at column 13 and 6 starts row 2 at column 1.
    const std::vector<Colonna> colonna = {colonnaDi({5, 6, 15, 20})};
    const struct
    {
        int32_t volte, vinciCon, numerone;
        Caselle altre;
    } casi[] = {
        {0, 1, 0, {{11, 1}}},
        {0, 0, 10, {{11, 1}, {7, 12}}},
        {1, 2, 11, {{11, 10}, {8, 3}, {5, 18}}},
        {7, 3, 20, {{11, 1}, {8, 12}, {11, 18}}},
        {8, 2, 21, {{11, 10}}},
        {-1, -2, -3, {{11, 1}}},
    };
    for (const auto &c : casi) {
        Caselle attese = {{1, 13}, {2, 1}, {3, 13}, {4, 13}};
        attese.insert(c.altre.begin(), c.altre.end());
        for (int32_t tipo : {1, 2})
            EXPECT_EQ(marcate(SKMatriceColonna(colonna, 0, tipo, c.volte, c.vinciCon, c.numerone)), attese)
                << c.volte << " " << c.vinciCon << " " << c.numerone;
    }
    const Colonna quattordici = colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19});
    // Fourteen numbers plus the play type make 15.
    EXPECT_EQ(SKMatriceColonna(std::vector<Colonna>{quattordici}, 1, 1, 0, 1, 0).contaMarcate(), 15);
    // With no column the play type is still marked.
    EXPECT_EQ(SKMatriceColonna({}, 0, 1, 0, 1, 0).contaMarcate(), 1);
}

TEST(MatriceSchedina, TheCalibrationMarksEveryBoxOfTheSlipTypeOnly)
{
    const MatriceSchedina m = SKMatriceTaratura(1);
    // 20 numbers, 20 Numerone boxes, 7 subscriptions and 2 play types make 49.
    EXPECT_EQ(m.contaMarcate(), 49);
    for (int n = 1; n <= 20; ++n) {
        const auto [r, c] = SKCasellaNumero(n);
        EXPECT_TRUE(m.marcata(r, c)) << n;
    }
    for (int c = 3; c <= 12; ++c)
        EXPECT_TRUE(m.marcata(7, c) && m.marcata(8, c)) << c;
    for (int r = 5; r <= 11; ++r)
        EXPECT_TRUE(m.marcata(r, 18)) << r;
    EXPECT_TRUE(m.marcata(11, 1) && m.marcata(11, 10));
    EXPECT_FALSE(m.marcata(0, 0));
    for (int32_t tipo : {0, 2, -1})
        EXPECT_EQ(SKMatriceTaratura(tipo).contaMarcate(), 0) << tipo;
}
