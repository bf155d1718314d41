/*
 * Tables of typed texts and expected results for the functions behind the options: reading whole
 * numbers and costs, showing a cost, composing the price captions, limiting the slip counts and
 * mapping the page orientation. They work on their arguments alone, so no settings or model are
 * prepared. The model's tests meet the same number rules again after OK.
 */
#include "options/RegoleOpzioni.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

TEST(RegoleOpzioni, NumbersAreLeadingNumbersRoundedHalfToEven)
{
    // Reading stops at the first character that cannot belong to the number, and a comma is one:
    // "1,9" gives 1. Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values
    // beyond int32_t stop at its limits, and text without a number gives 0.
    const struct
    {
        const char *testo;
        int32_t atteso;
    } casi[] = {
        {"12", 12},
        {"  7abc", 7},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"1e2", 100},
        {"1,9", 1},
        {"", 0},
        {"abc", 0},
        {"+4", 4},
        {"99999999999", std::numeric_limits<int32_t>::max()},
        {"-1e30", std::numeric_limits<int32_t>::min()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(numeroArrotondato(QString::fromUtf8(c.testo)), c.atteso) << c.testo;
}

TEST(RegoleOpzioni, TheCostReadsCommasAsPointsAndShowsItsShortestText)
{
    // Every comma becomes a point before reading: "1,2,3" turns into "1.2.3", whose leading number
    // is 1.2.
    const struct
    {
        const char *testo;
        float atteso;
    } letti[] = {
        {"1,5", 1.5F},   {"1.5", 1.5F},  {"0,50 €", 0.5F}, {"2e1", 20.0F},
        {"1,2,3", 1.2F}, {"euro", 0.0F}, {"", 0.0F},       {" -3", -3.0F},
    };
    for (const auto &c : letti)
        EXPECT_EQ(costoDaTesto(QString::fromUtf8(c.testo)), c.atteso) << c.testo;

    // Floats of this size are 2 apart, so 21474836.47F is really 21474836 and shows no decimals.
    const struct
    {
        float costo;
        const char *testo;
    } mostrati[] = {{0.5F, "0.5"},   {1.25F, "1.25"},   {2.0F, "2"},
                    {0.01F, "0.01"}, {-0.05F, "-0.05"}, {21474836.47F, "21474836"},
                    {0.0F, "0"}};
    for (const auto &c : mostrati)
        EXPECT_EQ(testoCosto(c.costo), QString::fromUtf8(c.testo)) << c.costo;

    // Every stored cost (whole hundredths) reads back as the same value from its text.
    for (int32_t centesimi : {1, 7, 99, 150, 123456, 99999999, 2147483647, -12345})
        EXPECT_EQ(costoDaTesto(testoCosto(float(centesimi) / 100.0F)), float(centesimi) / 100.0F)
            << centesimi;
}

TEST(RegoleOpzioni, PriceCaptionsFollowTheTypedCostDecimalsAndSymbol)
{
    // The captions are expected with Italian separators: "1.500 L" and "1,50 €".
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The second price is twice the first. Empty or negative decimals show none, so "1.2" gives "1
    // €" and, from 2.4, "2 €". Nine decimals are still shown, although OK refuses more than 5. An
    // empty symbol leaves the space after the number.
    const struct
    {
        const char *costo, *decimali, *simbolo, *singola, *doppia;
    } casi[] = {
        {"1", "2", "€", "1,00 €", "2,00 €"},      {"1,5", "2", "€", "1,50 €", "3,00 €"},
        {"1500", "0", "L", "1.500 L", "3.000 L"}, {"1.2", "", "€", "1 €", "2 €"},
        {"abc", "1", "", "0,0 ", "0,0 "},         {"2", "9", "$", "2,000000000 $", "4,000000000 $"},
        {"2", "-1", "$", "2 $", "4 $"},
    };
    for (const auto &c : casi) {
        const auto [singola, doppia] = didascaliePrezzi(
            QString::fromUtf8(c.costo), QString::fromUtf8(c.decimali), QString::fromUtf8(c.simbolo));
        EXPECT_EQ(singola, QString::fromUtf8(c.singola)) << c.costo << " " << c.decimali;
        EXPECT_EQ(doppia, QString::fromUtf8(c.doppia)) << c.costo << " " << c.decimali;
    }
}

TEST(RegoleOpzioni, ColumnsPerSlipIsAlwaysOneAndSlipsPerRowStayWithinOneTo99)
{
    // Whatever is typed, even a valid "5", comes back as "1".
    for (const char *t : {"1", "5", "0", "", "x", "-3", "10"})
        EXPECT_EQ(regolaColonnePerSchedina(QString::fromUtf8(t)), QStringLiteral("1")) << t;
    // The number is read first and then limited: "7x" gives 7, "100" gives 99, and an empty text
    // reads as 0 and becomes 1.
    const struct
    {
        const char *testo, *atteso;
    } casi[] = {{"15", "15"}, {"0", "1"},    {"", "1"},   {"-4", "1"},
                {"99", "99"}, {"100", "99"}, {"7x", "7"}, {"2.5", "2"}};
    for (const auto &c : casi)
        EXPECT_EQ(regolaSchedinePerRiga(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso)) << c.testo;
}

TEST(RegoleOpzioni, OrientationOptionsMapThroughTheTypesFlag)
{
    // With the flag set, 1 means vertical; without it, 0 does. Each row is checked in both
    // directions, so a stored orientation survives being shown and saved.
    const struct
    {
        bool flag, verticale;
        int32_t orientamento;
    } casi[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 1}};
    for (const auto &c : casi) {
        EXPECT_EQ(orientamentoDaOpzione(c.flag, c.verticale), c.orientamento) << c.flag << c.verticale;
        EXPECT_EQ(opzioneVerticale(c.flag, c.orientamento), c.verticale) << c.flag << c.verticale;
    }
    // A stored value that is neither 0 nor 1 shows as the option of 0.
    EXPECT_FALSE(opzioneVerticale(true, 7));
    // Without the flag 0 is vertical, so 7, taken as 0, is vertical too.
    EXPECT_TRUE(opzioneVerticale(false, 7));
    // For the same 1, the word in the key changes with the flag, just as the option does.
    EXPECT_EQ(chiaveOrientamento(true, 1), QStringLiteral("verticale1"));
    EXPECT_EQ(chiaveOrientamento(false, 1), QStringLiteral("orizzontale1"));
}
