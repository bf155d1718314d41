/*
 * Checks the weekly data object and its text file of 434 lines, written by scriviDatiSettimanali
 * and read by leggiDatiSettimanali. The file tests build their lines with righeValide, spoil some
 * by index, write them with scrivi into a temporary folder and look at the object read back. They
 * tell apart two outcomes: a winning number that is dropped while reading goes on, and a refused
 * file, which puts the object back to its defaults. The last test uses the global gDati and the
 * path from percorsoDatiSettimanali instead.
 */
#include "core/PrompterScriptato.h"
#include "model/clsDati.h"
#include "support/FileOstili.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The 434 lines of a file whose every value differs from the defaults.
QStringList righeValide()
{
    // Tests replace lines by index, so the layout matters: 0 to 2 are number, date and time,
    // winning number i is at i + 2, the description of row k at 14 + 21 * (k - 1), and its weight
    // c is c lines further on.
    QStringList r = {"  123 ", "15/03/2026", " 20:30 "};
    for (int i = 1; i <= 11; ++i)
        r << QStringLiteral(" %1").arg(i + 5);
    for (int k = 1; k <= 20; ++k) {
        r << QStringLiteral("  Ritardatari %1").arg(k);
        // Weights run from 21 at (1, 1) to 420 at (20, 20) without repeats, so a read shifted by a
        // line shows up.
        for (int c = 1; c <= 20; ++c)
            r << QStringLiteral(" %1").arg(k * 20 + c);
    }
    return r;
}

void scrivi(const QString &percorso, const QStringList &righe, const char *fine = "\r\n")
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last line gets its terminator too, so n lines give n line ends.
    for (const QString &r : righe)
        f.write(r.toLatin1() + fine);
}

} // namespace

TEST(clsDati, NewObjectHoldsTheDefaultsAndIgnoresOutOfRange)
{
    clsDati d;
    EXPECT_TRUE(d.ConcorsoNumero().isEmpty());
    EXPECT_EQ(d.ConcorsoData(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(d.ConcorsoOra(), QStringLiteral("08:00"));
    EXPECT_EQ(d.PicchettoDescrizione(20), QStringLiteral("Picchetto N. 20"));
    for (int k = 1; k <= 20; ++k)
        for (int c = 1; c <= 20; ++c)
            ASSERT_EQ(d.PicchettoValore(k, c), 1);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(d.ColonnaVincente(i), 0);

    // Comparing whole objects also catches a stray write into a cell other than the one addressed.
    const clsDati prima = d;
    d.setPicchettoValore(21, 1, 5);
    d.setPicchettoValore(1, 0, 5);
    d.setPicchettoDescrizione(0, QStringLiteral("x"));
    d.setColonnaVincente(12, 3);
    d.setColonnaVincente(3, 70000);
    EXPECT_EQ(d, prima);
    EXPECT_EQ(d.PicchettoValore(0, 0), 0);

    d.setColonnaVincente(11, 7);
    d.setPicchettoValore(2, 3, 999);
    EXPECT_EQ(d.ColonnaVincente(11), 7);
    EXPECT_EQ(d.PicchettoValore(2, 3), 999);
    d.Azzera();
    EXPECT_EQ(d, prima);
}

TEST(DatiSettimanali, WritingThenReadingGivesEveryValueBack)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Corvalindo.dat"));
    clsDati d;
    d.setConcorsoNumero(QStringLiteral("  42 "));
    d.setConcorsoData(QStringLiteral("21/03/2026"));
    d.setConcorsoOra(QStringLiteral("20:00"));
    for (int i = 1; i <= 11; ++i)
        d.setColonnaVincente(i, i == 3 ? -4 : i * 2);
    // The outer spaces and the euro sign, which ISO 8859-1 lacks, must both survive the file.
    d.setPicchettoDescrizione(5, QStringLiteral("  Però più € "));
    d.setPicchettoValore(7, 20, -12);
    d.setPicchettoValore(20, 1, 999);
    ASSERT_TRUE(scriviDatiSettimanali(percorso, d));

    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray byte = f.readAll();
    EXPECT_EQ(byte.count("\r\n"), 434);
    // A positive number has a space where a negative one has its sign, and the contest number goes
    // out with its own spaces.
    EXPECT_TRUE(byte.startsWith("  42 \r\n21/03/2026\r\n20:00\r\n 2\r\n 4\r\n-4\r\n"));

    clsDati letti;
    ASSERT_TRUE(leggiDatiSettimanali(percorso, letti));
    // Reading trims the contest number, so the expected object is adjusted before the comparison.
    d.setConcorsoNumero(QStringLiteral("42"));
    EXPECT_EQ(letti, d);
}

TEST(DatiSettimanali, LinesAreReadAsNumbersAndTextsOfTheirKind)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Corvalindo.dat"));
    QStringList r = righeValide();
    r[3] = QStringLiteral("     9");
    r[4] = QStringLiteral("70000"); // fits 32 bits, not 16: dropped, reading goes on
    r[5] = QStringLiteral("abc");
    // Indexes 15 to 17 are weights 1 to 3 of row 1. Halves go to the even neighbour, 3.5 to 4 and
    // 2.5 to 2, and 1,5 gives 1.
    r[15] = QStringLiteral("3.5");
    r[16] = QStringLiteral("2.5");
    r[17] = QStringLiteral("1,5");
    // Bare LF here, CR LF in the other tests: the reader must accept both.
    scrivi(percorso, r, "\n");

    clsDati d;
    ASSERT_TRUE(leggiDatiSettimanali(percorso, d));
    EXPECT_EQ(d.ConcorsoNumero(), QStringLiteral("123"));
    EXPECT_EQ(d.ConcorsoOra(), QStringLiteral("20:30"));
    EXPECT_EQ(d.ColonnaVincente(1), 9);
    EXPECT_EQ(d.ColonnaVincente(2), 0);
    EXPECT_EQ(d.ColonnaVincente(3), 0);
    EXPECT_EQ(d.ColonnaVincente(11), 16);
    EXPECT_EQ(d.PicchettoDescrizione(1), QStringLiteral("  Ritardatari 1"));
    EXPECT_EQ(d.PicchettoValore(1, 1), 4);
    EXPECT_EQ(d.PicchettoValore(1, 2), 2);
    EXPECT_EQ(d.PicchettoValore(1, 3), 1);
    EXPECT_EQ(d.PicchettoValore(20, 20), 420);
}

TEST(DatiSettimanali, BadFilesLeaveTheDefaults)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Corvalindo.dat"));
    const struct
    {
        const char *caso;
        int riga; // the line replaced, or -1; cut: the lines kept
        const char *testo;
        int taglio;
    } casi[] = {{"cut after line 200", -1, "", 200},
                {"empty", -1, "", 0},
                {"one line short, its last ended by CR LF", -1, "", 433},
                {"winning number beyond 32 bits", 8, "3000000000", 434},
                {"weight beyond 16 bits", 40, "40000", 434},
                {"last weight beyond 16 bits", 433, "-32769", 434}};
    const clsDati predefiniti;
    for (const auto &c : casi) {
        QStringList r = righeValide().mid(0, c.taglio);
        if (c.riga >= 0)
            r[c.riga] = QString::fromLatin1(c.testo);
        scrivi(percorso, r);
        clsDati d;
        // A time unlike the default makes the reset visible; an object merely left alone would
        // fail the comparison.
        d.setConcorsoOra(QStringLiteral("già cambiato"));
        EXPECT_FALSE(leggiDatiSettimanali(percorso, d)) << c.caso;
        EXPECT_EQ(d, predefiniti) << c.caso;
    }
    for (FileOstile ostile : fileOstili()) {
        creaFileOstile(percorso, ostile, 64 * 1024 * 1024);
        clsDati d;
        d.setConcorsoOra(QStringLiteral("già cambiato"));
        EXPECT_FALSE(leggiDatiSettimanali(percorso, d)) << nomeFileOstile(ostile);
        EXPECT_EQ(d, predefiniti) << nomeFileOstile(ostile);
    }
    clsDati d;
    EXPECT_FALSE(leggiDatiSettimanali(dir.filePath(QStringLiteral("manca.dat")), d));
    EXPECT_EQ(d, predefiniti);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("manca.dat"))));
}

// The object drops a winning number beyond 16 bits and keeps what it held; the reading goes on
// and resets nothing, since the file is not refused.
TEST(DatiSettimanali, AWinningNumberBeyond16BitsKeepsTheValueHeldBefore)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Corvalindo.dat"));
    QStringList r = righeValide();
    r[4] = QStringLiteral("70000");
    r[13] = QStringLiteral("-40000");
    scrivi(percorso, r);
    clsDati d;
    // Indexes 4 and 13 are winning numbers 2 and 11. Seeding them with 17 and 3 tells keeping the
    // old value from resetting it to 0.
    d.setColonnaVincente(2, 17);
    d.setColonnaVincente(11, 3);
    ASSERT_TRUE(leggiDatiSettimanali(percorso, d));
    EXPECT_EQ(d.ColonnaVincente(2), 17);
    EXPECT_EQ(d.ColonnaVincente(11), 3);
    EXPECT_EQ(d.ColonnaVincente(1), 6);
    EXPECT_EQ(d.PicchettoValore(20, 20), 420);
}

TEST(DatiSettimanali, ProgramWideObjectUsesTheDataFolderAndReportsAFailedSave)
{
    const QString percorso = percorsoDatiSettimanali();
    EXPECT_EQ(QFileInfo(percorso).fileName(), QStringLiteral("Corvalindo.dat"));
    QFile::remove(percorso);
    gDati.setConcorsoNumero(QStringLiteral("77"));
    SalvaDatiSettimanali();
    // Clearing first proves that 77 comes back from the file.
    gDati.Azzera();
    CaricaDatiSettimanali();
    EXPECT_EQ(gDati.ConcorsoNumero(), QStringLiteral("77"));

    // A folder where the file should be: the write fails, the user is told, nothing changes.
    QFile::remove(percorso);
    ASSERT_TRUE(QDir().mkpath(percorso));
    PrompterScriptatoInstallato installato;
    SalvaDatiSettimanali();
    // ASSERT, because first() below needs a list that is not empty.
    ASSERT_EQ(installato.prompter.testiMessaggi().size(), 1);
    EXPECT_TRUE(installato.prompter.testiMessaggi().first().startsWith(
        QStringLiteral("Impossibile salvare i dati settimanali")));
    EXPECT_TRUE(QFileInfo(percorso).isDir());
    QDir(percorso).removeRecursively();
}
