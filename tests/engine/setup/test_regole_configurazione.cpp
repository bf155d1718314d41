/*
 * Checks the rules of the configuration boxes at two moments: corrections applied to the text
 * while it is typed, and the conversion of a finished text to a whole number within a range. The
 * first step is lenient and may leave unusable text in place; the second yields no value for what
 * does not fit.
 */
#include "engine/setup/RegoleConfigurazione.h"
#include "engine/setup/ValoreCasella.h"

#include <gtest/gtest.h>

using namespace RegoleConfigurazione;

TEST(RegoleConfigurazione, BoxesCorrectThemselvesWhileTyping)
{
    const struct
    {
        const char *digitato;
        const char *percentuale, *scartoSu12, *tentativo;
    } casi[] = {
        {"150", "100", "12", "150"},
        {"100", "100", "12", "100"},
        {"13", "13", "12", "13"},
        {"12", "12", "12", "12"},
        {"0", "0", "0", "1"},
        {"", "", "", "1"},
        {"abc", "abc", "abc", "1"},
        {"-4", "-4", "-4", "1"},
        {"1000000000", "100", "12", "1"},
        {"999999999", "100", "12", "999999999"},
    };
    for (const auto &c : casi) {
        const QString t = QString::fromLatin1(c.digitato);
        EXPECT_EQ(correggiPercentuale(t), QLatin1String(c.percentuale)) << c.digitato;
        EXPECT_EQ(correggiScarto(t, 12), QLatin1String(c.scartoSu12)) << c.digitato;
        EXPECT_EQ(correggiTentativo(t), QLatin1String(c.tentativo)) << c.digitato;
    }
}

TEST(RegoleConfigurazione, EachTypeEnablesItsOwnControls)
{
    EXPECT_FALSE(opzioniRiduzioneAbilitate(tipoNonRidotto));
    EXPECT_FALSE(scartoAbilitato(tipoNonRidotto));
    EXPECT_TRUE(opzioniRiduzioneAbilitate(tipoRidotto));
    EXPECT_FALSE(scartoAbilitato(tipoRidotto));
    EXPECT_FALSE(opzioniRiduzioneAbilitate(tipoMassimaRappresentativita));
    EXPECT_TRUE(scartoAbilitato(tipoMassimaRappresentativita));
}

TEST(ValoreCasella, RoundsHalvesToEvenAndKeepsToItsRange)
{
    const struct
    {
        const char *testo;
        int minimo, massimo;
        // The marker lies outside every range used here, so it cannot be confused with a real
        // result. Empty text reads as 0 and "12abc" as its leading 12; the range then decides,
        // which is why 0.4 fails where the minimum is 1.
        int valore; // -999: not stored
    } casi[] = {{"7", 1, 999, 7},      {"2.5", 1, 999, 2},   {"3.5", 1, 999, 4},  {"0", 1, 999, -999},
                {"0.4", 1, 999, -999}, {"", 0, 20, 0},       {"-5", 0, 20, -999}, {"1000", 1, 999, -999},
                {"12abc", 0, 20, 12},  {"1e30", 0, 20, -999}};
    for (const auto &c : casi) {
        const auto v = interoCasellaEntro(QString::fromLatin1(c.testo), c.minimo, c.massimo);
        EXPECT_EQ(v.value_or(-999), c.valore) << c.testo;
    }
}
