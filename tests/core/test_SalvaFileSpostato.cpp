#include "core/CartellaDati.h"
#include "core/SalvaFile.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

const QString discoPienoTesto =
    QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");

// The private folder's own files: those a test put there stay apart.
QStringList temporaneiPrivati()
{
    return QDir(cartellaTemporaneaPrivata()).entryList({QStringLiteral("~*~.tmp")}, QDir::Files);
}

// Three writes of 3, 5 and 7 blocks; the second one fails at its folder with `errore` when given.
struct Scrittura
{
    bool scritto = true;
    bool confermato = false;
    QString percorso;
    QString motivo;
};

const QByteArray primo(3 * 4096, 'a');
const QByteArray secondo(5 * 4096, 'b');
const QByteArray terzo(7 * 4096, 'c');

Scrittura scriviInTre(const QString &percorso, bool spostabile, int errore)
{
    ChiamateRegistrate chiamate;
    FileSalvato file(percorso);
    file.setSpostabile(spostabile);
    Scrittura s;
    if (!file.open())
        return {false, false, file.percorso(), file.motivo()};
    s.scritto = file.write(primo) == primo.size();
    if (errore)
        chiamate.guasta(QStringLiteral("write"), errore, 1);
    s.scritto = file.write(secondo) == secondo.size() && s.scritto;
    s.scritto = file.write(terzo) == terzo.size() && s.scritto;
    s.confermato = file.conferma();
    s.percorso = file.percorso();
    s.motivo = file.motivo();
    return s;
}

} // namespace

// A temporary file of the program's whose disk runs out of room as it is written goes on in the
// program's private folder, with all it held: the file it was to replace stays as it was. Any other
// failure, or a file that may not move, fails where it is.
TEST(FileSalvatoSpostato, AFileThatRunsOutOfRoomGoesOnInThePrivateFolderWithAllItHeld)
{
    const struct
    {
        const char *nome;
        bool spostabile;
        int errore;
        bool spostato;
        QString motivo;
    } casi[] = {
        {"disco pieno", true, ENOSPC, true, {}},
        {"quota esaurita", true, EDQUOT, true, {}},
        {"errore del disco", true, EIO, false,
         QStringLiteral("Il disco ha segnalato un errore di scrittura.")},
        {"limite alla dimensione dei file", true, EFBIG, false, discoPienoTesto},
        {"file che non può spostarsi", false, ENOSPC, false, discoPienoTesto},
    };
    for (const auto &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("~1234AB~.tmp"));
        scriviFileSalvataggio(percorso, "vecchio");
        const QStringList privatiPrima = temporaneiPrivati();
        const Scrittura s = scriviInTre(percorso, c.spostabile, c.errore);
        EXPECT_EQ(s.scritto, c.spostato) << c.nome;
        EXPECT_EQ(s.confermato, c.spostato) << c.nome;
        EXPECT_EQ(s.motivo, c.motivo) << c.nome;
        // What the folder held stays; the save leaves nothing beside it.
        EXPECT_EQ(contenutoFile(percorso), "vecchio") << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("~1234AB~.tmp")}) << c.nome;
        QStringList nuovi = temporaneiPrivati();
        for (const QString &n : privatiPrima)
            nuovi.removeOne(n);
        if (!c.spostato) {
            EXPECT_EQ(s.percorso, percorso) << c.nome;
            EXPECT_EQ(nuovi, QStringList()) << c.nome;
            continue;
        }
        ASSERT_EQ(nuovi.size(), 1) << c.nome;
        EXPECT_EQ(s.percorso, QDir(cartellaTemporaneaPrivata()).filePath(nuovi.front())) << c.nome;
        EXPECT_EQ(contenutoFile(s.percorso), primo + secondo + terzo) << c.nome;
        QFile::remove(s.percorso);
    }
}

// Where the private folder has no room either, when the file moves or later, the write fails with
// both reasons, and nothing is left of it there. A file already in the private folder tries the data
// folder, which is named with the system's temporary folder, never the private one.
TEST(FileSalvatoSpostato, WhereThePrivateFolderHasNoRoomEitherBothFoldersAreTold)
{
    QTemporaryDir cartella;
    const QString privata = cartellaTemporaneaPrivata();
    ASSERT_FALSE(privata.isEmpty());
    const QString inPrivata = QDir(privata).filePath(QStringLiteral("~5678CD~.tmp"));
    // Each folder as the user knows it: the system's temporary folder, never the private one in it.
    const QString anche =
        QStringLiteral("Cartella <%1>: il disco è pieno o il file supera la dimensione massima "
                       "consentita.\r\n\r\nCartella temporanea <%2>: il disco è pieno o il file "
                       "supera la dimensione massima consentita.")
            .arg(cartella.path(), QDir::tempPath());
    const struct
    {
        const char *nome;
        QString percorso;
        // The writes that fail for want of room: the first from the second on; all those after.
        int volte;
        QString motivo;
    } casi[] = {
        {"nessun posto per spostarlo", cartella.filePath(QStringLiteral("~1234AB~.tmp")), -1, anche},
        {"spostato, poi senza posto", cartella.filePath(QStringLiteral("~1234AB~.tmp")), 1, anche},
        {"già nella cartella privata", inPrivata, -1,
         QStringLiteral("Cartella dei dati <%1>: il disco è pieno o il file supera la dimensione massima "
                        "consentita.\r\n\r\nCartella temporanea <%2>: il disco è pieno o il file supera la "
                        "dimensione massima consentita.")
             .arg(cartellaDati(), QDir::tempPath())},
    };
    for (const auto &c : casi) {
        scriviFileSalvataggio(c.percorso, "vecchio");
        const QStringList privatiPrima = temporaneiPrivati();
        ChiamateRegistrate chiamate;
        FileSalvato file(c.percorso);
        file.setSpostabile(true);
        ASSERT_TRUE(file.open()) << c.nome;
        EXPECT_EQ(file.write(primo), primo.size()) << c.nome;
        chiamate.guasta(QStringLiteral("write"), ENOSPC, c.volte);
        const bool secondoScritto = file.write(secondo) == secondo.size();
        EXPECT_EQ(secondoScritto, c.volte > 0) << c.nome;
        if (c.volte > 0)
            chiamate.guasta(QStringLiteral("write"), ENOSPC);
        EXPECT_NE(file.write(terzo), terzo.size()) << c.nome;
        EXPECT_FALSE(file.conferma()) << c.nome;
        EXPECT_EQ(file.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(file.percorso(), c.percorso) << c.nome;
        EXPECT_EQ(contenutoFile(c.percorso), "vecchio") << c.nome;
        EXPECT_EQ(temporaneiPrivati(), privatiPrima) << c.nome;
        QFile::remove(c.percorso);
    }
}
