/*
 * Follows a draw on its way into the checks, either typed in eleven boxes or read from the archive
 * file. Typed text becomes a set of numbers plus a Numerone, or an Overflow error, and can be
 * stored in clsDati and turned back into box texts. Archive records written with codifica are
 * stepped through by NavigazioneArchivio, then turned into a draw with prizes or into Italian
 * texts.
 */
#include "archive/RecordEstrazione.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/NavigazioneArchivio.h"
#include "checking/TestiSpoglio.h"
#include "core/Globali.h"
#include "model/clsDati.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList caselle(std::initializer_list<QString> numeri, const QString &numerone = {})
{
    QStringList t(numeri);
    // Pads to ten boxes so that the Numerone lands at index 10; more than ten numbers would push
    // it further on.
    while (t.size() < 10)
        t.append(QString());
    t.append(numerone);
    return t;
}

Colonna insieme(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    // One bit per number, so order is lost and a repeat changes nothing, which is also what the
    // typed draw is expected to do.
    for (const int n : numeri)
        c |= bitNumero(n);
    return c;
}

RecordEstrazione estrazione(int numero)
{
    RecordEstrazione r;
    r.Numero = numero;
    r.Giorno = 21;
    r.Mese = 1;
    r.Anno = 2013;
    r.Ora = 9;
    // Gives the odd numbers: i = 1 gives 1 and i = 10 gives 19.
    for (int i = 1; i <= 10; ++i)
        r.Numeri[std::size_t(i)] = uint8_t(2 * i - 1);
    r.Numeri[RecordEstrazione::Numerone] = 7;
    r.NumeroniRealizzati = 3;
    r.Vincita9 = 129.54f;
    r.Vincita8Piu = 41.47f;
    r.Montepremi = 23152.35;
    return r;
}

} // namespace

TEST(EstrazioneDigitata, TypedBoxesGiveTheDrawTheChecksTake)
{
    struct Caso
    {
        const char *caso;
        QStringList testi;
        Colonna numeri;
        int numerone;
        QString errore;
    };
    // Unlike the debug draw, a number out of range is dropped and the rest still count: 0, 21 and
    // 3 leave just 3. Reading stops at the first character that does not fit, so 4abc gives 4 and
    // 6,9 gives 6, while &H0B is read as hexadecimal 11. 32768 and 4e4 do not fit in 16 bits, and
    // a Numerone of 256 or -1 does not fit in a byte, so these give Overflow.
    const Caso casi[] = {
        {"ten numbers and the Numerone",
         caselle({"1", "2", "3", "4", "5", "6", "7", "8", "9", "20"}, "5"),
         insieme({1, 2, 3, 4, 5, 6, 7, 8, 9, 20}),
         5,
         {}},
        {"0 and 21 left out", caselle({"0", "21", "3"}), insieme({3}), 0, {}},
        {"a repeat counts once", caselle({"7", "7", "8"}), insieme({7, 8}), 0, {}},
        {"halves to even", caselle({"2.5", "3.5", " 4abc", "6,9"}, "7.5"), insieme({2, 4, 6}), 8, {}},
        {"letters, negatives and exponents", caselle({"abc", "-3", "1e1", "&H0B"}), insieme({10, 11}), 0, {}},
        {"Numerone past 20 is kept as typed", caselle({"1"}, "255"), insieme({1}), 255, {}},
        {"Numerone past a byte", caselle({"1"}, "256"), 0, 0, "Overflow"},
        {"negative Numerone", caselle({"1"}, "-1"), 0, 0, "Overflow"},
        {"number past 16 bits", caselle({"32768"}), 0, 0, "Overflow"},
        {"exponent past 16 bits", caselle({"4e4"}), 0, 0, "Overflow"},
        {"every box empty", caselle({}), 0, 0, {}},
    };
    for (const Caso &c : casi) {
        const EstrazioneLetta letta = LeggiEstrazioneDigitata(c.testi);
        EXPECT_EQ(letta.errore, c.errore) << c.caso;
        // With an error there is no draw to compare, so the zeros in those rows are not checked.
        if (!c.errore.isEmpty())
            continue;
        EXPECT_EQ(letta.estrazione.numeri, c.numeri) << c.caso;
        EXPECT_EQ(letta.estrazione.numerone, c.numerone) << c.caso;
        EXPECT_FALSE(letta.estrazione.daArchivio()) << c.caso;
    }
    // The folder check reads no Numerone, so none can stop it.
    EXPECT_TRUE(LeggiEstrazioneDigitata(caselle({"1"}, "999"), false).valida());
}

TEST(EstrazioneDigitata, ClosingKeepsTheBoxesInTheWeeklyData)
{
    clsDati dati;
    // A box out of range is stored as 0 in its own place, so the others do not shift. 20.4 becomes
    // 0 and not 20 because the range is tested before rounding.
    ConservaEstrazioneDigitata(caselle({"21", "0", "2.5", "3.5", "abc", "20.4", "0.3", "20", "-4", "7"}, "9"),
                               dati);
    const int attesi[] = {0, 0, 2, 4, 0, 0, 0, 20, 0, 7, 9};
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(dati.ColonnaVincente(i), attesi[i - 1]) << i;
    // A stored 0 comes back as an empty box, so what was typed as 21 or abc is not recovered, and
    // a fresh clsDati gives eleven empty boxes.
    EXPECT_EQ(TestiUltimaEstrazione(dati), caselle({"", "", "2", "4", "", "", "", "20", "", "7"}, "9"));
    EXPECT_EQ(TestiUltimaEstrazione(clsDati()), caselle({}));
}

TEST(EstrazioneDigitata, ArchiveDrawsCarryTheirNumbersNumeroneAndPrizes)
{
    RecordEstrazione r = estrazione(1);
    // These two replace 5 and 7, which leaves eight numbers: a 0 or a byte out of range is left
    // out and the draw is still used.
    r.Numeri[3] = 0;
    r.Numeri[4] = 33;
    r.Numeri[RecordEstrazione::Numerone] = 0;
    const EstrazioneSpoglio e = EstrazioneDaArchivio(r);
    EXPECT_EQ(e.numeri, insieme({1, 3, 9, 11, 13, 15, 17, 19}));
    EXPECT_EQ(e.numerone, 0);
    ASSERT_TRUE(e.daArchivio());
    EXPECT_FLOAT_EQ(float(e.premi->Vincita9), 129.54f);
    EXPECT_FLOAT_EQ(float(e.premi->Vincita8Piu), 41.47f);
}

TEST(EstrazioneDigitata, ArchiveNavigationStaysWithinTheArchive)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Estrazioni.dat"));
    NavigazioneArchivio nessuno(percorso);
    EXPECT_FALSE(nessuno.CaricaUltimaEstrazione());
    EXPECT_EQ(nessuno.NumeroEstrazioni(), 0);

    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Opening for writing and closing at once leaves an empty file: it exists but holds no record,
    // and loading must fail as it does with a missing one.
    f.close();
    EXPECT_FALSE(NavigazioneArchivio(percorso).CaricaUltimaEstrazione());

    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 1; n <= 5; ++n)
        f.write(estrazione(n).codifica());
    f.write("cut"); // a record cut short is no draw
    f.close();
    NavigazioneArchivio a(percorso);
    ASSERT_TRUE(a.CaricaUltimaEstrazione());
    EXPECT_EQ(a.IndiceEstrazione(), 5);
    EXPECT_EQ(a.NumeroEstrazioni(), 5);
    EXPECT_EQ(a.Estrazione().Numero, 5);
    using F = NavigazioneArchivio;
    // Each row starts where the one before ended, beginning at 5. A step past either end still
    // returns true and stays put: Avanti at 5 gives 5, Indietro at 1 gives 1.
    const struct
    {
        F::Freccia freccia;
        int32_t indice;
    } passi[] = {{F::Avanti, 5},   {F::IndietroVeloce, 1}, {F::Indietro, 1}, {F::AvantiVeloce, 5},
                 {F::Indietro, 4}, {F::Indietro, 3},       {F::Avanti, 4}};
    for (const auto &p : passi) {
        ASSERT_TRUE(a.sposta(p.freccia));
        EXPECT_EQ(a.IndiceEstrazione(), p.indice);
        EXPECT_EQ(a.Estrazione().Numero, p.indice);
    }
    // With the file gone the next move fails and the count drops to 0, so a move goes back to the
    // file and does not rely on what was loaded before.
    QFile::remove(percorso);
    EXPECT_FALSE(a.sposta(F::Avanti));
    EXPECT_EQ(a.NumeroEstrazioni(), 0);
}

TEST(EstrazioneDigitata, ArchiveDrawTextsInItalian)
{
    // The amounts are built with this global currency sign, so it must be set before
    // DescriviEstrazione runs.
    gValutaAbbreviata = QStringLiteral("€");
    const TestiEstrazioneArchivio t = DescriviEstrazione(estrazione(1234));
    EXPECT_EQ(t.data, QStringLiteral("lunedì 21 gennaio 2013 09:00"));
    EXPECT_EQ(t.numero, QStringLiteral("1234"));
    EXPECT_EQ(t.realizzati, QStringLiteral("3"));
    EXPECT_EQ(t.vincite[1], QStringLiteral("129,54 €"));
    // estrazione() leaves the prize behind slot 0 unset, and it must show as a zero amount, not as
    // an empty text.
    EXPECT_EQ(t.vincite[0], QStringLiteral("0,00 €"));
    EXPECT_EQ(t.vincitePiu[1], QStringLiteral("41,47 €"));
    EXPECT_EQ(t.montepremi, QStringLiteral("23.152,35 €"));
    EXPECT_EQ(t.estratti, QStringLiteral("1  3  5  7  9  11  13  15  17  19"));
    EXPECT_EQ(t.numerone, QStringLiteral("7"));
}
