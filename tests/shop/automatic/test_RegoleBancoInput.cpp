/*
 * Checks the text rules of the bank input boxes in both directions: stored row values turned into
 * box text, and typed text turned back into numbers. The share price is derived from the typed
 * share count. Amounts depend on the global decimal count, so tests that format them set it first.
 */
#include "core/Globali.h"
#include "shop/automatic/RegoleBancoInput.h"

#include <gtest/gtest.h>

#include <limits>

namespace R = RegoleBancoInput;

TEST(RegoleBancoInput, TheBoxesOpenWithTheRowsValuesPlainlyWritten)
{
    gValutaDecimali = 2;
    gValutaAbbreviata = QStringLiteral("€");
    // A zero quantity opens as an empty box, but zero shares open as 1, the lowest count
    // QuoteDaTesto returns.
    EXPECT_EQ(R::testoQTA(0), "");
    EXPECT_EQ(R::testoQTA(12), "12");
    EXPECT_EQ(R::testoQuote(0), "1");
    EXPECT_EQ(R::testoQuote(4), "4");
    EXPECT_EQ(R::testoCostoQuota(0.5f), ".5");
    EXPECT_EQ(R::testoCostoQuota(1234.5f), "1234.5");
    EXPECT_EQ(R::testoCostoQuota(3.33f), "3.33");
    EXPECT_EQ(R::didascaliaCosto(1234.5f), "Costo sistema: 1.234,50 €");
}

TEST(RegoleBancoInput, TheSharePriceFollowsTheShareCountOKWillStore)
{
    gValutaDecimali = 2;
    struct Caso
    {
        const char *quote;
        float costo;
        bool aUno;
        const char *prezzo;
    };
    // Counts round before dividing, ties to even: 2.5 becomes 2 shares, so 10 gives 5, while 2.6
    // becomes 3 and gives 3.33. Anything below 1 goes back to one share, even 0.9. Prices round
    // alike: .125 gives .12, .375 gives .38.
    const Caso casi[] = {
        {"4", 10, false, "2.5"},    {"3", 10, false, "3.33"},   {"3", 11, false, "3.67"},
        {"1", 10, false, "10"},     {"", 10, true, ""},         {"0", 10, true, ""},
        {"0.9", 10, true, ""},      {"-2", 10, true, ""},       {"abc", 10, true, ""},
        {"1.5", 10, false, "5"},    {"2.5", 10, false, "5"},    {"2.6", 10, false, "3.33"},
        {"4x", 10, false, "2.5"},   {"8", 0.25f, false, ".03"}, {"1e9", 10, false, "0"},
        {"2", 0.25f, false, ".12"}, {"2", 0.75f, false, ".38"},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(R::quoteDaRiportareAUno(c.quote), c.aUno) << c.quote;
        if (!c.aUno) {
            EXPECT_EQ(R::costoQuotaPerQuote(c.quote, c.costo), c.prezzo) << c.quote << " " << c.costo;
        }
    }
}

TEST(RegoleBancoInput, OKReadsEachBoxByItsLeadingNumber)
{
    struct Caso
    {
        const char *testo;
        int32_t qta, quote;
        float costoQuota;
    };
    // Quantity is held to 0..99999 and shares to 1..99999; the cost keeps its sign and becomes 0
    // when too large for a float.
    const Caso casi[] = {
        {"12", 12, 12, 12},
        {"-3", 0, 1, -3},
        {"abc", 0, 1, 0},
        {"12abc", 12, 12, 12},
        {"2.5", 2, 2, 2.5f},
        {"3.5", 4, 4, 3.5f},
        {"2,50", 2, 2, 2.5f},
        {" 7", 7, 7, 7},
        {"1e5", 99'999, 99'999, 100000},
        {"", 0, 1, 0},
        {"9e99", 99'999, 99'999, 0},
        {".5", 0, 1, 0.5f},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(R::QTADaTesto(c.testo), c.qta) << c.testo;
        EXPECT_EQ(R::QuoteDaTesto(c.testo), c.quote) << c.testo;
        EXPECT_EQ(R::CostoQuotaDaTesto(c.testo), c.costoQuota) << c.testo;
    }
}
