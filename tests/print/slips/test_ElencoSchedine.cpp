/*
 * Checks which numbers a typed list of items and ranges holds, from ordinary lists to odd input
 * and very long ones.
 */
#include "print/slips/ElencoSchedine.h"

#include <gtest/gtest.h>

#include <vector>

TEST(NumeroInElenco, ReadsItemsAndRangesAsTheUserTypesThem)
{
    // Spaces vanish, so "1 2" is 12. An item counts for its leading number, or 0 when it has none.
    // Range ends round halves to even, so "1.5-2.5" is just 2, while a lone "3.5" matches nothing.
    // In "1-3-7" the last two numbers are the ends.
    const struct
    {
        const char *elenco;
        std::vector<int> dentro, fuori;
    } casi[] = {
        {"1,3,5-12", {1, 3, 5, 8, 12}, {0, 2, 4, 13}},
        {"3 , 7", {3, 7}, {4, 37}},
        {"1 2", {12}, {1, 2}},
        {"3a", {3}, {0, 4}},
        {"a3", {0}, {3}},
        {"-5", {0, 1, 5}, {6}},
        {"5-", {}, {0, 1, 5, 6}},
        {"12-5", {}, {5, 8, 12}},
        {"1-3-7", {3, 5, 7}, {1, 2, 8}},
        {"2.5-4", {2, 3, 4}, {1, 5}},
        {"3.0", {3}, {2}},
        {"3.5", {}, {3, 4}},
        {"1.5-2.5", {2}, {1, 3}},
        {"", {0}, {1}},
        {",", {0}, {1}},
        {",4", {4}, {1}},
        {"4,", {4}, {1}},
        {"2-4,,9", {2, 4, 9}, {5}},
        {"1e1", {10}, {1}},
        {"\t7\n", {7}, {}},
    };
    for (const auto &c : casi) {
        const QString elenco = QString::fromUtf8(c.elenco);
        for (int n : c.dentro)
            EXPECT_TRUE(NumeroInElenco(n, elenco)) << c.elenco << " holds " << n;
        for (int n : c.fuori)
            EXPECT_FALSE(NumeroInElenco(n, elenco)) << c.elenco << " does not hold " << n;
    }
}

TEST(NumeroInElenco, AListOfAnyLengthIsRead)
{
    QString elenco;
    for (int i = 1; i <= 10000; ++i)
        elenco += QString::number(2 * i) + QLatin1Char(',');
    elenco += QStringLiteral("40001-40003");
    ASSERT_GT(elenco.size(), 32767);
    // 20000 is the last single item, so finding it takes reading past 32767 characters.
    EXPECT_TRUE(NumeroInElenco(20000, elenco));
    EXPECT_FALSE(NumeroInElenco(19999, elenco));
    EXPECT_TRUE(NumeroInElenco(40002, elenco));
    // These numbers exceed 2147483647, so 32-bit signed arithmetic would not hold them.
    EXPECT_TRUE(NumeroInElenco(4000000000LL, QStringLiteral("3999999999-4000000001")));
}
