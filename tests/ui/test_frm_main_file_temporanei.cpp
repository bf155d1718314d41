#include "AzioneModale.h"
#include "LibreriaProva.h"

#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/LettoreFileColonne.h"
#include "model/clsSistema.h"
#include "support/AmbienteTest.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"
#include "support/TemporaneiImpossibili.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

// With neither the data folder nor the system's temporary location taking a file, every Ricevitoria
// command whose document needs one says why, naming the folders and their reasons (Ridotti Immediati
// and Cruciverba & Figure also themselves and the system, a new one or a file's), and leaves the program
// as it was: none ends it, none names a function.
TEST(MainFileTemporanei, EveryToolWhoseDocumentNeedsATemporaryFileSaysWhyItCannot)
{
    QTemporaryDir cartella;
    gMatriciPath = cartella.path() + '/';
    gPathDefault = cartella.path() + '/';
    gMatriciMinimoNonFissi = 3;
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4)});
    PrompterScriptatoInstallato p;
    frmMain finestra;
    const TemporaneiImpossibili impossibili;
    const auto esegui = [&finestra](const char *id) {
        EXPECT_TRUE(finestra.registro().esegui(QString::fromLatin1(id))) << id;
    };
    const struct
    {
        const char *comando;
        std::function<void()> esegui;
        QString messaggio;
    } casi[] = {
        {"Ricevitoria > Cruciverba & Figure", [&] { esegui("mnuRicevotoriaCruciverba"); },
         "Impossibile aprire Cruciverba & Figure: non si possono scrivere le colonne del nuovo "
         "sistema.\r\n\r\n" +
             impossibili.motivo()},
        {"a crossword's file", [&] { finestra.ApriCruciverba(cartella.filePath("Figura 3.Cvu")); },
         "Impossibile aprire Cruciverba & Figure: non si possono scrivere le colonne del sistema <Figura "
         "3>.\r\n\r\n" +
             impossibili.motivo()},
        {"Ricevitoria > Ridotti Immediati", [&] { esegui("mnuRicevotoriaRidottiImmediati"); },
         "Impossibile aprire Ridotti Immediati: non si possono scrivere le colonne del nuovo "
         "sistema.\r\n\r\n" +
             impossibili.motivo()},
        {"Ricevitoria > Sistemi da Banco, the forecast generator",
         [&] {
             AzioneModale banco([](QDialog &d) {
                 QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni1"), Qt::LeftButton);
                 QTest::keyClick(&d, Qt::Key_Escape);
             });
             esegui("mnuRicevotoriaBanco");
         },
         impossibili.messaggio()},
    };
    for (const auto &c : casi) {
        p.prompter.azzera();
        c.esegui();
        EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{c.messaggio}) << c.comando;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.comando;
    }
}

// The data folder on a full disk, which takes an empty file and nothing written to it, as the program
// starts: the temporary files go to the program's private folder, so that a system develops, Esegui
// Ridotto of Ricevitoria > Ridotti Immediati opens its menu and Genera of Ricevitoria > Sistemi da Banco
// opens its own, and nothing is told: no message names a temporary file, nor refuses anything.
TEST(MainFileTemporanei, OnAFullDataDiskTheSystemTheReducedAndTheShopSystemsAreMadeAllTheSame)
{
    QTemporaryDir cartella;
    gMatriciPath = cartella.path() + '/';
    gPathDefault = cartella.path() + '/';
    gMatriciMinimoNonFissi = 3;
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4)});
    scriviMatriceProva(cartella.path(), MatriceDistribuita, 1,
                       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                        {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                        {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
                        {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}});
    // The settings in a folder of their own, as a home apart from the data folder keeps them.
    QTemporaryDir impostazioni;
    const auto riempi = [&impostazioni] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path());
        QFile riempitivo(QDir(cartellaDatiDiProva()).filePath(QStringLiteral("riempitivo")));
        if (riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (riempitivo.write(QByteArray(512, 'r')) > 0) {
            }
    };
    const auto prova = [] {
        PrompterScriptatoInstallato p;
        frmMain finestra;
        for (int n = 1; n <= 12; ++n)
            finestra.sistema().setPronostico(n, 1);
        finestra.AggiornaStato();
        finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo"));
        QStringList menu;
        {
            AzioneModale ridotti([&](QDialog &d) {
                auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
                for (int n = 1; n <= 12; ++n)
                    QTest::keyClicks(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
                AzioneModale stampa(
                    [&](QDialog &m) {
                        menu << m.metaObject()->className();
                        QTest::keyClick(&m, Qt::Key_Escape);
                    },
                    &d, "frmRidottiStampa");
                QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            finestra.registro().esegui(QStringLiteral("mnuRicevotoriaRidottiImmediati"));
        }
        {
            AzioneModale banco([&](QDialog &d) {
                auto *catalogo = figlio<QTableWidget>(d, "Matrici");
                catalogo->setCurrentCell(1, 0);
                catalogo->setFocus();
                {
                    AzioneModale riga(
                        [](QDialog &r) {
                            QTest::keyClicks(figlio<QLineEdit>(r, "txtQTA"), "2");
                            QTest::mouseClick(figlio<QPushButton>(r, "cmdOK"), Qt::LeftButton);
                        },
                        &d);
                    QTest::keyClick(catalogo, Qt::Key_Return);
                }
                AzioneModale stampa(
                    [&](QDialog &m) {
                        menu << m.metaObject()->className();
                        QTest::keyClick(&m, Qt::Key_Escape);
                    },
                    &d, "frmBancoStampa");
                QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            finestra.registro().esegui(QStringLiteral("mnuRicevotoriaBanco"));
        }
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << finestra.sistema().ColonneInMemoria()
               << QFileInfo(finestra.sistema().NomeFileColonne()).size() << menu
               << p.prompter.testiMessaggi();
        return dati;
    };
    const EsitoFiglio esito =
        inFileSystemRistretto(cartellaDatiDiProva(), Ristrettezza::DiscoPieno, 64 * 1024, riempi, prova);
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    bool inMemoria = false;
    qint64 dimensione = 0;
    QStringList menu, messaggi;
    QDataStream flusso(esito.dati);
    flusso >> inMemoria >> dimensione >> menu >> messaggi;
    EXPECT_TRUE(inMemoria);
    // The 66 columns of twelve numbers, and the trailer.
    EXPECT_EQ(dimensione, (66 + 3) * 4);
    EXPECT_EQ(menu, (QStringList{QStringLiteral("frmRidottiStampa"), QStringLiteral("frmBancoStampa")}));
    EXPECT_EQ(messaggi, QStringList()) << messaggi.join(QStringLiteral("\n---\n")).toStdString();
}

// The data folder's disk keeps room for a block, not for the columns of Sviluppo > Sviluppo sistema:
// the development goes on in the program's private folder, where its columns become the system's,
// and nothing is told. Where the private folder is on that disk too, the development's one refusal
// names the system, both folders as the user knows them and their reasons, and the system keeps the
// columns and counts it had.
TEST(MainFileTemporanei, ADevelopmentThatRunsOutOfRoomOnTheDataDiskGoesOnInThePrivateFolder)
{
    for (const bool privataSulDisco : {false, true}) {
        const auto prova = [privataSulDisco] {
            if (privataSulDisco) {
                QDir(cartellaTemporaneaPrivata()).removeRecursively();
                QDir(cartellaDatiDiProva()).mkdir(QStringLiteral("tmp"));
                qputenv("TMPDIR", QFile::encodeName(cartellaDatiDiProva() + QStringLiteral("/tmp")));
            }
            PrompterScriptatoInstallato p;
            frmMain finestra;
            clsSistema &sistema = finestra.sistema();
            // Fifteen numbers: 3,003 columns, 12 KB; then sixteen: 8,008 columns, 32 KB.
            for (int n = 1; n <= 15; ++n)
                sistema.setPronostico(n, 1);
            finestra.AggiornaStato();
            finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo"));
            const QString prima = sistema.NomeFileColonne();
            QFile file(prima);
            const QByteArray colonnePrima = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            file.close();
            QFile riempitivo(QDir(cartellaDatiDiProva()).filePath(QStringLiteral("riempitivo")));
            if (riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                while (riempitivo.write(QByteArray(512, 'r')) > 0) {
                }
                riempitivo.resize(riempitivo.size() - 16 * 1024);
            }
            sistema.setPronostico(16, 1);
            finestra.AggiornaStato();
            const auto stato = [&sistema] {
                return QList<double>{sistema.ProspettoColonneCondizionate(),
                                     double(sistema.ColonneInMemoria()),
                                     double(sistema.ModificatoSviluppo())};
            };
            const QList<double> statoPrima = stato();
            finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo"));
            const FileColonneLetto letto = leggiFileColonne(sistema.NomeFileColonne());
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << p.prompter.testiMessaggi() << prima << colonnePrima << QFileInfo::exists(prima)
                   << sistema.NomeFileColonne() << letto.letto() << qint64(letto.colonne.size())
                   << qint64(letto.coda.colonneSingole) << statoPrima << stato()
                   << cartellaTemporaneaPrivata();
            file.setFileName(sistema.NomeFileColonne());
            flusso << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            return dati;
        };
        const EsitoFiglio esito = inFileSystemRistretto(
            cartellaDatiDiProva(), Ristrettezza::DiscoPieno, 64 * 1024, [] {}, prova);
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << privataSulDisco;
        QStringList messaggi;
        QString prima, colonne, privata;
        QByteArray colonnePrima, colonneDopo;
        bool primaRimasto = false, letto = false;
        qint64 record = 0, singole = 0;
        // The columns counted, whether the system has columns, whether it is to be developed again.
        QList<double> statoPrima, statoDopo;
        QDataStream flusso(esito.dati);
        flusso >> messaggi >> prima >> colonnePrima >> primaRimasto >> colonne >> letto >> record >>
            singole >> statoPrima >> statoDopo >> privata >> colonneDopo;
        ASSERT_EQ(colonnePrima.size(), (3003 + 3) * 4) << privataSulDisco;
        EXPECT_EQ(QFileInfo(prima).absolutePath(), cartellaDatiDiProva()) << privataSulDisco;
        EXPECT_TRUE(letto) << privataSulDisco;
        if (!privataSulDisco) {
            EXPECT_EQ(messaggi, QStringList()) << messaggi.join(QStringLiteral("\n---\n")).toStdString();
            EXPECT_EQ(QFileInfo(colonne).absolutePath(), privata) << colonne.toStdString();
            EXPECT_EQ(record, 8008);
            EXPECT_EQ(singole, 8008);
            EXPECT_EQ(statoDopo, (QList<double>{8008, 1, 0}));
            EXPECT_FALSE(primaRimasto) << "the data disk gets its room back";
            continue;
        }
        EXPECT_EQ(messaggi,
                  QStringList{QStringLiteral(
                                  "Impossibile scrivere le colonne del sistema <SenzaNome>.\r\nLe colonne e "
                                  "i conteggi del sistema restano quelli di prima dello sviluppo.\r\n\r\n"
                                  "Cartella dei dati <%1>: il disco è pieno o il file supera la "
                                  "dimensione massima consentita.\r\n\r\nCartella temporanea <%1/tmp>: il "
                                  "disco è pieno o il file supera la dimensione massima consentita.")
                                  .arg(cartellaDatiDiProva())})
            << messaggi.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_EQ(privata, cartellaDatiDiProva() + QStringLiteral("/tmp/") + QFileInfo(privata).fileName());
        EXPECT_EQ(colonne, prima);
        EXPECT_EQ(colonneDopo, colonnePrima);
        EXPECT_EQ(record, 3003);
        EXPECT_EQ(statoDopo, statoPrima);
        EXPECT_EQ(statoPrima.value(2), 1) << "the new forecast is still to be developed";
    }
}

// The data folder's disk unmounted while the program runs, the data folder being the disk's own folder
// or a folder on it: Sviluppo > Sviluppo sistema is refused, naming the system, the data folder and
// why, and writes nothing in the bare folder beneath, nor makes the data folder again there; once the
// disk is mounted again, the development writes its columns in the data folder.
TEST(MainFileTemporanei, ADevelopmentOnADataDiskUnmountedMeanwhileIsRefusedNamingTheFolder)
{
    for (const bool sulDisco : {false, true}) {
        SCOPED_TRACE(sulDisco ? "a folder on the disk" : "the disk's own folder");
        QTemporaryDir radice;
        const QString disco = radice.filePath(QStringLiteral("disco"));
        const QString riserva = radice.filePath(QStringLiteral("riserva"));
        const QString dati = sulDisco ? disco + QStringLiteral("/dati") : disco;
        ASSERT_TRUE(QDir().mkpath(disco));
        ASSERT_TRUE(QDir().mkpath(riserva));
        const auto prova = [&] {
            const QByteArray datiPrima = qgetenv("CORVALINDO_HOME");
            qputenv("CORVALINDO_HOME", QFile::encodeName(dati));
            PrompterScriptatoInstallato p;
            frmMain finestra;
            clsSistema &sistema = finestra.sistema();
            const auto sviluppa = [&](int numeri) {
                for (int n = 1; n <= numeri; ++n)
                    sistema.setPronostico(n, 1);
                finestra.AggiornaStato();
                finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo"));
            };
            sviluppa(10);
            const QString primo = sistema.NomeFileColonne();
            // The disk stays mounted where the test finds it again, away from the data folder.
            if (::mount(QFile::encodeName(disco).constData(), QFile::encodeName(riserva).constData(), nullptr,
                        MS_BIND, nullptr) != 0 ||
                ::umount2(QFile::encodeName(disco).constData(), MNT_DETACH) != 0)
                figlioNonPossibile();
            sviluppa(11);
            const QStringList smontato =
                QDir(disco).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            const QStringList messaggi = p.prompter.testiMessaggi();
            p.prompter.azzera();
            if (::mount(QFile::encodeName(riserva).constData(), QFile::encodeName(disco).constData(), nullptr,
                        MS_BIND, nullptr) != 0)
                figlioNonPossibile();
            sviluppa(11);
            QByteArray risultato;
            QDataStream flusso(&risultato, QIODevice::WriteOnly);
            flusso << primo << messaggi << smontato << p.prompter.testiMessaggi() << sistema.NomeFileColonne()
                   << qint64(leggiFileColonne(sistema.NomeFileColonne()).colonne.size());
            qputenv("CORVALINDO_HOME", datiPrima);
            return risultato;
        };
        const EsitoFiglio esito = inFileSystemRistretto(
            disco, Ristrettezza::DiscoPieno, 16 * 1024 * 1024, [] {}, prova);
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
        QString primo, colonne;
        QStringList messaggi, smontato, dopo;
        qint64 record = 0;
        QDataStream flusso(esito.dati);
        flusso >> primo >> messaggi >> smontato >> dopo >> colonne >> record;
        EXPECT_EQ(QFileInfo(primo).absolutePath(), dati);
        EXPECT_EQ(messaggi,
                  QStringList{QStringLiteral(
                                  "Impossibile scrivere le colonne del sistema <SenzaNome>.\r\nLe colonne e "
                                  "i conteggi del sistema restano quelli di prima dello sviluppo.\r\n\r\n"
                                  "La cartella dei dati <%1> non è più quella trovata all'avvio del "
                                  "programma: il disco su cui si trovava è stato smontato. Nessun file vi "
                                  "viene scritto finché il disco non è montato di nuovo.")
                                  .arg(dati)})
            << messaggi.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_EQ(smontato, QStringList()) << "written in the bare folder beneath the disk";
        EXPECT_EQ(dopo, QStringList()) << dopo.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_EQ(QFileInfo(colonne).absolutePath(), dati);
        EXPECT_EQ(record, 11);
    }
}
