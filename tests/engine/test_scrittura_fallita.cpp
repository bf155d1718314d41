#include "PannelloRegistrato.h"

#include "core/CartellaDati.h"
#include "core/PrompterScriptato.h"
#include "core/SegnaliProcesso.h"
#include "engine/MotoreSviluppo.h"
#include "model/clsSistema.h"
#include "support/AmbienteTest.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a system shows of its last development.
QList<double> risultati(const clsSistema &s)
{
    QList<double> r{s.ProspettoColonneIntegrali(), s.ProspettoColonneCondizionate(),
                    s.ProspettoColonneRidotte(),   s.ProspettoColonneAccorpate(),
                    double(s.ColonneInMemoria()),  double(s.ModificatoSviluppo()),
                    double(s.Salvato()),           double(s.VinciteGarantiteFlag())};
    for (int v = 0; v <= 10; ++v)
        r << s.VinciteGarantite(9, v);
    return r;
}

// What the development tells when it cannot write the columns of the system `nome`.
QString nonScritto(const QString &nome)
{
    return QStringLiteral("Impossibile scrivere le colonne del sistema <") + nome +
           QStringLiteral(">.\r\nLe colonne e i conteggi del sistema restano quelli di prima dello "
                          "sviluppo.\r\n\r\n");
}
const QString discoPienoTesto =
    QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");

void sedici(clsSistema &s)
{
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, n <= 16 ? 1 : 0);
}

// Fills the disk of the folder to its last byte, then gives `liberi` bytes back.
void riempi(const QString &cartella, qint64 liberi = 0)
{
    QFile riempitivo(QDir(cartella).filePath(QStringLiteral("riempitivo")));
    if (!riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    while (riempitivo.write(QByteArray(512, 'r')) > 0) {
    }
    riempitivo.resize(std::max<qint64>(0, riempitivo.size() - liberi));
}

} // namespace

// A development whose column file cannot be written keeps the columns of the one before: the
// old file, untouched, and the counts and flags that describe it; the user is told why, naming the
// file, as the save found it: a disk error on a nearly full disk is no full disk. The record search
// keeps its best system in a file that replaces the old one only at its end.
TEST(ScritturaFallita, LoSviluppoCheNonScriveIlFileTieneLeColonneDiPrimaEDiceIlPerché)
{
    scrittureOltreIlLimiteFalliscono();
    const struct
    {
        const char *nome;
        Ristrettezza tipo;
        qint64 byte;
        std::function<void(clsSistema &)> sistema;
        QString messaggio;
        // The system's answer to every write of the development, when not the disk's own.
        int erroreScrittura = 0;
        // The system's temporary location is a folder of the data folder's disk.
        bool senzaTemporanei = false;
    } casi[] = {
        // Sixteen numbers: 8,008 columns, a file of 32 KB. The disk, which also holds the system's
        // temporary location, has room for a block but not for the whole file.
        {"disco pieno anche per la cartella temporanea", Ristrettezza::DiscoPieno, 48 * 1024, sedici,
         QStringLiteral(
             "Cartella dei dati <%1>: il disco è pieno o il file supera la dimensione massima "
             "consentita.\r\n\r\nCartella temporanea <%1/tmp>: il disco è pieno o il file supera la "
             "dimensione massima consentita.")
             .arg(cartellaDatiDiProva()),
         0, true},
        {"errore del disco con meno di un megabyte libero", Ristrettezza::DiscoPieno, 256 * 1024, sedici,
         QStringLiteral("Il disco ha segnalato un errore di scrittura."), EIO},
        {"limite alla dimensione dei file", Ristrettezza::LimiteDimensione, 16 * 1024, sedici,
         discoPienoTesto},
        {"ricerca primato oltre il limite", Ristrettezza::LimiteDimensione, 64,
         [](clsSistema &s) {
             for (int n = 1; n <= 20; ++n)
                 s.setPronostico(n, n <= 13 ? 1 : 0);
             s.setCfgTipoSviluppo(1);
             s.setCfgGaranzia(9);
             s.setCfgGaranziaSu(10);
             s.setCfgVinciteGarantite(1);
             s.setCfgCalcoloVinciteGarantite(true);
             s.setCfgRicercaPrimato(false); // one attempt
         },
         discoPienoTesto},
        {"nessuna cartella che prenda il file", Ristrettezza::SolaLettura, 0, sedici,
         QStringLiteral("Cartella dei dati <%1>: il disco è di sola lettura.\r\n\r\nCartella temporanea "
                        "<%1/tmp>: il disco è di sola lettura.")
             .arg(cartellaDatiDiProva()),
         0, true},
    };
    QStringList nonEseguiti;
    for (const auto &c : casi) {
        PrompterScriptatoInstallato prompter;
        PannelloRegistrato pannello;
        std::unique_ptr<clsSistema> s;
        QByteArray vecchio;
        QList<double> prima;
        const auto prepara = [&] {
            s = std::make_unique<clsSistema>();
            c.sistema(*s);
            MotoreSviluppo(*s, 2, pannello).esegui();
            s->setSalvato(true);
            vecchio = leggi(s->NomeFileColonne());
            prima = risultati(*s);
            if (c.senzaTemporanei)
                QDir(cartellaDatiDiProva()).mkdir(QStringLiteral("tmp"));
        };
        const auto prova = [&] {
            if (c.senzaTemporanei) {
                QDir(cartellaTemporaneaPrivata()).removeRecursively();
                qputenv("TMPDIR", QFile::encodeName(cartellaDatiDiProva() + QStringLiteral("/tmp")));
            }
            std::optional<ChiamateRegistrate> guasto;
            if (c.erroreScrittura) {
                guasto.emplace();
                guasto->guasta(QStringLiteral("write"), c.erroreScrittura);
            }
            const bool riuscito = MotoreSviluppo(*s, 2, pannello).esegui();
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            QStringList titoli;
            for (const PrompterScriptato::Domanda &d : prompter.prompter.domande())
                titoli << d.titolo + QStringLiteral(" %1").arg(d.icona);
            flusso << riuscito << prompter.prompter.testiMessaggi() << titoli << s->NomeFileColonne()
                   << vecchio << leggi(s->NomeFileColonne())
                   << QDir(cartellaDatiDiProva()).entryList(QDir::Files) << prima << risultati(*s);
            // The child ends without cleaning up: the system's file goes now, not to be seen by
            // the next case where the folder is the test's own.
            s.reset();
            return dati;
        };
        const EsitoFiglio esito =
            inFileSystemRistretto(cartellaDatiDiProva(), c.tipo, c.byte, prepara, prova);
        if (esito.stato == EsitoFiglio::NonPossibile) {
            nonEseguiti << QString::fromUtf8(c.nome);
            continue;
        }
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.nome;
        bool riuscito = true;
        QStringList messaggi, titoli, file;
        QString colonne;
        QByteArray vecchioFile, dopoFile;
        QList<double> risultatiPrima, risultatiDopo;
        QDataStream flusso(esito.dati);
        flusso >> riuscito >> messaggi >> titoli >> colonne >> vecchioFile >> dopoFile >> file >>
            risultatiPrima >> risultatiDopo;
        EXPECT_FALSE(riuscito) << c.nome;
        EXPECT_EQ(messaggi, QStringList{nonScritto(QStringLiteral("SenzaNome")) + c.messaggio})
            << c.nome << ": " << messaggi.join(u'|').toStdString();
        EXPECT_EQ(titoli, QStringList{QStringLiteral("Errore! %1").arg(Prompter::Critico)}) << c.nome;
        EXPECT_EQ(QFileInfo(colonne).absolutePath(), cartellaDatiDiProva()) << c.nome;
        EXPECT_GT(vecchioFile.size(), 12) << c.nome;
        EXPECT_EQ(dopoFile, vecchioFile) << c.nome;
        EXPECT_EQ(file.size(), 1) << c.nome << ": " << file.join(' ').toStdString();
        EXPECT_EQ(risultatiDopo, risultatiPrima) << c.nome;
        EXPECT_GT(risultatiPrima.value(1), 0) << c.nome;
        EXPECT_EQ(risultatiPrima.value(4), 1) << c.nome << ": the first development left its columns";
    }
    if (!nonEseguiti.isEmpty())
        GTEST_SKIP() << "this machine gives a process no file system of its own; not run: "
                     << nonEseguiti.join(QStringLiteral(", ")).toStdString();
}

// A data folder that has become read-only or full since the system's column file was named, or
// whose disk runs out of room while the columns are written: the development writes its columns to
// a new file where they can be written, the program's private temporary folder, which becomes the
// system's column file. Nothing is told; the old file goes where the disk lets it.
TEST(ScritturaFallita, LoSviluppoSuUnaCartellaDiventataPienaODiSolaLetturaScriveLeColonneAltrove)
{
    const struct
    {
        const char *nome;
        Ristrettezza tipo;
        // The bytes the full disk keeps free: room for a block, not for the 32 KB of the columns.
        qint64 liberi;
        // Whether the old file can still be removed from the data folder.
        bool vecchioRimosso;
    } casi[] = {
        {"disco di sola lettura", Ristrettezza::SolaLettura, 0, false},
        {"disco pieno", Ristrettezza::DiscoPieno, 0, true},
        {"disco quasi pieno", Ristrettezza::DiscoPieno, 16 * 1024, true},
    };
    for (const auto &c : casi) {
        PrompterScriptatoInstallato prompter;
        PannelloRegistrato pannello;
        // Of the child's, where the disk is restricted.
        std::unique_ptr<clsSistema> s;
        QString vecchio;
        QByteArray colonne;
        const auto prepara = [&] {
            s = std::make_unique<clsSistema>();
            sedici(*s);
            MotoreSviluppo(*s, 2, pannello).esegui();
            vecchio = s->NomeFileColonne();
            colonne = leggi(vecchio);
            if (c.tipo == Ristrettezza::DiscoPieno)
                riempi(cartellaDatiDiProva(), c.liberi);
        };
        const auto prova = [&] {
            const bool riuscito = MotoreSviluppo(*s, 2, pannello).esegui();
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << riuscito << prompter.prompter.testiMessaggi() << vecchio << colonne
                   << s->NomeFileColonne() << leggi(s->NomeFileColonne()) << QFileInfo::exists(vecchio)
                   << s->ColonneInMemoria() << s->ProspettoColonneCondizionate()
                   << cartellaTemporaneaPrivata();
            s.reset();
            return dati;
        };
        const EsitoFiglio esito =
            inFileSystemRistretto(cartellaDatiDiProva(), c.tipo, 64 * 1024, prepara, prova);
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own") << c.nome;
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.nome;
        bool riuscito = false, vecchioRimasto = false, inMemoria = false;
        QStringList messaggi;
        QString primo, nuovo, privata;
        QByteArray colonnePrima, scritte;
        double condizionate = 0;
        QDataStream flusso(esito.dati);
        flusso >> riuscito >> messaggi >> primo >> colonnePrima >> nuovo >> scritte >> vecchioRimasto >>
            inMemoria >> condizionate >> privata;
        EXPECT_TRUE(riuscito) << c.nome;
        EXPECT_EQ(messaggi, QStringList()) << c.nome << ": " << messaggi.join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(nuovo).absolutePath(), privata) << c.nome << ": " << nuovo.toStdString();
        EXPECT_EQ(QFileInfo(primo).absolutePath(), cartellaDatiDiProva()) << c.nome;
        EXPECT_EQ(scritte.size(), (8008 + 3) * 4) << c.nome;
        EXPECT_EQ(scritte, colonnePrima) << c.nome << ": the same columns as the development before";
        EXPECT_TRUE(inMemoria) << c.nome;
        EXPECT_EQ(condizionate, 8008) << c.nome;
        EXPECT_EQ(vecchioRimasto, !c.vecchioRimosso) << c.nome;
    }
}

// A system whose columns are in the program's private folder (the data folder took no file when they
// were named) and whose development runs out of room there: the columns go on in the data folder,
// which becomes theirs, where it takes them; where it has no room either, the user is told, naming the
// system, the data folder and the system's temporary folder with their reasons, never the private
// folder, and the system keeps the columns and counts it had.
TEST(ScritturaFallita, ADevelopmentInThePrivateFolderWithNoRoomGoesOnInTheDataFolderOrSaysWhy)
{
    const QString pieno =
        QStringLiteral("il disco è pieno o il file supera la dimensione massima consentita.");
    const struct
    {
        const char *nome;
        // The writes that fail for want of room: the first; all.
        int volte;
        QStringList messaggi;
    } casi[] = {
        {"la cartella dei dati lo prende", 1, {}},
        {"nemmeno la cartella dei dati",
         -1,
         {nonScritto(QStringLiteral("SenzaNome")) +
          QStringLiteral("Cartella dei dati <%1>: %2\r\n\r\nCartella temporanea <%3>: %2")
              .arg(cartellaDatiDiProva(), pieno, QDir::tempPath())}},
    };
    for (const auto &c : casi) {
        PrompterScriptatoInstallato prompter;
        PannelloRegistrato pannello;
        clsSistema s;
        sedici(s);
        const QString privata = cartellaTemporaneaPrivata();
        s.setNomeFileColonne(QDir(privata).filePath(QStringLiteral("~4637319037809AH~.tmp")));
        ASSERT_TRUE(MotoreSviluppo(s, 2, pannello).esegui()) << c.nome;
        const QString prima = s.NomeFileColonne();
        const QByteArray colonne = leggi(prima);
        const QList<double> risultatiPrima = risultati(s);
        const auto temporaneiDati = [] {
            return QDir(cartellaDatiDiProva()).entryList({QStringLiteral("~*~.tmp")}, QDir::Files);
        };
        const QStringList avanti = temporaneiDati();
        bool riuscito = false;
        {
            ChiamateRegistrate chiamate;
            chiamate.guasta(QStringLiteral("write"), ENOSPC, c.volte);
            riuscito = MotoreSviluppo(s, 2, pannello).esegui();
        }
        EXPECT_EQ(riuscito, c.messaggi.isEmpty()) << c.nome;
        EXPECT_EQ(prompter.prompter.testiMessaggi(), c.messaggi) << c.nome;
        QStringList nellaCartellaDati = temporaneiDati();
        for (const QString &vecchio : avanti)
            nellaCartellaDati.removeAll(vecchio);
        if (riuscito) {
            EXPECT_EQ(QFileInfo(s.NomeFileColonne()).absolutePath(), cartellaDatiDiProva()) << c.nome;
            EXPECT_EQ(leggi(s.NomeFileColonne()), colonne) << c.nome;
            EXPECT_EQ(nellaCartellaDati, QStringList{QFileInfo(s.NomeFileColonne()).fileName()}) << c.nome;
        } else {
            EXPECT_EQ(s.NomeFileColonne(), prima) << c.nome;
            EXPECT_EQ(leggi(prima), colonne) << c.nome;
            EXPECT_EQ(risultati(s), risultatiPrima) << c.nome;
            EXPECT_EQ(nellaCartellaDati, QStringList()) << c.nome;
        }
    }
}
