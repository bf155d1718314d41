#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The whole program, started offscreen on an empty data folder with its own settings and desktop
// folders, closes by itself after the start-up and leaves its folders, its settings and its
// file-type registration behind, and the matrices it ships installed.
TEST(AvvioProgramma, AFirstStartCreatesTheFoldersAndWritesTheSettingsAtExit)
{
    QTemporaryDir radice;
    const QString home = radice.filePath("dati");
    const QString config = radice.filePath("config");
    const QString desktop = radice.filePath("desktop");

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("CORVALINDO_HOME", home);
    ambiente.insert("XDG_CONFIG_HOME", config);
    ambiente.insert("XDG_DATA_HOME", desktop);
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("CORVALINDO_CHIUDI_DOPO_AVVIO", "1");

    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    ASSERT_TRUE(programma.waitForStarted(10000));
    ASSERT_TRUE(programma.waitForFinished(60000)) << programma.readAll().toStdString();
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0) << programma.readAll().toStdString();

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

    QSettings impostazioni(config + "/Ombracolino/Corvalindo2.conf", QSettings::IniFormat);
    EXPECT_EQ(impostazioni.value("StatusForm").toInt(), 2);
    EXPECT_EQ(QDir::cleanPath(impostazioni.value("PathDefault").toString()),
              QDir::cleanPath(home + "/Sistemi"));
    EXPECT_TRUE(impostazioni.contains("UpdateFlag"));
    // The slip type's fonts come from a new print document, read before the settings load.
    EXPECT_EQ(impostazioni.value("VPSK.BPrezzoFontName1").toString(), "Arial");
    EXPECT_EQ(impostazioni.value("VPSK.SDescrizioneFontName1").toString(), "Arial");

    EXPECT_TRUE(QFile::exists(desktop + "/mime/packages/corvalindo.xml"));
    EXPECT_TRUE(QFile::exists(desktop + "/applications/corvalindo.desktop"));
}
