#include "PannelloRegistrato.h"

#include "core/CartellaDati.h"
#include "core/PrompterScriptato.h"
#include "core/SegnaliProcesso.h"
#include "engine/MotoreSviluppo.h"
#include "model/clsSistema.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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

const QString nonScritto = QStringLiteral(
    "Impossibile scrivere il file delle colonne.\r\nLe colonne e i conteggi del sistema restano "
    "quelli di prima dello sviluppo.\r\n\r\n");
const QString discoPienoTesto =
    QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");

void sedici(clsSistema &s)
{
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, n <= 16 ? 1 : 0);
}

} // namespace

// A development whose column file cannot be written keeps the columns of the one before: the
// old file, untouched, and the counts and flags that describe it; the user is told why, as the
// save found it: a disk error on a nearly full disk is no full disk. The record search keeps its
// best system in a file that replaces the old one only at its end.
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
    } casi[] = {
        // Sixteen numbers: 8,008 columns, a file of 32 KB.
        {"disco di sola lettura", Ristrettezza::SolaLettura, 0, sedici,
         QStringLiteral("Errore. Impossibile creare il file!\r\n\r\nIl disco è di sola lettura.")},
        {"disco pieno", Ristrettezza::DiscoPieno, 48 * 1024, sedici, nonScritto + discoPienoTesto},
        {"errore del disco con meno di un megabyte libero", Ristrettezza::DiscoPieno, 256 * 1024, sedici,
         nonScritto + QStringLiteral("Il disco ha segnalato un errore di scrittura."), EIO},
        {"limite alla dimensione dei file", Ristrettezza::LimiteDimensione, 16 * 1024, sedici,
         nonScritto + discoPienoTesto},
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
         nonScritto + discoPienoTesto},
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
        };
        const auto prova = [&] {
            std::optional<ChiamateRegistrate> guasto;
            if (c.erroreScrittura) {
                guasto.emplace();
                guasto->guasta(QStringLiteral("write"), c.erroreScrittura);
            }
            const bool riuscito = MotoreSviluppo(*s, 2, pannello).esegui();
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << riuscito << prompter.prompter.testiMessaggi() << vecchio << leggi(s->NomeFileColonne())
                   << QDir(cartellaDati()).entryList(QDir::Files) << prima << risultati(*s);
            // The child ends without cleaning up: the system's file goes now, not to be seen by
            // the next case where the folder is the test's own.
            s.reset();
            return dati;
        };
        const EsitoFiglio esito = inFileSystemRistretto(cartellaDati(), c.tipo, c.byte, prepara, prova);
        if (esito.stato == EsitoFiglio::NonPossibile) {
            nonEseguiti << QString::fromUtf8(c.nome);
            continue;
        }
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.nome;
        bool riuscito = true;
        QStringList messaggi, file;
        QByteArray vecchioFile, dopoFile;
        QList<double> risultatiPrima, risultatiDopo;
        QDataStream flusso(esito.dati);
        flusso >> riuscito >> messaggi >> vecchioFile >> dopoFile >> file >> risultatiPrima >> risultatiDopo;
        EXPECT_FALSE(riuscito) << c.nome;
        EXPECT_EQ(messaggi, QStringList{c.messaggio}) << c.nome << ": " << messaggi.join(u'|').toStdString();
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
