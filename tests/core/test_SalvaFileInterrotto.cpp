// A save killed at any moment: before its file has a name it leaves the folder exactly as it
// was; after, the file is the old one or the new one, whole, and nothing else is there but at the
// one moment between the copy's own name and its rename over the old file.
#include "core/SalvaFile.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"
#include "support/ProcessoFiglio.h"
#include "support/StampaQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QByteArray vecchio = "il vecchio contenuto, intero";
const QByteArray pezzi[] = {"primo pezzo; ", "secondo pezzo; ", "terzo pezzo."};

QByteArray nuovo()
{
    QByteArray tutto;
    for (const QByteArray &pezzo : pezzi)
        tutto += pezzo;
    return tutto;
}

// Saves the new content in three writes, as the program's writers do.
void salvaAPezzi(const QString &percorso)
{
    FileSalvato file(percorso);
    if (!file.open())
        return;
    for (const QByteArray &pezzo : pezzi)
        file.write(pezzo);
    file.conferma();
}

// The folder with the old file in it, or empty.
void prepara(const QTemporaryDir &cartella, bool conVecchio)
{
    QDir(cartella.path()).removeRecursively();
    QDir().mkpath(cartella.path());
    if (!conVecchio)
        return;
    const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
    scriviFileSalvataggio(percorso, vecchio);
    ::chmod(QFile::encodeName(percorso).constData(), 0640);
}

} // namespace

TEST(FileSalvatoInterrotto, KilledBeforeTheLinkTheFolderIsAsItWasAfterItTheFileIsWhole)
{
    for (const bool conVecchio : {true, false}) {
        const char *nome = conVecchio ? "sopra un file" : "file nuovo";
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        // The calls of a whole save, in order, from a save let run to its end.
        prepara(cartella, conVecchio);
        QStringList passi;
        {
            ChiamateRegistrate registro;
            salvaAPezzi(percorso);
            passi = registro.chiamate;
        }
        ASSERT_EQ(contenutoFile(percorso), nuovo()) << nome;
        const auto primo = [&](const QString &inizio) {
            const auto trovato = std::find_if(passi.begin(), passi.end(),
                                              [&](const QString &p) { return p.startsWith(inizio); });
            return trovato == passi.end() ? -1 : qsizetype(trovato - passi.begin());
        };
        const qsizetype collegamento = primo(QStringLiteral("linkat "));
        ASSERT_GE(collegamento, 0) << nome << ": " << passi.join(u',').toStdString();
        // Every step that writes, owns and syncs the copy comes before its name.
        QStringList primaDelCollegamento = {QStringLiteral("openat senza nome"), QStringLiteral("write"),
                                            QStringLiteral("fsync file")};
        if (conVecchio)
            primaDelCollegamento << QStringLiteral("fchown") << QStringLiteral("fchmod");
        for (const QString &passo : primaDelCollegamento) {
            EXPECT_GE(primo(passo), 0) << nome << ": " << passo.toStdString();
            EXPECT_LT(primo(passo), collegamento) << nome << ": " << passo.toStdString();
        }
        EXPECT_EQ(passi.filter(QStringLiteral("write")).size(), 3) << nome;

        for (qsizetype k = 0; k < passi.size(); ++k) {
            prepara(cartella, conVecchio);
            const QStringList prima = vociCartella(cartella.path());
            const EsitoFiglio figlio = inProcessoFiglio([&] {
                ChiamateRegistrate registro;
                registro.uccidiAllaChiamata = int(k + 1);
                salvaAPezzi(percorso);
                return QByteArray();
            });
            const std::string dove = std::string(nome) + ", killed at " + passi[k].toStdString();
            EXPECT_EQ(figlio.stato, EsitoFiglio::Fallito) << dove;
            if (k <= collegamento) {
                EXPECT_EQ(vociCartella(cartella.path()), prima) << dove;
                EXPECT_EQ(contenutoFile(percorso), conVecchio ? vecchio : "<nessun file>") << dove;
                continue;
            }
            const QByteArray dopo = contenutoFile(percorso);
            EXPECT_TRUE(dopo == nuovo() || (conVecchio && dopo == vecchio))
                << dove << ": " << dopo.toStdString();
            // Only a kill between the copy's own name and the rename leaves that copy, whole.
            QStringList voci = vociCartella(cartella.path());
            voci.removeAll(QStringLiteral("Sistema.Cvs"));
            if (passi[k].startsWith(QStringLiteral("renameat "))) {
                ASSERT_EQ(voci.size(), 1) << dove;
                EXPECT_EQ(contenutoFile(cartella.filePath(voci.first())), nuovo()) << dove;
            } else {
                EXPECT_EQ(voci, QStringList()) << dove;
            }
        }
    }
}
