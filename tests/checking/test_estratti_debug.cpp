/*
 * Checks how the twelve slots of EstrattiDebug are filled, from eleven typed boxes or from an
 * archive record, and when no draw comes back. In both cases slot 0 stays 0, slots 1 to 10 keep
 * the numbers in the order given and slot 11 holds the Numerone.
 */
#include "archive/RecordEstrazione.h"
#include "checking/EstrattiDebug.h"

#include <gtest/gtest.h>

namespace {

const QStringList dieci{"3", "1", "2", "4", "5", "6", "7", "8", "9", "10"};

QStringList conNumerone(const QString &numerone)
{
    return dieci + QStringList{numerone};
}

} // namespace

TEST(EstrattiDebug, TypedBoxesGiveTheDrawInTheirOrderOrNothing)
{
    const std::optional<EstrattiDebug> valida = EstrattiDebugDigitati(conNumerone("20"));
    ASSERT_TRUE(valida);
    EXPECT_EQ(*valida, (EstrattiDebug{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 20}));

    struct Caso
    {
        int casella;
        const char *testo;
        int atteso; // 0: no draw
    };
    // The range is tested before rounding, and halves go to the even number: 20.4 and 0.6 are
    // refused although they would round to 20 and 1, while 2.5 gives 2 and 3.5 gives 4. Box 0 with
    // 1 fails because dieci already has a 1 in its second box.
    const Caso casi[] = {
        {10, "", 0},    {10, "0", 0},      {10, "21", 0},      {10, "-3", 0},  {10, "abc", 0},
        {10, "1.4", 1}, {10, "12abc", 12}, {10, "2.5", 2},     {10, "3.5", 4}, {10, "20.4", 0},
        {10, "0.6", 0}, {10, "1e1", 10},   {10, "1e400", 0},   {10, " 7", 7},  {0, "11", 11},
        {0, "20", 20},  {0, "1", 0},       {4, "99999999", 0},
    };
    for (const Caso &c : casi) {
        QStringList testi = conNumerone("5");
        testi[c.casella] = QString::fromUtf8(c.testo);
        const std::optional<EstrattiDebug> e = EstrattiDebugDigitati(testi);
        if (c.atteso == 0) {
            EXPECT_FALSE(e) << c.casella << " " << c.testo;
        } else {
            ASSERT_TRUE(e) << c.casella << " " << c.testo;
            EXPECT_EQ((*e)[std::size_t(c.casella + 1)], c.atteso) << c.testo;
        }
    }
    // A missing box reads as empty.
    EXPECT_FALSE(EstrattiDebugDigitati(dieci));
    EXPECT_EQ(TestoEstrattiNonValidi(),
              QStringLiteral("Estratti non validi! \r\nImpossibile eseguire il debug."));
}

TEST(EstrattiDebug, ArchiveDrawsNeedTenDifferentNumbersAndKeepTheirNumerone)
{
    RecordEstrazione r;
    for (int i = 1; i <= 10; ++i)
        r.Numeri[std::size_t(i)] = uint8_t(21 - i);
    // An archive Numerone of 0 is accepted, unlike a typed one.
    r.Numeri[RecordEstrazione::Numerone] = 0;
    const std::optional<EstrattiDebug> e = EstrattiDebugArchivio(r);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, (EstrattiDebug{0, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 0}));
    // 20 is in range but already sits in slot 1, so it fails as a duplicate.
    for (const uint8_t guasto : {uint8_t(0), uint8_t(21), uint8_t(255), uint8_t(20)}) {
        RecordEstrazione g = r;
        g.Numeri[5] = guasto;
        EXPECT_FALSE(EstrattiDebugArchivio(g)) << int(guasto);
    }
}
