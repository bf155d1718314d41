/*
 * Checks how the program's document types are described to a freedesktop desktop and how that
 * registration reaches the disk. The first tests compare generated text: the MIME package, the
 * quoted command and the desktop entry built around it, which must also equal the packaged copies.
 * The later ones register into a temporary base folder, with a callback receiving the external
 * commands, so that both the written files and the cache refreshes can be compared.
 */
#include "core/avvio/RegistrazioneTipiFile.h"
#include "core/avvio/TipiFile.h"
#include "support/FileOstili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives a null string, which compares equal to an empty one; the
// callers therefore expect non-empty text.
QString leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(TipiFile, TheSevenTypesCarryTheirExtensionDescriptionAndGlob)
{
    const QStringList estensioni = {".cvs", ".cvr", ".cvc", ".cxm", ".cvb", ".cvu", ".cva"};
    // Stops the test on a different count, since the loop indexes both lists by position; the
    // order of the types is part of what is checked.
    ASSERT_EQ(tipiFileCorvalindo().size(), estensioni.size());
    const QString xml = pacchettoMime();
    for (int i = 0; i < estensioni.size(); ++i) {
        const TipoFile &t = tipiFileCorvalindo()[i];
        EXPECT_EQ(t.estensione, estensioni[i]);
        EXPECT_TRUE(xml.contains("<glob pattern=\"*" + t.estensione + "\"/>")) << t.estensione.toStdString();
        EXPECT_TRUE(xml.contains("<mime-type type=\"" + t.tipoMime + "\">"));
        EXPECT_TRUE(xml.contains("<comment>" + t.descrizione + "</comment>"));
    }
    EXPECT_EQ(tipiFileCorvalindo()[0].nomeTipo, "Ombracolino.CorvalindoSistemi");
    EXPECT_EQ(tipiFileCorvalindo()[0].descrizione, "File sistema Corvalindo Ombracolino");
}

TEST(TipiFile, TheProgramPathIsQuotedWithTheDesktopEscapes)
{
    // The expected values are raw strings, so their backslashes count as written: a quote,
    // backtick or dollar gains one backslash, a percent sign is doubled, and the single backslash
    // in x\y becomes four. Spaces need nothing beyond the surrounding quotes.
    const struct
    {
        const char *percorso, *exec;
    } casi[] = {
        {"/opt/Corvalindo/bin/Corvalindo", R"("/opt/Corvalindo/bin/Corvalindo")"},
        {"/home/io/I miei programmi/Corvalindo", R"("/home/io/I miei programmi/Corvalindo")"},
        {"/home/io/a\"b`c$d/Corvalindo", R"("/home/io/a\"b\`c\$d/Corvalindo")"},
        {"/home/io/100%/x\\y/Corvalindo", R"("/home/io/100%%/x\\\\y/Corvalindo")"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(comandoQuotato(QString::fromUtf8(c.percorso)), QString::fromUtf8(c.exec)) << c.percorso;
}

TEST(TipiFile, BothVerbsOpenTheDocumentWithTheSameCommand)
{
    const QString voce = voceDesktop(comandoQuotato("/home/io/I miei programmi/Corvalindo"));
    const QString exec = "Exec=\"/home/io/I miei programmi/Corvalindo\" %f\n";
    // One Exec line belongs to the main entry and the other to the Apri action; %f is where the
    // desktop puts the document's path.
    EXPECT_EQ(voce.count(exec), 2);
    EXPECT_TRUE(voce.contains("Actions=Apri;\n"));
    EXPECT_TRUE(voce.contains("[Desktop Action Apri]\nName=Apri\n"));
    for (const TipoFile &t : tipiFileCorvalindo())
        EXPECT_TRUE(voce.contains(t.tipoMime + ';'));
}

TEST(TipiFile, ThePackagedFilesAreTheOnesTheProgramRegisters)
{
    const QString packaging = QStringLiteral(CV_TEST_DATA "/../../packaging/");
    EXPECT_EQ(leggi(packaging + "corvalindo.xml"), pacchettoMime());
    // The packaged entry is built from the bare program name, to be found through PATH, so it has
    // neither quotes nor a folder.
    EXPECT_EQ(leggi(packaging + "corvalindo.desktop"), voceDesktop("Corvalindo"));
}

TEST(RegistrazioneTipiFile, WritesOnceAndRefreshesTheCachesOnlyOnChange)
{
    QTemporaryDir base;
    QStringList eseguiti;
    RegistrazioneTipiFile r(base.path(), "/opt/Corvalindo/bin/Corvalindo", "<svg>programma</svg>",
                            "<svg>documento</svg>");
    // Records each command as one line, the program followed by its arguments, for comparison with
    // the expected list.
    r.setEsecutore([&](const QString &p, const QStringList &a) { eseguiti << p + ' ' + a.join(' '); });

    EXPECT_TRUE(r.registra());
    EXPECT_EQ(leggi(base.filePath("mime/packages/corvalindo.xml")), pacchettoMime());
    EXPECT_TRUE(leggi(base.filePath("applications/corvalindo.desktop"))
                    .contains("Exec=\"/opt/Corvalindo/bin/Corvalindo\" %f\n"));
    EXPECT_EQ(leggi(base.filePath("icons/hicolor/scalable/apps/corvalindo.svg")), "<svg>programma</svg>");
    EXPECT_EQ(leggi(base.filePath("icons/hicolor/scalable/mimetypes/corvalindo-file.svg")),
              "<svg>documento</svg>");
    // Order counts in this comparison: the MIME database is refreshed first, then the desktop one.
    EXPECT_EQ(eseguiti, QStringList({"update-mime-database " + base.filePath("mime"),
                                     "update-desktop-database " + base.filePath("applications")}));

    // Emptied so that the second, unchanged registration has to leave it empty.
    eseguiti.clear();
    EXPECT_FALSE(r.registra());
    EXPECT_TRUE(eseguiti.isEmpty());

    RegistrazioneTipiFile spostato(base.path(), "/usr/local/bin/Corvalindo", "<svg>programma</svg>",
                                   "<svg>documento</svg>");
    spostato.setEsecutore([&](const QString &p, const QStringList &) { eseguiti << p; });
    EXPECT_TRUE(spostato.registra());
    // Only the program's path differs from the first registration, and of the written files only
    // the desktop entry holds it, so the MIME database is not refreshed again.
    EXPECT_EQ(eseguiti, QStringList({"update-desktop-database"}));
}

// What stands in place of an entry is met without waiting: a pipe is no file and stays as it
// was, while the other entries are written; a huge sparse file is a file and is replaced.
TEST(RegistrazioneTipiFile, WhatStandsInPlaceOfAnEntryIsMetWithoutWaitingAndOnlyAFileIsReplaced)
{
    for (FileOstile tipo : {FileOstile::Pipe, FileOstile::Sparso}) {
        QTemporaryDir base;
        const QString voce = base.filePath("applications/corvalindo.desktop");
        ASSERT_TRUE(QDir().mkpath(base.filePath("applications")));
        creaFileOstile(voce, tipo, 1024 * 1024);
        RegistrazioneTipiFile r(base.path(), "/opt/Corvalindo/bin/Corvalindo", {}, {});
        r.setEsecutore([](const QString &, const QStringList &) {});
        // True in the pipe case too, because the other entries are new in this empty base folder
        // and still get written.
        EXPECT_TRUE(r.registra()) << nomeFileOstile(tipo);
        if (tipo == FileOstile::Pipe) {
            // Looks at the entry's kind without opening it: opening a pipe for reading would block
            // until a writer came.
            const QFileInfo pipe(voce);
            EXPECT_TRUE(pipe.exists() && !pipe.isFile());
        } else {
            EXPECT_TRUE(leggi(voce).contains("Exec=\"/opt/Corvalindo/bin/Corvalindo\" %f\n"));
        }
    }
}

TEST(RegistrazioneTipiFile, AnUnwritableHomeIsIgnored)
{
    QTemporaryDir base;
    QFile blocco(base.filePath("mime"));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocco.close();
    RegistrazioneTipiFile r(base.path(), "/opt/Corvalindo", {}, {});
    QStringList eseguiti;
    r.setEsecutore([&](const QString &p, const QStringList &) { eseguiti << p; });
    r.registra();
    // With a plain file named mime, the folder mime/packages can't be created, so there is no new
    // package to refresh a database for. The result of registra() is left unchecked, as the other
    // entries can still be written.
    EXPECT_FALSE(eseguiti.contains("update-mime-database"));
}
