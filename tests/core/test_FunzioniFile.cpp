/*
 * Checks how paths are cut into names and folders, how temporary files are named and placed, and
 * how a folder that takes no file is explained. Temporary names share one running suffix, so the
 * distance between two of them counts the tries made in between. The tests on a read-only or full
 * disk hand inFileSystemRistretto two functions, one that prepares the folder and one that does
 * the work. The second packs what it saw into bytes, which the test then checks; where values are
 * streamed, they must be read in the order they were written.
 */
#include "core/CartellaDati.h"
#include "core/CartellaScrivibile.h"
#include "core/ErroreNumerato.h"
#include "core/mkzFunzioniFile.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The number of the error a call throws, 0 when it throws none.
template <typename F>
int erroreDi(F &&chiamata, QString *descrizione = nullptr)
{
    // Only a numbered error is caught: another exception goes on and fails the test. The
    // description is written only on an error; otherwise the caller's string stays as it was.
    try {
        chiamata();
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.sorgente(), QStringLiteral("mkzFunzioniFile"));
        if (descrizione)
            *descrizione = e.descrizione();
        return e.numero();
    }
    return 0;
}

// The position of a two-letter suffix in the cycle "AA".."ZZ".
int posizioneSuffisso(const QString &nome)
{
    // The name ends in the two letters and "~.tmp", seven characters in all. "AB" gives 0 * 26 + 1
    // = 1, "BA" gives 26 and "ZZ" gives 25 * 26 + 25 = 675, so the cycle has 676 places.
    const QString s = nome.right(7).left(2);
    return (s[0].unicode() - 'A') * 26 + (s[1].unicode() - 'A');
}

} // namespace

// The cut falls at the last separator: the folder comes without it and the upper folder with it,
// so "\Prova.Cvs" gives "" and "\". Only the last dot ends the name: "Prova.1.Cvs" keeps
// "Prova.1", and ".Cvs" leaves an empty name. A backslash in a path cut at a slash stays part of
// the folder.
TEST(FunzioniFile, NamesAndFoldersCutFromPaths)
{
    const struct
    {
        const char *percorso, *nome, *cartella, *superiore;
    } casi[] = {
        {"C:\\Sistemi\\Prova.Cvs", "Prova", "C:\\Sistemi", "C:\\Sistemi\\"},
        {"C:\\Sistemi\\Prova.1.Cvs", "Prova.1", "C:\\Sistemi", "C:\\Sistemi\\"},
        {"C:\\Sistemi\\.Cvs", "", "C:\\Sistemi", "C:\\Sistemi\\"},
        {"\\Prova.Cvs", "Prova", "", "\\"},
        {"/home/u/Sistemi/Prova.Cvs", "Prova", "/home/u/Sistemi", "/home/u/Sistemi/"},
        {"/home/u\\misto/Prova.Cvs", "Prova", "/home/u\\misto", "/home/u\\misto/"},
    };
    for (const auto &c : casi) {
        const QString p = QString::fromLatin1(c.percorso);
        EXPECT_EQ(mkzFileNomeDaPercorso(p), QString::fromLatin1(c.nome)) << c.percorso;
        EXPECT_EQ(mkzFilePathDaPercorso(p), QString::fromLatin1(c.cartella)) << c.percorso;
        EXPECT_EQ(mkzFilePathSuperiore(p), QString::fromLatin1(c.superiore)) << c.percorso;
    }
    // Given a folder, the function goes one level up whether or not a separator closes the path. A
    // root, or a name with no separator, has nothing above it and comes back unchanged.
    const struct
    {
        const char *percorso, *superiore;
    } cartelle[] = {{"C:\\Programmi\\Gioco\\", "C:\\Programmi\\"},
                    {"C:\\Programmi\\Gioco", "C:\\Programmi\\"},
                    {"C:\\", "C:\\"},
                    {"Prova", "Prova"},
                    {"/opt/corvalindo/", "/opt/"}};
    for (const auto &c : cartelle)
        EXPECT_EQ(mkzFilePathSuperiore(QString::fromLatin1(c.percorso)), QString::fromLatin1(c.superiore))
            << c.percorso;
}

// Unlike mkzFileNomeDaPercorso, this function accepts a path with no extension. A dot counts only
// within the name: in "/dati.2/Prova" it belongs to the folder and cuts nothing. An empty path
// gives an empty name rather than an error.
TEST(FunzioniFile, AShownNameKeepsAWholeNameThatHasNoExtension)
{
    const struct
    {
        const char *percorso, *nome;
    } casi[] = {{"C:\\Sistemi\\Prova.Cvc", "Prova"},
                {"C:\\Sistemi\\Prova", "Prova"},
                {"/dati.2/Prova", "Prova"},
                {"/dati/Prova.1.Cvc", "Prova.1"},
                {"Prova", "Prova"},
                {"", ""}};
    for (const auto &c : casi)
        EXPECT_EQ(mkzFileNomeVisibile(QString::fromLatin1(c.percorso)), QString::fromLatin1(c.nome))
            << c.percorso;
}

TEST(FunzioniFile, PathsThatCannotBeCutRaiseTheirErrors)
{
    // 30020 tells of a name with no dot after its last separator, so the dot in "C:\Dati.2\Prova"
    // does not help; 30021 tells of a path with no separator at all, whatever its extension.
    for (const char *p : {"C:\\Sistemi\\Prova", "C:\\Dati.2\\Prova", "", "/dati.2/Prova"})
        EXPECT_EQ(erroreDi([&] { mkzFileNomeDaPercorso(QString::fromLatin1(p)); }), 30020) << p;
    for (const char *p : {"Prova.Cvs", ""})
        EXPECT_EQ(erroreDi([&] { mkzFilePathDaPercorso(QString::fromLatin1(p)); }), 30021) << p;
    QString descrizione;
    erroreDi([] { mkzFileNomeDaPercorso(QStringLiteral("C:\\Sistemi\\Prova")); }, &descrizione);
    EXPECT_EQ(descrizione, QStringLiteral("Errore in mkzFileNomeDaPercorso.\r\n\r\n"
                                          "Il percorso <C:\\Sistemi\\Prova> non è un percorso valido."));
}

TEST(FunzioniFile, TemporaryFilesAreNewAndNamedByDayTimeAndSuffix)
{
    const QString a = mkzFileTemporaneoNome();
    const QString b = mkzFileTemporaneoNome();
    EXPECT_NE(a, b);
    for (const QString &nome : {a, b}) {
        const QFileInfo info(nome);
        EXPECT_TRUE(info.exists()) << nome.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), QDir(cartellaDati()).absolutePath());
        const QRegularExpression forma(QStringLiteral("^~(\\d{5})\\d+[A-Z]{2}~\\.tmp$"));
        const auto m = forma.match(info.fileName());
        ASSERT_TRUE(m.hasMatch()) << nome.toStdString();
        // The first five digits are the day, counted from 30 December 1899: 1 January 2024 is
        // 45292. The capture has a fixed length, so the digits that follow do not run into it.
        EXPECT_EQ(m.captured(1).toLongLong(), QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    }
    // The second name takes the suffix after the first one's; the remainder brings "ZZ", 675,
    // round to "AA", 0. The calls leave real files in the data folder, so the test removes them.
    EXPECT_EQ(posizioneSuffisso(b), (posizioneSuffisso(a) + 1) % 676);
    QFile::remove(a);
    QFile::remove(b);
}

// A folder that takes no file fails at its first name, naming the folder and why: no other name would
// do better, so no time goes on nine more.
TEST(FunzioniFile, AFolderThatTakesNoFileFailsAtOnceSayingWhy)
{
    QTemporaryDir dir;
    const QString prima = mkzFileTemporaneoNomeIn(dir.path());
    const QString manca = dir.filePath(QStringLiteral("manca"));
    QString descrizione;
    EXPECT_EQ(erroreDi([&] { mkzFileTemporaneoNomeIn(manca); }, &descrizione), 30019);
    EXPECT_EQ(descrizione, QStringLiteral("Impossibile creare il file temporaneo nella cartella <") + manca +
                               QStringLiteral(">.\r\n\r\nLa cartella non esiste."));
    const QString dopo = mkzFileTemporaneoNomeIn(dir.path());
    // Two steps past the first name: one suffix went to the failed call and one to this. Ten tries
    // in the missing folder would have made it eleven.
    EXPECT_EQ(posizioneSuffisso(dopo), (posizioneSuffisso(prima) + 2) % 676);
}

// With the data folder on a read-only disk the temporary files go, named as ever, to a folder of the
// program's own in the system's temporary location that no one but their owner may enter, the same
// one for every file of the run. With that location read-only too, the error names both folders and
// why.
TEST(FunzioniFile, TemporaryFilesGoToAPrivateFolderWhileTheDataFolderCannotTakeThem)
{
    QTemporaryDir radice;
    const QString dati = radice.filePath(QStringLiteral("dati"));
    const QString sistema = radice.filePath(QStringLiteral("tmp"));
    // This folder lies under the data folder, so the same read-only disk holds it, while the other
    // location stays writable. The first function makes it, because the disk refuses new folders
    // by the time the second runs.
    const QString sistemaBloccato = dati + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(dati));
    ASSERT_TRUE(QDir().mkpath(sistema));
    const EsitoFiglio esito = inFileSystemRistretto(
        dati, Ristrettezza::SolaLettura, 0, [&] { QDir().mkpath(sistemaBloccato); },
        [&] {
            qputenv("CORVALINDO_HOME", QFile::encodeName(dati));
            qputenv("TMPDIR", QFile::encodeName(sistema));
            const QFileInfo primo(mkzFileTemporaneoNome());
            const QFileInfo secondo(mkzFileTemporaneoNome());
            // The mask used on this mode drops the file type and keeps the permissions with the
            // set-user, set-group and sticky bits, so the 0700 expected below means the owner's
            // full access and nothing more.
            struct stat cartella = {};
            ::stat(QFile::encodeName(primo.absolutePath()).constData(), &cartella);
            QByteArray risultato;
            QDataStream flusso(&risultato, QIODevice::WriteOnly);
            flusso << primo.absolutePath() << primo.fileName() << primo.exists() << secondo.absolutePath()
                   << int(cartella.st_mode & 07777);
            // The private folder goes before the location changes, so the last call cannot fall
            // back on it and must look under the blocked one. This also leaves the first location
            // empty for the check that ends the test.
            QDir(primo.absolutePath()).removeRecursively();
            qputenv("TMPDIR", QFile::encodeName(sistemaBloccato));
            try {
                mkzFileTemporaneoNome();
                // Written where nothing was thrown, so that the stream still holds its sixth value
                // and the failed comparison shows this text.
                flusso << QStringLiteral("(no error)");
            } catch (const ErroreNumerato &e) {
                flusso << e.descrizione();
            }
            return risultato;
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QString cartella, nome, cartellaSecondo, descrizione;
    bool esiste = false;
    int modo = 0;
    QDataStream flusso(esito.dati);
    flusso >> cartella >> nome >> esiste >> cartellaSecondo >> modo >> descrizione;
    // The private folder is expected by its real path, with links resolved, since the temporary
    // location may be reached through one; the error below names both folders as they were given.
    EXPECT_EQ(QFileInfo(cartella).path(), QDir(sistema).canonicalPath());
    EXPECT_TRUE(QFileInfo(cartella).fileName().startsWith(QStringLiteral("Corvalindo-")))
        << cartella.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^~\\d{5}\\d+[A-Z]{2}~\\.tmp$")).match(nome).hasMatch())
        << nome.toStdString();
    EXPECT_TRUE(esiste);
    EXPECT_EQ(cartellaSecondo, cartella);
    EXPECT_EQ(modo, 0700);
    EXPECT_EQ(descrizione,
              QStringLiteral(
                  "Impossibile creare un file temporaneo.\r\n\r\nCartella dei dati <%1>: il disco è di sola "
                  "lettura.\r\n\r\nCartella temporanea <%2>: il disco è di sola lettura.")
                  .arg(dati, sistemaBloccato));
    EXPECT_EQ(QDir(sistema).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Whether a folder can be written is found by writing to it: a read-only disk, a full one and a
// missing folder are told in Italian; a folder that takes the file is left as it was.
TEST(FunzioniFile, AFolderThatCannotBeWrittenIsToldWhy)
{
    QTemporaryDir radice;
    const QString cartella = radice.filePath(QStringLiteral("cartella"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    EXPECT_EQ(motivoCartellaNonScrivibile(cartella), QString());
    EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(motivoCartellaNonScrivibile(radice.filePath(QStringLiteral("manca"))),
              QStringLiteral("La cartella non esiste."));
    // Under a file, however deep: the file is named.
    QFile file(radice.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const char *sotto : {"/dati", "/sotto/dati"})
        EXPECT_EQ(motivoCartellaNonScrivibile(file.fileName() + QLatin1String(sotto)),
                  u'<' + file.fileName() + QStringLiteral("> non è una cartella."))
            << sotto;

    const struct
    {
        Ristrettezza ristrettezza;
        const char *motivo;
        // The names the folder holds after the try: none on the read-only disk, the filler alone
        // on the full one.
        const char *resta;
    } casi[] = {
        {Ristrettezza::SolaLettura, "Il disco è di sola lettura.", ""},
        {Ristrettezza::DiscoPieno, "Il disco è pieno o il file supera la dimensione massima consentita.",
         "riempitivo"},
    };
    for (const auto &c : casi) {
        const EsitoFiglio esito = inFileSystemRistretto(
            cartella, c.ristrettezza, 64 * 1024,
            [&] {
                if (c.ristrettezza != Ristrettezza::DiscoPieno)
                    return;
                // Unbuffered, so that each write goes to the disk and a full one shows at once in
                // its result; from a buffer the failure would come only later. The loop ends at
                // the first write that stores nothing.
                QFile riempitivo(QDir(cartella).filePath(QStringLiteral("riempitivo")));
                if (riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                    while (riempitivo.write(QByteArray(4096, 'r')) > 0) {
                    }
            },
            [&] {
                return motivoCartellaNonScrivibile(cartella).toUtf8() + '|' +
                       QDir(cartella)
                           .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                           .join(u',')
                           .toUtf8();
            });
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
        EXPECT_EQ(QString::fromUtf8(esito.dati),
                  QString::fromUtf8(c.motivo) + u'|' + QString::fromUtf8(c.resta));
    }
}

// A full disk takes an empty file and refuses its content: a data folder on one takes no temporary
// file, which goes to the private folder, and leaves nothing there. A temporary file named while the
// disk had room keeps its name until the disk fills; then a new one takes its place, in the private
// folder.
TEST(FunzioniFile, AFullDataFolderSendsTheTemporaryFilesToThePrivateFolder)
{
    QTemporaryDir radice;
    const QString dati = radice.filePath(QStringLiteral("dati"));
    const QString sistema = radice.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(dati));
    ASSERT_TRUE(QDir().mkpath(sistema));
    const EsitoFiglio esito = inFileSystemRistretto(
        dati, Ristrettezza::DiscoPieno, 64 * 1024, [] {},
        [&] {
            qputenv("CORVALINDO_HOME", QFile::encodeName(dati));
            qputenv("TMPDIR", QFile::encodeName(sistema));
            // The first name is taken and confirmed before the filler uses up the disk, the other
            // two are asked for after. The same name thus goes twice to
            // mkzFileTemporaneoScrivibile: it comes back itself the first time and replaced the
            // second.
            const QString conPosto = mkzFileTemporaneoNome();
            const QString tenuto = mkzFileTemporaneoScrivibile(conPosto);
            QFile riempitivo(QDir(dati).filePath(QStringLiteral("riempitivo")));
            if (riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                while (riempitivo.write(QByteArray(512, 'r')) > 0) {
                }
            const QString pieno = mkzFileTemporaneoNome();
            const QString sostituto = mkzFileTemporaneoScrivibile(conPosto);
            QByteArray risultato;
            QDataStream flusso(&risultato, QIODevice::WriteOnly);
            // Sizes are read before the private folder is removed, since afterwards its files are
            // gone. The list of the data folder comes sorted by name, which puts "riempitivo"
            // before a name that starts with a tilde, as the last check expects.
            flusso << QFileInfo(conPosto).absolutePath() << (tenuto == conPosto)
                   << QFileInfo(pieno).absolutePath() << QFileInfo(pieno).size()
                   << QFileInfo(sostituto).absolutePath() << QFileInfo(sostituto).size()
                   << QDir(dati).entryList(QDir::Files | QDir::Hidden) << QFileInfo(conPosto).fileName()
                   << cartellaTemporaneaPrivata();
            QDir(cartellaTemporaneaPrivata()).removeRecursively();
            return risultato;
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QString cartellaConPosto, cartellaPieno, cartellaSostituto, nomeConPosto, privata;
    bool tenuto = false;
    qint64 dimensionePieno = -1, dimensioneSostituto = -1;
    QStringList restano;
    QDataStream flusso(esito.dati);
    flusso >> cartellaConPosto >> tenuto >> cartellaPieno >> dimensionePieno >> cartellaSostituto >>
        dimensioneSostituto >> restano >> nomeConPosto >> privata;
    EXPECT_EQ(cartellaConPosto, dati);
    EXPECT_TRUE(tenuto);
    EXPECT_TRUE(QFileInfo(privata).fileName().startsWith(QStringLiteral("Corvalindo-")))
        << privata.toStdString();
    EXPECT_EQ(cartellaPieno, privata);
    EXPECT_EQ(dimensionePieno, 0);
    EXPECT_EQ(cartellaSostituto, privata);
    EXPECT_EQ(dimensioneSostituto, 0);
    // The file named while there was room is the caller's to remove; the tries left nothing.
    EXPECT_EQ(restano, (QStringList{QStringLiteral("riempitivo"), nomeConPosto}));
}
