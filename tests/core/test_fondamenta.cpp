/*
 * Checks the base functions the rest builds on: rounding, reading typed numbers, code page 1252,
 * random numbers, the column mask, the scripted prompter and the data folder. Most tests run a
 * table of inputs through one function, so a new case is a new row. Tests that need state set it
 * themselves, by restarting a generator from a fixed value or through a local object for the
 * locale or the prompter; the last one relies on the environment the tests are started in.
 */
#include "core/Arrotonda.h"
#include "core/CartellaDati.h"
#include "core/Casuale.h"
#include "core/Colonna.h"
#include "core/NumeroIniziale.h"
#include "core/PrompterScriptato.h"
#include "core/Testo1252.h"
#include "core/mkzFunzioniGeneriche.h"
#include "support/LocaleProcesso.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

TEST(ArrotondaPari, HalvesGoToTheEvenNeighbour)
{
    // Only exact halves look at the neighbour's parity; 2.4999 and 2.5001 go to the nearest whole
    // number. A negative zero from -0.5 would pass too, as it equals 0.
    const struct
    {
        double in, out;
    } casi[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},
                {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const auto &c : casi)
        EXPECT_EQ(ArrotondaPari(c.in), c.out) << c.in;
}

TEST(ArrotondaPari, Int32RefusesWhatDoesNotFit)
{
    // The limit applies after rounding: 2147483647.4 rounds down to the largest value and fits.
    // Likewise 32767.5 is refused below, since its even neighbour is 32768.
    EXPECT_EQ(ArrotondaPariInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(ArrotondaPariInt32(2147483648.0).has_value());
    EXPECT_FALSE(ArrotondaPariInt32(std::nan("")).has_value());
    EXPECT_EQ(ArrotondaPariInt16(-32768.4), -32768);
    EXPECT_FALSE(ArrotondaPariInt16(32767.5).has_value());
}

TEST(NumeroIniziale, ReadsTheLeadingNumberWhateverFollows)
{
    // Blanks, tabs and line ends are skipped even between digits, so "1 2 3" is 123. Reading stops
    // at a comma, a second point or a letter that doesn't fit; D works as E, an exponent without
    // digits is ignored, and &H and &o start hexadecimal and octal.
    const struct
    {
        const char *testo;
        double valore;
    } casi[] = {{"", 0},       {"abc", 0},   {"12", 12},     {"  12  ", 12}, {"1 2 3", 123},
                {"12abc", 12}, {"-7", -7},   {"+3.5", 3.5},  {"3,5", 3},     {".5", 0.5},
                {"1e3", 1000}, {"1D2", 100}, {"2e", 2},      {"&H1F", 31},   {"&o17", 15},
                {"&HZZ", 0},   {"-", 0},     {"\t4\n2", 42}, {"1.2.3", 1.2}};
    for (const auto &c : casi)
        EXPECT_DOUBLE_EQ(NumeroIniziale(QString::fromUtf8(c.testo)), c.valore) << c.testo;
}

// What users type into the number boxes ("Trova pagina", the shares, the development set-up, the
// score selector's range) reads the same on an Italian desktop as under the C locale.
TEST(NumeroIniziale, TypedNumbersReadTheSameInEveryLocale)
{
    // In "1.234,5" the comma turned into a point is the second one, so both functions stop at
    // 1.234. "184.756" is never taken as thousands, and "1e400", too large for a double, gives 0
    // rather than infinity.
    const struct
    {
        const char *testo;
        double numero;    // NumeroIniziale
        float conVirgola; // mkzValoreDecimale, which takes a comma for the point
    } casi[] = {{"3.5", 3.5, 3.5f},       {"30.4", 30.4, 30.4f},
                {"3,75", 3, 3.75f},       {"1.234,5", 1.234, 1.234f},
                {" -0.5e2", -50, -50},    {"+2.5D1", 25, 25},
                {"0.001", 0.001, 0.001f}, {"12 345.6", 12345.6, 12345.6f},
                {"&HFF", 255, 255},       {"184.756", 184.756, 184.756f},
                {"1e400", 0, 0},          {"abc", 0, 0}};
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProcesso locale(nome);
        ASSERT_TRUE(locale.impostato()) << nome << " is missing: tools/setup-debian.sh generates it";
        const char separatore = std::string(nome) == "C" ? '.' : ',';
        // Proves that the locale is really in force; otherwise the Italian round could pass while
        // still running under the C one.
        ASSERT_EQ(LocaleProcesso::separatoreDecimale(), separatore) << nome;
        for (const auto &c : casi) {
            EXPECT_DOUBLE_EQ(NumeroIniziale(QString::fromLatin1(c.testo)), c.numero)
                << nome << ": " << c.testo;
            EXPECT_FLOAT_EQ(mkzValoreDecimale(QString::fromLatin1(c.testo)), c.conVirgola)
                << nome << ": " << c.testo;
        }
    }
}

TEST(Testo1252, RoundTripsTheCodePageAndMarksWhatItLacks)
{
    // Mixes accented letters, which have the same codes in Latin-1, with the euro, dashes, quotes
    // and Ž, which don't.
    const QString testo = QStringLiteral("Però € – “ciao” Ž àèìòù");
    EXPECT_EQ(da1252(in1252(testo)), testo);
    EXPECT_EQ(in1252(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(in1252(QStringLiteral("Ω")), QByteArray("?"));
    EXPECT_TRUE(scrivibileIn1252(testo));
    // Conversion puts a question mark for what it lacks without failing, so this check is how a
    // caller learns of the loss beforehand.
    EXPECT_FALSE(scrivibileIn1252(QStringLiteral("Sistemi/Ωmega")));
    // The five codes the page leaves unassigned come back as they were read.
    const QByteArray nonAssegnati("\x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(da1252(nonAssegnati), QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(in1252(da1252(nonAssegnati)), nonAssegnati);
    EXPECT_TRUE(scrivibileIn1252(da1252(nonAssegnati)));
    // Other C1 controls are not in the page: their codes hold other characters there.
    EXPECT_EQ(in1252(QStringLiteral("\u0080\u009F")), QByteArray("??"));
}

TEST(Casuale, SameStartGivesSameSequenceInRange)
{
    Casuale a;
    Casuale b;
    a.riavvia(-42);
    b.riavvia(-42);
    for (int i = 0; i < 1000; ++i) {
        const float r = a.prossimo();
        EXPECT_EQ(r, b.prossimo());
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
    // Both generators are a thousand numbers in; restarting must begin a new sequence, and
    // neighbouring starts must differ from the first number.
    b.riavvia(-43);
    a.riavvia(-42);
    EXPECT_NE(a.prossimo(), b.prossimo());
}

TEST(Casuale, ChoiceCoversOneToN)
{
    Casuale c;
    c.riavvia(-7);
    // Entry 0 stays unused. The ASSERTs in the loop come before the count, so a value out of range
    // can't write outside the array.
    int visti[7] = {};
    for (int i = 0; i < 5000; ++i) {
        const int s = c.scelta(6);
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 6);
        ++visti[s];
    }
    // An even spread gives about 833 each, so 600 leaves ample room; with a fixed start the
    // outcome is the same at each run.
    for (int s = 1; s <= 6; ++s)
        EXPECT_GT(visti[s], 600) << s;
}

TEST(Colonna, NumbersLieInTheirWordsAndPointsCountShared)
{
    EXPECT_EQ(bitNumero(1), 0x1u);
    EXPECT_EQ(bitNumero(10), 0x200u);
    // The second word starts at bit 16, so bits 10 to 15 belong to no number.
    EXPECT_EQ(bitNumero(11), 0x10000u);
    EXPECT_EQ(bitNumero(20), 0x2000000u);
    Colonna a = 0;
    Colonna b = 0;
    for (int n = 1; n <= 10; ++n)
        a |= bitNumero(n);
    for (int n = 6; n <= 15; ++n)
        b |= bitNumero(n);
    // The first column holds 1 to 10 and the second 6 to 15, so they share 6 to 10.
    EXPECT_EQ(Punti(a, b), 5);
    EXPECT_EQ(quantiNumeri(a), 10);
    EXPECT_EQ(colonnaDaParole(0xFFFF, 0xFFFF), mascheraNumeri);
    // Both arguments have only bits that stand for no number, and these never count as points.
    EXPECT_EQ(Punti(0xFC00FC00u, 0xFC00FC00u), 0);
}

TEST(PrompterScriptato, AnswersFromTheScriptAndRecords)
{
    PrompterScriptatoInstallato installato;
    installato.prompter.rispondiMessaggio(Prompter::Si);
    EXPECT_EQ(Prompter::get().messaggio(QStringLiteral("Salvare?"), Prompter::SiNoAnnulla, Prompter::Domanda,
                                        QStringLiteral("Corvalindo")),
              Prompter::Si);
    // The script's one answer is used up, so this question gets No; it is recorded all the same.
    EXPECT_EQ(
        Prompter::get().messaggio(QStringLiteral("Ancora?"), Prompter::SiNo, Prompter::Domanda, QString()),
        Prompter::No);
    EXPECT_EQ(installato.prompter.testiMessaggi(), QStringList({"Salvare?", "Ancora?"}));
}

TEST(Ambiente, DataFolderAndLocaleAreThoseOfTheTests)
{
    // The variable may hold a closing slash or doubled ones, so it is cleaned before comparing.
    EXPECT_EQ(cartellaDati(), QDir::cleanPath(qEnvironmentVariable("CORVALINDO_HOME")));
    EXPECT_TRUE(assicuraCartellaDati());
    // The point between thousands shows that Qt's default locale is an Italian-style one, not C.
    EXPECT_EQ(QLocale().toString(184756), QStringLiteral("184.756"));
}
