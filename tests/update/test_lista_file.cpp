// The update list: totals, which items are new, and the update record it writes.
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "support/FileOstili.h"
#include "update/clsListaFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

const QDateTime giorno(QDate(2026, 12, 12), QTime(10, 0));

// A file that cannot be opened reads as empty, so a missing record shows up as a failed comparison
// of bytes.
QByteArray byteDi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the file before changing it, so the other records survive when a test sets several in
// turn. A failed ASSERT leaves this helper but not the test that called it.
void scriviRecord(const QString &percorso, int n, double data)
{
    RecordAggiornamenti r;
    r.leggi(percorso);
    ASSERT_TRUE(r.impostaData(n, data));
    ASSERT_TRUE(r.scrivi(percorso));
}

// Item i of the list as the service client leaves it: valid, with its id and date.
void voceDati(clsListaFile &l, int i, int32_t id, const QDateTime &data, int64_t size = 1000)
{
    // Takes the larger number, so filling a lower item later does not cut the list short.
    l.setFileNumero(std::max(l.FileNumero(), i));
    l.setFileID(i, id);
    l.setFileData(i, data);
    l.setFileSize(i, size);
    // ControllaNuovi() clears this flag on items that are not new and does not set it on invalid
    // ones, so an item has to start out valid.
    l.setFileOK(i, true);
}

} // namespace

TEST(ListaFile, TotalsCountValidItemsUpToTheItemCountIn64Bits)
{
    QTemporaryDir dir;
    clsListaFile l(dir.path());
    EXPECT_EQ(l.FileNumeroValidi(), 0);
    EXPECT_EQ(l.FileSizeTotaleValidi(), 0);

    // 3 GiB each: the two valid items add up to 6442450944 bytes, more than 32 bits can hold.
    const int64_t tre = int64_t(3) << 30;
    voceDati(l, 1, 550, giorno, tre);
    voceDati(l, 2, 551, giorno, tre);
    voceDati(l, 3, 552, giorno, 7);
    // Item 3 is locked but no longer valid, so it must be missing from all three totals; the
    // single locked item left is the second.
    l.setFileOK(3, false);
    l.setFileLock(2, true);
    l.setFileLock(3, true);
    l.setFileOK(4, true); // beyond FileNumero: not an item of the list
    l.setFileSize(4, 99);
    EXPECT_EQ(l.FileNumeroValidi(), 2);
    EXPECT_EQ(l.FileNumeroValidiLock(), 1);
    EXPECT_EQ(l.FileSizeTotaleValidi(), 2 * tre);

    // Items run from 1 to 30. Writing to 31 has no effect, a count of 40 is cut to 30, and reading
    // 0 or 31 gives false instead of touching memory outside the list.
    l.setFileOK(31, true);
    l.setFileNumero(40);
    EXPECT_EQ(l.FileNumero(), 30);
    EXPECT_FALSE(l.FileOK(31));
    EXPECT_FALSE(l.FileOK(0));

    l.Azzera();
    EXPECT_EQ(l.FileNumero(), 0);
    EXPECT_EQ(l.FileSize(1), 0);
    EXPECT_FALSE(l.FileData(1).isValid());
}

TEST(ListaFile, VersionTextsAgainstRelease202)
{
    // At least two parts are needed, so "3" is refused while "3.0.0" is new. Missing, empty or
    // non-numeric parts count as 0: "2.x.5" and "2..9" read as 2.0.5 and 2.0.9. Text after the
    // digits and a fourth part are ignored, and blanks do no harm. A negative part or one above
    // 32767 refuses the whole version. "10.0" shows that parts compare as numbers, not as text.
    const struct
    {
        const char *versione;
        bool nuova;
    } casi[] = {
        {"2.1", true},      {"2.0.2", false},    {"2.0.3", true},      {"2.0", false},    {"1.9.9", false},
        {"3", false},       {"2.0.2.7", false},  {"2.0.3.0", true},    {" 2 . 1 ", true}, {"2.x.5", true},
        {"2.x", false},     {"2.1beta", true},   {"x.y", false},       {"", false},       {"3.0.0", true},
        {"40000.0", false}, {"2.0.32767", true}, {"2.0.32768", false}, {"-1.9", false},   {"2..9", true},
        {"10.0", true},
    };
    for (const auto &c : casi)
        EXPECT_EQ(clsListaFile::VersioneNuova(QLatin1String(c.versione), 2, 0, 2), c.nuova) << c.versione;
}

TEST(ListaFile, VersionsAreComparedWithTheRunningProgram)
{
    // Built from the same macros as the program, so the test holds at each release: the running
    // version is not new, one patch later is.
    const QString propria =
        QStringLiteral("%1.%2.%3").arg(CV_VERSION_MAJOR).arg(CV_VERSION_MINOR).arg(CV_VERSION_PATCH);
    EXPECT_FALSE(clsListaFile::VersioneNuova(propria));
    EXPECT_TRUE(clsListaFile::VersioneNuova(
        QStringLiteral("%1.%2.%3").arg(CV_VERSION_MAJOR).arg(CV_VERSION_MINOR).arg(CV_VERSION_PATCH + 1)));
    EXPECT_FALSE(clsListaFile::VersioneNuova(QStringLiteral("0.9")));
}

TEST(ListaFile, ADataItemIsNewOnlyWhenLaterThanItsLastDownload)
{
    QTemporaryDir dir;
    clsListaFile l(dir.path());
    // Both ids get the same date. Items 3, 5 and 6 then share id 552 and differ in their date
    // alone, one second either side of the record or not valid at all.
    scriviRecord(l.FileAggiornamenti(), 551, dataDaMomento(giorno));
    scriviRecord(l.FileAggiornamenti(), 552, dataDaMomento(giorno));
    voceDati(l, 2, 551, giorno);
    voceDati(l, 3, 552, giorno.addSecs(1));
    // Id 553 has no record, so even a date 3000 days back counts as new.
    voceDati(l, 4, 553, giorno.addDays(-3000)); // never downloaded
    voceDati(l, 5, 552, giorno.addSecs(-1));
    voceDati(l, 6, 552, QDateTime()); // a date that did not parse
    l.ControllaNuovi();
    EXPECT_FALSE(l.FileOK(2)) << "the same date is no news";
    EXPECT_TRUE(l.FileOK(3)) << "one second later is";
    EXPECT_TRUE(l.FileOK(4));
    EXPECT_FALSE(l.FileOK(5));
    EXPECT_FALSE(l.FileOK(6));
}

TEST(ListaFile, WithoutARecordEveryDataItemIsNewAndNoFileIsCreated)
{
    QTemporaryDir dir;
    clsListaFile l(dir.path());
    voceDati(l, 1, 551, giorno);
    voceDati(l, 2, 552, giorno);
    l.setFileOK(2, false);
    l.ControllaNuovi();
    EXPECT_TRUE(l.FileOK(1));
    EXPECT_FALSE(l.FileOK(2)) << "an invalid item stays invalid";
    EXPECT_FALSE(QFile::exists(l.FileAggiornamenti()));

    // Infinity is a legal double but no date. Taken as a number it would be later than any file,
    // and the item would never be offered again.
    scriviRecord(l.FileAggiornamenti(), 551, std::numeric_limits<double>::infinity());
    l.setFileOK(1, true);
    l.ControllaNuovi();
    EXPECT_TRUE(l.FileOK(1)) << "a record that is no date reads as never downloaded";
}

TEST(ListaFile, AProgramItemIsNewWhenNewerAndNotAlreadyWaiting)
{
    QTemporaryDir dir;
    // Makes a new list at each call in the same folder, so the results differ by the version text
    // and by what lies in the folder, not by leftovers in the list.
    const auto programma = [&](const char *versione) {
        clsListaFile l(dir.path());
        l.setFileNumero(1);
        l.setFileEXE(1, true);
        l.setFileID(1, 550);
        l.setFileNome(1, QStringLiteral("Setup.run"));
        l.setFileVersione(1, QLatin1String(versione));
        l.setFileSize(1, 10);
        l.setFileOK(1, true);
        l.ControllaNuovi();
        return l.FileOK(1);
    };
    EXPECT_TRUE(programma("999.0"));
    EXPECT_FALSE(programma("0.1"));
    EXPECT_FALSE(programma(""));
    QFile attesa(dir.filePath(QStringLiteral("Setup.run")));
    // The file stays empty while the item declares 10 bytes: its presence under the item's name is
    // enough to drop the item, whatever its size.
    ASSERT_TRUE(attesa.open(QIODevice::WriteOnly));
    attesa.close();
    EXPECT_FALSE(programma("999.0")) << "a setup already downloaded is not fetched again";
}

TEST(ListaFile, RecordsAreWrittenInPlaceGrowingWithZeroRecordsAndNeverShrinking)
{
    QTemporaryDir dir;
    clsListaFile l(dir.path());
    const QString file = l.FileAggiornamenti();
    // Dates are days counted from 30 December 1899, so noon of 1 January 1900 is 2.5.
    l.ScriviNuovi(1, QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    EXPECT_EQ(byteDi(file).toHex(), QByteArray("0000000000000440")) << "2.5 days as a little-endian double";

    // Record n sits at byte (n - 1) * 8, so writing 552 stretches the file to 4416 bytes. Record 1
    // keeps its value and the 550 records in between are zero, which reads as never downloaded.
    l.ScriviNuovi(552, giorno);
    QByteArray b = byteDi(file);
    ASSERT_EQ(b.size(), 552 * 8);
    EXPECT_EQ(b.left(8).toHex(), QByteArray("0000000000000440"));
    EXPECT_EQ(b.mid(8, 550 * 8), QByteArray(550 * 8, '\0'));
    RecordAggiornamenti r(b);
    EXPECT_DOUBLE_EQ(r.data(552), dataDaMomento(giorno));

    l.ScriviNuovi(551, giorno);
    EXPECT_EQ(byteDi(file).size(), 552 * 8) << "an earlier record does not shorten the file";
    // Numbers outside 1 to 1024 must write nothing; 1024 itself is the last allowed and brings the
    // file to 8192 bytes.
    for (int32_t fuori : {0, -1, 1025}) {
        l.ScriviNuovi(fuori, giorno);
        EXPECT_EQ(byteDi(file).size(), 552 * 8) << fuori;
    }
    l.ScriviNuovi(1024, giorno);
    EXPECT_EQ(byteDi(file).size(), 1024 * 8);
}

TEST(ListaFile, TheStartUpReadsTheCheckRecordTheListWrites)
{
    QTemporaryDir dir;
    clsListaFile l(dir.path());
    // Ties the two sides together: the list writes record 1, and the start-up check finds it 4
    // minutes old and not due, then due at exactly 5.
    l.ScriviNuovi(1, giorno);
    EXPECT_FALSE(aggiornamentoDovuto(5, l.FileAggiornamenti(), giorno.addSecs(4 * 60)));
    EXPECT_TRUE(aggiornamentoDovuto(5, l.FileAggiornamenti(), giorno.addSecs(5 * 60)));
}

TEST(ListaFile, AnUpdateRecordThatIsNoRegularFileIsNeitherReadNorReplaced)
{
    for (FileOstile tipo : fileOstili()) {
        QTemporaryDir dir;
        clsListaFile l(dir.path());
        // Puts something other than an ordinary file where the record belongs, before the list
        // tries to read it.
        creaFileOstile(l.FileAggiornamenti(), tipo, 1024 * 1024 * 1024);
        voceDati(l, 1, 551, giorno);
        l.ControllaNuovi();
        // The unreadable record counts as no record, so the item stays new.
        EXPECT_TRUE(l.FileOK(1)) << nomeFileOstile(tipo);
        l.ScriviNuovi(551, giorno);
        // 551 * 8 bytes is the size a fresh record file would have after this write; finding one
        // would mean that the odd file had been replaced.
        EXPECT_FALSE(QFileInfo(l.FileAggiornamenti()).isFile() &&
                     QFileInfo(l.FileAggiornamenti()).size() == 551 * 8)
            << nomeFileOstile(tipo);
    }
}
