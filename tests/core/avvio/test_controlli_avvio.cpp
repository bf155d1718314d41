/*
 * Covers the checks made while the program starts: the path taken from the command line, the
 * screen size, whether an update check is due, and whether the draw archive and its statistics
 * files are there. The file tests work in a temporary folder that is removed at the end of each
 * test. Damaged, missing or odd files must lead to a plain answer: an unreadable update record
 * means that a check is due, and an unreadable archive is refused.
 */
#include "core/StatisticheArchivio.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/mkzFunzioniApplicazione.h"
#include "support/FileOstili.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Writes the date as the eight bytes of a double, lowest byte first whatever the machine. The bits
// go through an integer by memcpy because the byte order function works on integers.
void scriviData(const QString &percorso, double data)
{
    quint64 bit = 0;
    std::memcpy(&bit, &data, sizeof bit);
    QByteArray record(8, '\0');
    qToLittleEndian(bit, record.data());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(record);
}

QDateTime alle(int ora, int minuto, int secondo)
{
    return QDateTime(QDate(2026, 3, 14), QTime(ora, minuto, secondo));
}

} // namespace

// The first argument, the program's own name, is left out and the rest are joined with one blank.
// At most one quote goes from each end, so a doubled quote leaves one behind, and a lone quote
// gives an empty path.
TEST(RigaDiComando, IsOnePathWithOneQuoteRemovedAtEachEnd)
{
    const struct
    {
        QStringList argomenti;
        const char *atteso;
    } casi[] = {
        {{"Corvalindo"}, ""},
        {{"Corvalindo", "\"/home/io/I miei sistemi/prova.Cvs\""}, "/home/io/I miei sistemi/prova.Cvs"},
        {{"Corvalindo", "\""}, ""},
        {{"Corvalindo", "/tmp/a.Cvs\""}, "/tmp/a.Cvs"},
        {{"Corvalindo", "\"/tmp/a.Cvs"}, "/tmp/a.Cvs"},
        {{"Corvalindo", "\"\"/tmp/a.Cvs\"\""}, "\"/tmp/a.Cvs\""},
        // A path the shell split at its blanks arrives whole.
        {{"Corvalindo", "/home/io/I", "miei", "sistemi.Cvs"}, "/home/io/I miei sistemi.Cvs"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(mkzRigaDiComando(c.argomenti), QString::fromUtf8(c.atteso))
            << c.argomenti.join('|').toStdString();
}

TEST(ControlloRisoluzione, AcceptsFrom799By599)
{
    // The lowest accepted size is one pixel below the 800x600 named in the message, in both
    // directions; one pixel less in either fails.
    EXPECT_TRUE(risoluzioneSufficiente(799, 599));
    EXPECT_TRUE(risoluzioneSufficiente(1920, 1080));
    EXPECT_FALSE(risoluzioneSufficiente(798, 599));
    EXPECT_FALSE(risoluzioneSufficiente(799, 598));
    // A desktop scaled by 1.5 shows 640 by 480 logical pixels of a 960 by 720 screen.
    const QSizeF schermo = pixelFisici({640, 480}, 1.5);
    EXPECT_EQ(schermo, QSizeF(960, 720));
    // The physical size counts: 640 by 480 would be refused, but the 960 by 720 behind it passes.
    EXPECT_TRUE(risoluzioneSufficiente(schermo.width(), schermo.height()));
    EXPECT_EQ(
        messaggioRisoluzione(640, 480),
        QStringLiteral("ATTENZIONE!\nLa risoluzione attuale dello schermo (640X480) non è sufficiente per "
                       "un corretto funzionamento del programma.\nImpostare una risoluzione di almeno "
                       "800x600 pixel dal 'Pannello di Controllo' di Windows.\n\nContinuare il "
                       "caricamento del programma ?"));
}

// Seconds are ignored. From 10:00:59 to 10:05:00 little more than four minutes pass, yet the
// minute goes from 0 to 5, so a check is due; from 10:00:00 to 10:04:59 it reaches 4 and is not.
// The count also carries on over midnight.
TEST(AggiornamentoDovuto, CountsMinuteBoundariesCrossed)
{
    QTemporaryDir dir;
    const QString update = dir.filePath("Update.dat");
    const struct
    {
        QDateTime ultimo, adesso;
        bool dovuto;
    } casi[] = {
        {alle(10, 0, 59), alle(10, 5, 0), true},
        {alle(10, 0, 0), alle(10, 4, 59), false},
        {alle(23, 58, 0), QDateTime(QDate(2026, 3, 15), QTime(0, 3, 0)), true},
        {alle(10, 0, 0), alle(10, 0, 0), false},
    };
    for (const auto &c : casi) {
        scriviData(update, dataDaMomento(c.ultimo));
        EXPECT_EQ(aggiornamentoDovuto(5, update, c.adesso), c.dovuto) << c.ultimo.toString().toStdString();
    }
}

TEST(AggiornamentoDovuto, IsDueWhenTheRecordCannotBeRead)
{
    QTemporaryDir dir;
    const QString update = dir.filePath("Update.dat");
    EXPECT_TRUE(aggiornamentoDovuto(5, update, alle(10, 0, 0)));
    EXPECT_FALSE(QFile::exists(update)) << "reading the record never creates the file";

    QFile corto(update);
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    // Four bytes are half a record, too few to hold a date.
    corto.write("1234");
    corto.close();
    EXPECT_TRUE(aggiornamentoDovuto(5, update, alle(10, 0, 0)));

    scriviData(update, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(aggiornamentoDovuto(5, update, alle(10, 0, 0)));
    // A finite number, but far beyond any date, so testing for NaN and infinity alone would not
    // catch it.
    scriviData(update, 1e300);
    EXPECT_TRUE(aggiornamentoDovuto(5, update, alle(10, 0, 0)));

    for (FileOstile tipo : fileOstili()) {
        // The size passed is 1 GiB, 1073741824, which still fits a 32-bit int.
        creaFileOstile(update, tipo, 1024 * 1024 * 1024);
        EXPECT_TRUE(aggiornamentoDovuto(5, update, alle(10, 0, 0))) << nomeFileOstile(tipo);
    }
}

TEST(ArchivioLeggibile, OnlyARegularFileOfDrawsIsAnArchive)
{
    QTemporaryDir dir;
    // The slash is part of the archive path, because file names are appended to it directly.
    const QString archivio = dir.path() + '/';
    const QString estrazioni = archivio + "Estrazioni.dat";
    EXPECT_FALSE(archivioLeggibile(archivio));
    EXPECT_FALSE(QFile::exists(estrazioni));
    QFile f(estrazioni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three draws of 61 bytes each, 183 in all, so the length is a whole number of records.
    f.write(QByteArray(61 * 3, '\0'));
    f.close();
    EXPECT_TRUE(archivioLeggibile(archivio));
    for (FileOstile tipo : fileOstili()) {
        // One record more than the largest archive allowed.
        creaFileOstile(estrazioni, tipo, EstrazioniMassimeArchivio * 61 + 61);
        EXPECT_FALSE(archivioLeggibile(archivio)) << nomeFileOstile(tipo);
    }
}

TEST(StatisticheComplete, NeedsAllNineFiles)
{
    QTemporaryDir dir;
    const QString archivio = dir.path() + '/';
    const QStringList nomi = {"Ambate.dat", "Ambi.dat",    "Pari.dat",     "Dispari.dat", "Cons.dat",
                              "Somma.dat",  "Storico.dat", "StoricoN.dat", "Numerone.dat"};
    // The check comes before each file is created, so it is made with zero to eight files present
    // and must fail every time.
    for (const QString &n : nomi) {
        EXPECT_FALSE(StatisticheComplete(archivio)) << n.toStdString();
        // Opening for writing creates an empty file, and that is enough: presence is what counts
        // here, not content.
        QFile f(archivio + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(StatisticheComplete(archivio));
    // Removing the last file shows that the answer is worked out afresh on each call.
    QFile::remove(archivio + "Numerone.dat");
    EXPECT_FALSE(StatisticheComplete(archivio));
}
