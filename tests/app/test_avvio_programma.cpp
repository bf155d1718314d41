#include "AmbienteAvvio.h"
#include "PacchettoProva.h"

#include "core/RegistroTemporanei.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the program through its start-up until it closes by itself.
void avviaEChiudi(const QTemporaryDir &radice)
{
    QProcess programma;
    programma.setProcessEnvironment(ambienteProva(radice));
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    ASSERT_TRUE(programma.waitForStarted(10000));
    ASSERT_TRUE(programma.waitForFinished(60000)) << programma.readAll().toStdString();
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0) << programma.readAll().toStdString();
}

} // namespace

// The whole program, started offscreen on an empty data folder with its own settings and desktop
// folders, closes by itself after the start-up and leaves its folders, its settings and its
// file-type registration behind, the matrices it ships installed, and an empty draw archive with
// its statistics.
TEST(AvvioProgramma, AFirstStartCreatesTheFoldersAndWritesTheSettingsAtExit)
{
    QTemporaryDir radice;
    const QString home = radice.filePath("dati");
    const QString config = radice.filePath("config");
    const QString desktop = radice.filePath("desktop");

    avviaEChiudi(radice);

    for (const char *cartella : {"Archivio", "MatriciN", "Sistemi"})
        EXPECT_TRUE(QFileInfo(home + '/' + cartella).isDir()) << cartella;
    // The matrices the program ships, found beside it, are installed into the matrices folder.
    for (const char *file : {"QPNumeri.DSC", "QPNumeri.ver", "NQP10.MAT"}) {
        QFile distribuito(QStringLiteral(CV_MATRICI_DATA "/") + file);
        QFile installato(home + "/MatriciN/" + file);
        ASSERT_TRUE(distribuito.open(QIODevice::ReadOnly)) << file;
        ASSERT_TRUE(installato.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(installato.readAll(), distribuito.readAll()) << file;
    }

    const QFileInfo archivio(home + "/Archivio/Estrazioni.dat");
    EXPECT_TRUE(archivio.isFile());
    EXPECT_EQ(archivio.size(), 0);
    EXPECT_TRUE(QFileInfo::exists(home + "/Archivio/Storico.dat"));

    QSettings impostazioni(config + "/Ombracolino/Corvalindo2.conf", QSettings::IniFormat);
    EXPECT_NE(impostazioni.value("ArchivioCreato").toInt(), 0);
    EXPECT_EQ(impostazioni.value("StatusForm").toInt(), 2);
    // The folders are the data folder's own: the settings name none of them, so that they follow it.
    EXPECT_TRUE(impostazioni.contains("PathDefault"));
    EXPECT_EQ(impostazioni.value("PathDefault").toString(), QString());
    EXPECT_TRUE(impostazioni.contains("UpdateFlag"));
    // The slip type's fonts come from a new print document, read before the settings load.
    EXPECT_EQ(impostazioni.value("VPSK.BPrezzoFontName1").toString(), "Arial");
    EXPECT_EQ(impostazioni.value("VPSK.SDescrizioneFontName1").toString(), "Arial");

    EXPECT_TRUE(QFile::exists(desktop + "/mime/packages/corvalindo.xml"));
    EXPECT_TRUE(QFile::exists(desktop + "/applications/corvalindo.desktop"));
}

// A draw archive without its statistics: the start-up builds them in its rebuild window, and
// leaves the archive as it found it.
TEST(AvvioProgramma, AnArchiveWithoutStatisticsIsBuiltAtStart)
{
    QTemporaryDir radice;
    const QString archivio = radice.filePath("dati/Archivio");
    ASSERT_TRUE(QDir().mkpath(archivio));
    QFile estrazioni(archivio + "/Estrazioni.dat");
    ASSERT_TRUE(estrazioni.open(QIODevice::WriteOnly));
    const QByteArray registrata =
        QByteArray::fromHex("010000001501dd070c03040508090d0f1011140a00000000003d8a014314ae5741000000406666"
                            "6666169cd640000000000000000048e1254285eb8141");
    estrazioni.write(registrata);
    estrazioni.close();

    avviaEChiudi(radice);

    ASSERT_TRUE(estrazioni.open(QIODevice::ReadOnly));
    EXPECT_EQ(estrazioni.readAll(), registrata);

    for (const char *file :
         {"Ambate.dat", "Ambi.dat", "Somma.dat", "Storico.dat", "StoricoN.dat", "Numerone.dat"})
        EXPECT_TRUE(QFile::exists(archivio + '/' + file)) << file;
    QFile storico(archivio + "/Storico.dat");
    EXPECT_EQ(storico.size(), 36);
    QSettings impostazioni(radice.filePath("config/Ombracolino/Corvalindo2.conf"), QSettings::IniFormat);
    EXPECT_NE(impostazioni.value("ArchivioCreato").toInt(), 0);
}

// The start that follows a download applies it: a data package left in the data folder is
// unpacked there and goes, and the copy of a setup handed over at an earlier start is cleared.
TEST(AvvioProgramma, TheStartUnpacksADownloadedPackageAndClearsAHandedOverSetup)
{
    QTemporaryDir radice;
    const QDir home(radice.filePath("dati"));
    ASSERT_TRUE(home.mkpath("."));
    ASSERT_TRUE(creaPacchetto(home.filePath("CVCDati.zip"), {{"Prova.cvd", "dati della settimana"}}));
    QFile consegnato(home.filePath("OmbracolinoCorvalindo2Setup0.run"));
    ASSERT_TRUE(consegnato.open(QIODevice::WriteOnly));
    consegnato.close();
    // As the earlier start that handed it over left it known in the settings.
    RegistroTemporanei consegna;
    consegna.aggiungi(consegnato.fileName(), identitaDi(consegnato.fileName()).value());
    QSettings(radice.filePath("config/Ombracolino/Corvalindo2.conf"), QSettings::IniFormat)
        .setValue("UpdateSetupConsegnato", QString::fromUtf8(consegna.testo()));

    avviaEChiudi(radice);

    QFile dati(home.filePath("Prova.cvd"));
    ASSERT_TRUE(dati.open(QIODevice::ReadOnly));
    EXPECT_EQ(dati.readAll(), QByteArray("dati della settimana"));
    EXPECT_FALSE(home.exists("CVCDati.zip"));
    EXPECT_FALSE(consegnato.exists());
}
