#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/AmbienteAvvio.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/SequenzaAvvio.h"
#include "core/avvio/Versione.h"
#include "support/CartelleDelDiscoMancanti.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Records every call in one log, questions to the user included, so that a test sees the
// order in which the start-up does things.
class AmbienteProva final : public AmbienteAvvio, public Prompter
{
public:
    QStringList log;
    QSizeF schermo{1024, 768};
    QDateTime ora{QDate(2026, 3, 14), QTime(10, 0)};
    QMap<QString, QString> cartelle;
    bool connesso = true;
    bool setupAccettato = false;
    // A request to end the program comes during the call that writes this entry of the log (0 the first).
    qsizetype richiestaAllaVoce = -1;
    PrompterScriptato risposte;

    void operazione(const QString &testo) override { log << "stato " + testo; }
    void primoPiano(bool sopra) override { log << (sopra ? "sopra" : "sotto"); }
    QSizeF schermoPixel() const override { return schermo; }
    QDateTime adesso() const override { return ora; }
    std::optional<QString> leggiCartella(const QString &nome) const override
    {
        return cartelle.contains(nome) ? std::optional(cartelle.value(nome)) : std::nullopt;
    }
    void inizializzaGlobali() override { log << "globali"; }
    bool internetConnesso() override
    {
        log << "connessione?";
        return connesso;
    }
    void controllaAggiornamenti() override { log << "aggiornamenti"; }
    bool offriSetup(const QString &percorso) override
    {
        log << "setup " + QDir(percorso).dirName();
        return setupAccettato;
    }
    void installaMatrici(const QString &cartella) override { log << "installa matrici in " + cartella; }
    void scompatta(const QString &zip, const QString &cartella) override
    {
        log << "scompatta " + QDir(zip).dirName() + " in " + cartella;
    }
    void scriviArchivioCreato(bool creato) override { log << QString("ArchivioCreato=%1").arg(creato); }
    void creaArchivio() override { log << "crea archivio"; }
    bool fineRichiesta() const override { return richiestaAllaVoce >= 0 && log.size() > richiestaAllaVoce; }

    Risposta messaggio(const QString &testo, Pulsanti p, Icona i, const QString &titolo, int pred) override
    {
        log << "domanda";
        return risposte.messaggio(testo, p, i, titolo, pred);
    }
    QString inputBox(const QString &d, const QString &t, const QString &p) override
    {
        return risposte.inputBox(d, t, p);
    }
    QString apriFile(const QString &t, const QString &p, const QString &f) override
    {
        return risposte.apriFile(t, p, f);
    }
    QString salvaFile(const QString &t, const QString &p, const QString &f) override
    {
        return risposte.salvaFile(t, p, f);
    }
    QStringList apriFileMultipli(const QString &t, const QString &p, const QString &f) override
    {
        return risposte.apriFileMultipli(t, p, f);
    }
};

class SequenzaAvvioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompter::set(&amb);
        gUpdateFlag = 1;
        gArchivioCreato = false;
        gArchivioPresente = false;
        programma = dir.path() + '/';
    }
    void TearDown() override { Prompter::set(nullptr); }

    void tocca(const QString &percorso)
    {
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void archivioCompleto()
    {
        for (const char *n : {"Estrazioni.dat", "Ambate.dat", "Ambi.dat", "Pari.dat", "Dispari.dat",
                              "Cons.dat", "Somma.dat", "Storico.dat", "StoricoN.dat", "Numerone.dat"})
            tocca(programma + "Archivio/" + n);
    }
    void ultimoControllo(const QDateTime &quando)
    {
        const double data = dataDaMomento(quando);
        quint64 bit = 0;
        std::memcpy(&bit, &data, 8);
        QByteArray r(8, '\0');
        qToLittleEndian(bit, r.data());
        QFile f(programma + "Update.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r);
    }
    SequenzaAvvio::Esito avvia()
    {
        SequenzaAvvio s(amb, programma);
        return s.esegui();
    }

    QTemporaryDir dir;
    QString programma;
    AmbienteProva amb;
};

} // namespace

TEST_F(SequenzaAvvioTest, FirstStartOnAnEmptyFolderCreatesTheFoldersAndAnEmptyArchiveToBuildOn)
{
    amb.connesso = false;
    EXPECT_EQ(avvia(), SequenzaAvvio::Prosegui);

    for (const char *c : {"Archivio", "MatriciN", "Sistemi"})
        EXPECT_TRUE(QFileInfo(programma + c).isDir()) << c;
    EXPECT_EQ(gPathDefault, programma + "Sistemi/");
    EXPECT_EQ(gPathDefaultColonne, programma + "Sistemi/");
    EXPECT_EQ(gPathConsole, dir.path());
    EXPECT_EQ(gArchivioPath, programma + "Archivio/");
    EXPECT_EQ(gMatriciPath, programma + "MatriciN/");
    EXPECT_TRUE(gAvvisoPiePagina.startsWith("( 18 + ) Il gioco è vietato"));
    EXPECT_TRUE(gAvvisoPiePagina.endsWith(QStringLiteral("\r\nOmbracolino Corvalindo 2.0.2")));

    // The archive is there, empty, and its statistics are built from it at once.
    const QFileInfo archivio(programma + "Archivio/Estrazioni.dat");
    EXPECT_TRUE(archivio.isFile());
    EXPECT_EQ(archivio.size(), 0);
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_TRUE(amb.risposte.domande().isEmpty());

    const QStringList atteso = {"sotto",
                                "sopra",
                                "stato Caricamento impostazioni iniziali...",
                                "globali",
                                "connessione?",
                                "sotto",
                                "setup " + gUpdateFileNome[1],
                                "sopra",
                                "sotto",
                                "installa matrici in " + programma + "MatriciN/",
                                "scompatta MatriciN.zip in " + programma + "MatriciN/",
                                "scompatta CVCDati.zip in " + programma,
                                "scompatta CVCArch.zip in " + programma + "Archivio/",
                                "crea archivio",
                                "sopra",
                                "stato Avvio in corso..."};
    EXPECT_EQ(amb.log, atteso);
}

// What already bears the archive's name is never replaced; when the archive cannot be opened
// after all, the start says so once and goes on without it.
TEST_F(SequenzaAvvioTest, TheArchiveInPlaceIsKeptAndOneThatCannotBeOpenedIsReported)
{
    const QString archivio = programma + "Archivio/Estrazioni.dat";
    const QByteArray estrazioni = QByteArray(61, '\x07') + QByteArray(61, '\x09');
    tocca(archivio);
    {
        QFile f(archivio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(estrazioni);
    }
    avvia();
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_TRUE(amb.risposte.domande().isEmpty());
    QFile f(archivio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), estrazioni);
    f.close();

    const QString nonPresente = "Attenzione! Archivio estrazioni non presente.\nLe funzioni di "
                                "statistica e controllo storico saranno disabilitate!\r\n\r\n";
    QFile::remove(archivio);
    QDir().mkpath(archivio);
    avvia();
    EXPECT_FALSE(gArchivioPresente);
    EXPECT_EQ(amb.risposte.testiMessaggi(),
              QStringList({nonPresente + "<" + archivio + "> è una cartella, non un file."}));
    EXPECT_TRUE(QFileInfo(archivio).isDir()) << "a folder in its place stays a folder";

    amb.risposte.azzera();
    tocca(programma + "unfile");
    amb.cartelle = {{"ArchivioPath", programma + "unfile/Archivio/"}};
    avvia();
    EXPECT_FALSE(gArchivioPresente);
    EXPECT_EQ(
        amb.risposte.testiMessaggi(),
        QStringList({"Impossibile scrivere nella cartella scelta in Configurazione > Percorsi.\r\n\r\n"
                     "Percorso archivi <" +
                     programma + "unfile/Archivio>: <" + programma +
                     "unfile> non è una cartella.\r\n\r\nFinché non sarà possibile, il programma non "
                     "potrà:\r\n- usare l'archivio estrazioni, le sue statistiche e il controllo storico."}))
        << "no archive folder can be made";
}

// The archive's folder alone on a read-only disk, with no archive in it yet: the start could not put
// the empty archive there, and says which file it could not make and why.
TEST_F(SequenzaAvvioTest, AnArchiveThatCannotBeMadeIsToldWithTheFileAndWhy)
{
    QDir().mkpath(programma + "Archivio");
    const EsitoFiglio esito = inFileSystemRistretto(
        programma + "Archivio", Ristrettezza::SolaLettura, 256 * 1024, [] {},
        [&] {
            avvia();
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << amb.risposte.testiMessaggi() << gArchivioPresente;
            return dati;
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QStringList messaggi;
    bool presente = true;
    QDataStream flusso(esito.dati);
    flusso >> messaggi >> presente;
    EXPECT_EQ(messaggi,
              QStringList{"Attenzione! Archivio estrazioni non presente.\nLe funzioni di statistica e "
                          "controllo storico saranno disabilitate!\r\n\r\nImpossibile creare il "
                          "file <" +
                          programma + "Archivio/Estrazioni.dat>.\r\n\r\nIl disco è di sola lettura."});
    EXPECT_FALSE(presente);
}

TEST_F(SequenzaAvvioTest, ASmallScreenAsksWithTheSplashBelowAndNoEndsTheStart)
{
    const struct
    {
        QSizeF schermo;
        Prompter::Risposta risposta;
        bool domanda;
        SequenzaAvvio::Esito esito;
    } casi[] = {
        {{799, 599}, Prompter::No, false, SequenzaAvvio::Prosegui},
        {{798, 599}, Prompter::No, true, SequenzaAvvio::Termina},
        {{799, 598}, Prompter::Si, true, SequenzaAvvio::Prosegui},
    };
    for (const auto &c : casi) {
        archivioCompleto();
        amb.log.clear();
        amb.risposte.azzera();
        amb.schermo = c.schermo;
        amb.risposte.rispondiMessaggio(c.risposta);
        EXPECT_EQ(avvia(), c.esito);
        EXPECT_EQ(amb.log.mid(0, 3).contains("domanda"), c.domanda);
        if (c.domanda) {
            EXPECT_EQ(amb.log.mid(0, 3), QStringList({"sotto", "domanda", "sopra"}));
        }
        EXPECT_EQ(amb.log.contains("globali"), c.esito == SequenzaAvvio::Prosegui);
    }
}

// A request to end the program comes during any of the start's calls that may let the event loop turn:
// a question (here the small screen's, answered Sì), the splash window's status line, the update check,
// the downloaded setup's offer, the matrices' installation, a package, the statistics' rebuild. The start
// ends there: after that call only the splash window goes back to its place, nothing more is asked,
// looked for, installed, unpacked or built, and the main window does not open.
TEST_F(SequenzaAvvioTest, ARequestToEndTheProgramEndsTheStartAfterTheCallItCameIn)
{
    const auto primoAvvio = [this](qsizetype richiesta) {
        QTemporaryDir cartella;
        programma = cartella.path() + '/';
        gArchivioCreato = false;
        gArchivioPresente = false;
        amb.log.clear();
        amb.risposte.azzera();
        amb.schermo = {640, 480};
        amb.risposte.rispondiMessaggio(Prompter::Si);
        amb.richiestaAllaVoce = richiesta;
        const SequenzaAvvio::Esito esito = avvia();
        // Each start in a folder of its own, which the log names alike.
        QStringList log = amb.log;
        log.replaceInStrings(cartella.path(), QStringLiteral("<dati>"));
        return std::pair(esito, log);
    };
    const auto [esitoIntero, intero] = primoAvvio(-1);
    ASSERT_EQ(esitoIntero, SequenzaAvvio::Prosegui);
    for (const char *chiamata : {"domanda", "stato Caricamento impostazioni iniziali...", "aggiornamenti",
                                 "crea archivio", "stato Avvio in corso..."})
        ASSERT_TRUE(intero.contains(QString::fromLatin1(chiamata))) << chiamata;
    for (const QString &prefisso :
         {QStringLiteral("setup "), QStringLiteral("installa matrici"), QStringLiteral("scompatta MatriciN"),
          QStringLiteral("scompatta CVCDati"), QStringLiteral("scompatta CVCArch")})
        ASSERT_TRUE(std::any_of(intero.cbegin(), intero.cend(), [&prefisso](const QString &voce) {
            return voce.startsWith(prefisso);
        })) << prefisso.toStdString();

    const QStringList soloSplash = {"sopra", "sotto"};
    for (qsizetype k = 0; k < intero.size(); ++k) {
        if (soloSplash.contains(intero[k]) || intero[k] == "globali" || intero[k] == "connessione?")
            continue;
        SCOPED_TRACE(intero[k].toStdString());
        const auto [esito, log] = primoAvvio(k);
        EXPECT_EQ(esito, SequenzaAvvio::Termina);
        ASSERT_GT(log.size(), k);
        EXPECT_EQ(log.mid(0, k + 1), intero.mid(0, k + 1));
        for (const QString &dopo : log.mid(k + 1))
            EXPECT_TRUE(soloSplash.contains(dopo)) << dopo.toStdString();
    }
}

TEST_F(SequenzaAvvioTest, TheUpdateCheckRunsOnlyWhenEnabledDueAndOnline)
{
    archivioCompleto();
    const struct
    {
        int flag;
        int minutiFa; // -1: no Update.dat
        bool connesso;
        bool chiedeConnessione;
        bool controlla;
    } casi[] = {
        {0, -1, true, false, false}, {1, 2, true, false, false}, {1, 5, false, true, false},
        {1, 5, true, true, true},    {1, -1, true, true, true},
    };
    for (const auto &c : casi) {
        QFile::remove(programma + "Update.dat");
        if (c.minutiFa >= 0)
            ultimoControllo(amb.ora.addSecs(-60 * c.minutiFa));
        gUpdateFlag = c.flag;
        amb.connesso = c.connesso;
        amb.log.clear();
        EXPECT_EQ(avvia(), SequenzaAvvio::Prosegui);
        EXPECT_EQ(amb.log.contains("connessione?"), c.chiedeConnessione) << c.flag << ' ' << c.minutiFa;
        EXPECT_EQ(amb.log.contains("aggiornamenti"), c.controlla) << c.flag << ' ' << c.minutiFa;
        if (c.controlla) {
            const auto i = amb.log.indexOf("aggiornamenti");
            EXPECT_EQ(amb.log.mid(i - 2, 4), QStringList({"stato Controllo aggiornamenti sul web...", "sotto",
                                                          "aggiornamenti", "sopra"}));
        }
    }
}

TEST_F(SequenzaAvvioTest, AnAcceptedSetupEndsTheStart)
{
    amb.setupAccettato = true;
    EXPECT_EQ(avvia(), SequenzaAvvio::Termina);
    EXPECT_FALSE(amb.log.join(',').contains("scompatta"));
    EXPECT_FALSE(amb.log.join(',').contains("installa matrici"));
}

TEST_F(SequenzaAvvioTest, AnArchivePackageClearsTheBuiltFlagBeforeUnpackingAndForcesARebuild)
{
    archivioCompleto();
    tocca(programma + "CVCArch.zip");
    gArchivioCreato = true;
    avvia();
    const auto azzera = amb.log.indexOf("ArchivioCreato=0");
    ASSERT_GE(azzera, 0);
    EXPECT_EQ(amb.log[azzera + 1], "scompatta CVCArch.zip in " + programma + "Archivio/");
    EXPECT_TRUE(amb.log.contains("crea archivio"));
}

TEST_F(SequenzaAvvioTest, StatisticsAreRebuiltOnlyWhenNotBuiltOrIncomplete)
{
    const struct
    {
        bool creato;
        bool togliNumerone;
        bool ricrea;
    } casi[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    for (const auto &c : casi) {
        archivioCompleto();
        if (c.togliNumerone)
            QFile::remove(programma + "Archivio/Numerone.dat");
        gArchivioCreato = c.creato;
        amb.log.clear();
        avvia();
        EXPECT_TRUE(gArchivioPresente);
        EXPECT_EQ(amb.log.contains("crea archivio"), c.ricrea) << c.creato << c.togliNumerone;
        EXPECT_TRUE(amb.risposte.domande().isEmpty());
    }
}

TEST_F(SequenzaAvvioTest, StoredFoldersWinAndTheConsoleFolderLosesItsTrailingSeparator)
{
    const QString mie = programma + "mie/";
    amb.cartelle = {{"PathDefault", mie + "sis/"},
                    {"PathDefaultColonne", mie + "col/"},
                    {"PathConsole", mie + "console/"},
                    {"ArchivioPath", mie + "arc/"},
                    {"MatriciPath", mie + "mat/"}};
    for (const char *c : {"sis", "col", "console", "arc", "mat"})
        QDir().mkpath(mie + c);
    avvia();
    EXPECT_EQ((QStringList{gPathDefault, gPathDefaultColonne, gPathConsole, gArchivioPath, gMatriciPath}),
              (QStringList{mie + "sis/", mie + "col/", mie + "console", mie + "arc/", mie + "mat/"}));
    EXPECT_TRUE(amb.log.contains("installa matrici in " + mie + "mat/"));
    EXPECT_TRUE(QFileInfo(mie + "arc/Estrazioni.dat").isFile());
    EXPECT_EQ(amb.risposte.testiMessaggi(), QStringList());
}

// Five folders picked on a disk that is not mounted: its mount point is an empty folder, where the disk
// would lay them out as a data folder. The start makes none of them, nor the archive or the matrix
// library in them, nor unpacks a package there (it waits for a later start); it says they are missing,
// with what each is for and what cannot be done meanwhile, and uses them still, the disk's mount point
// left empty for the disk to be mounted there again.
TEST_F(SequenzaAvvioTest, FoldersPickedOnADiskNotMountedAreToldKeptAndNeverMade)
{
    amb.connesso = false;
    QTemporaryDir montaggio;
    const QString disco = montaggio.path() + "/Corvalindo";
    const QStringList scelte = {disco + "/Sistemi/", disco + "/Colonne/", disco, disco + "/Archivio/",
                                disco + "/MatriciN/"};
    amb.cartelle = {{"PathDefault", scelte[0]}, {"PathDefaultColonne", scelte[1]},
                    {"PathConsole", scelte[2]}, {"ArchivioPath", scelte[3]},
                    {"MatriciPath", scelte[4]}, {"VersioneImpostazioni", versioneProgramma()}};
    for (const char *pacchetto : {"MatriciN.zip", "CVCArch.zip"})
        tocca(programma + pacchetto);
    EXPECT_EQ(avvia(), SequenzaAvvio::Prosegui);

    EXPECT_TRUE(QDir(montaggio.path()).isEmpty()) << "something was made on the bare mount point";
    EXPECT_EQ((QStringList{gPathDefault, gPathDefaultColonne, gPathConsole, gArchivioPath, gMatriciPath}),
              scelte);
    EXPECT_EQ(amb.risposte.testiMessaggi(), QStringList{cartelleDelDiscoMancanti(disco)});
    EXPECT_EQ(amb.risposte.domande().value(0).titolo, "Attenzione!");
    EXPECT_EQ(amb.risposte.domande().value(0).icona, Prompter::Avviso);
    for (const QString &passo : amb.log)
        EXPECT_FALSE(passo.startsWith("installa matrici") || passo.startsWith("scompatta MatriciN") ||
                     passo.startsWith("scompatta CVCArch") || passo.startsWith("ArchivioCreato") ||
                     passo == "crea archivio")
            << passo.toStdString();
    EXPECT_TRUE(amb.log.contains("scompatta CVCDati.zip in " + programma)) << "the data folder's own";
    EXPECT_FALSE(gArchivioPresente);
    // None of the data folder's own folders is in use, and none is made.
    for (const char *propria : {"Sistemi", "Archivio", "MatriciN"})
        EXPECT_FALSE(QFileInfo::exists(programma + propria)) << propria;
}

// A start with one data folder, then another: the folders the start uses, creates and fills are the data
// folder's of the start, whatever the settings kept of the first, unless the user picked one in
// Configurazione > Percorsi, which stays. An earlier release, whose settings say no release, stored every
// folder, the data folder's own included: those follow the data folder too, told by the shared folder,
// which was that data folder. Settings that say their release are never read so, whatever the folders
// picked are laid out as.
TEST_F(SequenzaAvvioTest, TheFoldersAreTheDataFoldersOwnUnlessTheUserPickedOthers)
{
    amb.connesso = false;
    QTemporaryDir primo, scelte;
    const QString a = primo.path();
    const QString p = scelte.path() + '/';
    const QString versione = versioneProgramma();
    const QStringList precedenti = {a + "/Sistemi/",  a + "/Sistemi/",  a,
                                    a + "/Archivio/", a + "/MatriciN/", "-"};
    const QStringList nomi = {"PathDefault",  "PathDefaultColonne", "PathConsole",
                              "ArchivioPath", "MatriciPath",        "VersioneImpostazioni"};
    const QStringList propri = {programma + "Sistemi/", programma + "Sistemi/", dir.path(),
                                programma + "Archivio/", programma + "MatriciN/"};
    const auto memorizzate = [&](const QStringList &valori) {
        QMap<QString, QString> m;
        for (qsizetype i = 0; i < valori.size(); ++i)
            if (valori[i] != "-")
                m[nomi[i]] = valori[i];
        return m;
    };
    const struct
    {
        const char *caso;
        QStringList memorizzate; // the five folders and the release; "-": none
        QStringList usate;
    } casi[] = {
        {"a first start", {"-", "-", "-", "-", "-", "-"}, propri},
        {"each folder the data folder's", {"", "", "", "", "", versione}, propri},
        {"an earlier release's, of another data folder", precedenti, propri},
        {"an earlier release's, the systems' and the matrices' folders picked",
         {p + "sis/", a + "/Sistemi/", a, a + "/Archivio/", p + "mat/", "-"},
         {p + "sis/", propri[1], propri[2], propri[3], p + "mat/"}},
        {"an earlier release's, the shared folder picked: nothing tells the data folder of then",
         {a + "/Sistemi/", a + "/Sistemi/", p + "comune", a + "/Archivio/", a + "/MatriciN/", "-"},
         {a + "/Sistemi/", a + "/Sistemi/", p + "comune", a + "/Archivio/", a + "/MatriciN/"}},
        {"this release's, the shared folder and one in it picked",
         {p + "Sistemi/", "", p.chopped(1), "", "", versione},
         {p + "Sistemi/", propri[1], p.chopped(1), propri[3], propri[4]}},
        {"this release's, all five picked in a folder laid out as a data folder",
         {a + "/Sistemi/", a + "/Sistemi/", a, a + "/Archivio/", a + "/MatriciN/", versione},
         {a + "/Sistemi/", a + "/Sistemi/", a, a + "/Archivio/", a + "/MatriciN/"}},
        {"another release's, all five picked so",
         {a + "/Sistemi/", a + "/Sistemi/", a, a + "/Archivio/", a + "/MatriciN/", "9.9.9"},
         {a + "/Sistemi/", a + "/Sistemi/", a, a + "/Archivio/", a + "/MatriciN/"}},
    };
    for (const auto &c : casi) {
        QDir(programma).removeRecursively();
        QDir(p).removeRecursively();
        QDir(a).removeRecursively();
        QDir().mkpath(a);
        QDir().mkpath(programma);
        // The folders picked are there, as the user made them by picking them.
        for (const QString &usata : c.usate)
            if (!usata.startsWith(programma) && usata != dir.path())
                QDir().mkpath(usata);
        amb.cartelle = memorizzate(c.memorizzate);
        amb.log.clear();
        amb.risposte.azzera();
        avvia();
        EXPECT_EQ((QStringList{gPathDefault, gPathDefaultColonne, gPathConsole, gArchivioPath, gMatriciPath}),
                  c.usate)
            << c.caso;
        EXPECT_TRUE(amb.log.contains("installa matrici in " + c.usate[4])) << c.caso;
        EXPECT_TRUE(QFileInfo(c.usate[3] + "Estrazioni.dat").isFile()) << c.caso;
        EXPECT_EQ(QFileInfo::exists(a + "/Archivio"), c.usate.contains(a + "/Archivio/"))
            << c.caso << ": the start makes no folder but the data folder's own";
        EXPECT_EQ(amb.risposte.testiMessaggi(), QStringList()) << c.caso;
    }
}

// Folders the user picked that cannot be written, the data folder writable: the start tells them once,
// each by its field of the Percorsi page, one missing with what it is for, one under a file with why, and
// what cannot be done until they can be; the matrices are not installed where they cannot be.
TEST_F(SequenzaAvvioTest, PickedFoldersThatCannotBeWrittenAreToldOnceWithWhy)
{
    amb.connesso = false;
    tocca(programma + "unfile");
    const QString manca = programma + "manca/sis/";
    const QString sottoFile = programma + "unfile/mat/";
    amb.cartelle = {{"PathDefault", manca}, {"MatriciPath", sottoFile}, {"ArchivioPath", programma + "arc/"}};
    QDir().mkpath(programma + "arc/");
    avvia();
    EXPECT_EQ(amb.risposte.testiMessaggi(),
              QStringList{"Manca la cartella scelta in Configurazione > Percorsi:\r\n\r\nPercorso sistemi <" +
                          programma +
                          "manca/sis>: la cartella dei sistemi.\r\n\r\nForse si trova su un disco non "
                          "collegato o non montato. Il programma non la crea e non vi scrive nulla: resta "
                          "scelta, per quando ci sarà di nuovo.\r\n\r\n"
                          "Impossibile scrivere nella cartella scelta in Configurazione > Percorsi.\r\n\r\n"
                          "Percorso matrici <" +
                          programma + "unfile/mat>: <" + programma +
                          "unfile> non è una cartella.\r\n\r\nFinché non sarà possibile, il programma non "
                          "potrà:\r\n- salvare i sistemi nella cartella <" +
                          programma + "manca/sis>;\r\n- installare o aggiungere matrici."});
    EXPECT_FALSE(QFileInfo::exists(programma + "manca"));
    EXPECT_EQ(amb.risposte.domande().value(0).titolo, "Attenzione!");
    for (const QString &passo : amb.log)
        EXPECT_FALSE(passo.startsWith("installa matrici")) << passo.toStdString();
    EXPECT_TRUE(QFileInfo(programma + "arc/Estrazioni.dat").isFile()) << "a picked folder that takes files";
}

// A data folder that cannot be written is told once, with the splash below it: the folder, why, and
// what cannot be done until it can. Nothing that would write there is tried (the update check, the
// packages, the matrices, the statistics), so no other message follows; a draw archive kept in a
// folder that can be written still has its statistics built.
TEST_F(SequenzaAvvioTest, ADataFolderThatCannotBeWrittenIsToldOnceAndNothingElseWritesThere)
{
    QTemporaryDir altrove;
    const QString archivioAltrove = altrove.path() + "/Archivio/";
    const QString cartella = dir.path();
    const QString perche = "Impossibile scrivere nella cartella dei dati <" + cartella +
                           ">.\r\n\r\n%1\r\n\r\n" + "Finché non sarà possibile, il programma non potrà:\r\n" +
                           "- salvare i sistemi nella cartella <" + cartella + "/Sistemi>;\r\n" + "%2" +
                           "- installare o aggiungere matrici;\r\n" +
                           "- scaricare gli aggiornamenti.\r\n\r\n" +
                           "I sistemi si possono comunque aprire, sviluppare, stampare e salvare con nome in "
                           "un'altra cartella.";
    const QString sullArchivio = "- aggiornare l'archivio estrazioni e le sue statistiche;\r\n";
    const struct
    {
        Ristrettezza ristrettezza;
        QString motivo;
        bool archivioAltrove;
    } casi[] = {
        {Ristrettezza::SolaLettura, "Il disco è di sola lettura.", false},
        {Ristrettezza::DiscoPieno, "Il disco è pieno o il file supera la dimensione massima consentita.",
         false},
        {Ristrettezza::SolaLettura, "Il disco è di sola lettura.", true},
    };
    for (const auto &c : casi) {
        amb.log.clear();
        amb.risposte.azzera();
        amb.cartelle.clear();
        if (c.archivioAltrove) {
            amb.cartelle = {{"ArchivioPath", archivioAltrove}};
            tocca(archivioAltrove + "Estrazioni.dat");
        }
        const EsitoFiglio esito = inFileSystemRistretto(
            cartella, c.ristrettezza, 256 * 1024,
            [&] {
                // A folder left by earlier starts, whose statistics are due, and a package waiting.
                archivioCompleto();
                QFile::remove(programma + "Archivio/Numerone.dat");
                for (const char *sotto : {"Sistemi", "MatriciN"})
                    QDir().mkpath(programma + sotto);
                tocca(programma + "CVCDati.zip");
                if (c.ristrettezza != Ristrettezza::DiscoPieno)
                    return;
                QFile riempitivo(programma + "riempitivo");
                if (riempitivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                    while (riempitivo.write(QByteArray(4096, 'r')) > 0) {
                    }
            },
            [&] {
                avvia();
                QByteArray dati;
                QDataStream flusso(&dati, QIODevice::WriteOnly);
                flusso << amb.log << amb.risposte.testiMessaggi()
                       << int(amb.risposte.domande().value(0).icona)
                       << amb.risposte.domande().value(0).titolo;
                return dati;
            });
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
        QStringList log, messaggi;
        int icona = 0;
        QString titolo;
        QDataStream flusso(esito.dati);
        flusso >> log >> messaggi >> icona >> titolo;
        EXPECT_EQ(messaggi, QStringList{perche.arg(c.motivo, c.archivioAltrove ? QString() : sullArchivio)})
            << c.motivo.toStdString();
        EXPECT_EQ(icona, int(Prompter::Avviso));
        EXPECT_EQ(titolo, "Attenzione!");
        const auto globali = log.indexOf("globali");
        EXPECT_EQ(log.mid(globali, 4), QStringList({"globali", "sotto", "domanda", "sopra"}));
        for (const QString &passo : log)
            EXPECT_FALSE(passo.startsWith("installa matrici") || passo.startsWith("scompatta") ||
                         passo == "connessione?")
                << passo.toStdString();
        EXPECT_EQ(log.contains("crea archivio"), c.archivioAltrove) << c.motivo.toStdString();
    }
}

// Settings that cannot be written, their folder on a read-only disk or to be made on one: the start
// tells it once, under the splash, with the folder and why. The writes the store refuses later in the
// run tell nothing more: a shop tool's name counter, the write of a request to end and the one of the
// main window's close.
TEST_F(SequenzaAvvioTest, SettingsThatCannotBeWrittenAreToldOnceWithTheFolderAndWhy)
{
    QTemporaryDir disco;
    const QString cartella = disco.path() + "/Ombracolino";
    const QString coda = "\r\n\r\nIl disco è di sola lettura.\r\n\r\nFinché non sarà possibile, le "
                         "impostazioni cambiate (configurazione, stampanti, file recenti, finestra "
                         "principale) non saranno conservate per i prossimi avvii del programma.";
    const struct
    {
        const char *caso;
        bool cartellaPresente;
        QString messaggio;
    } casi[] = {
        {"the settings' folder on a read-only disk", true,
         "Impossibile salvare le impostazioni nella cartella:\r\n<" + cartella + ">." + coda},
        {"a first start, the disk read-only", false,
         "Impossibile creare la cartella delle impostazioni:\r\n<" + cartella + ">\r\nnella cartella:\r\n<" +
             disco.path() + ">." + coda},
    };
    amb.connesso = false;
    for (const auto &c : casi) {
        amb.log.clear();
        amb.risposte.azzera();
        const EsitoFiglio esito = inFileSystemRistretto(
            disco.path(), Ristrettezza::SolaLettura, 0,
            [&] {
                QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disco.path());
                if (c.cartellaPresente) {
                    QSettings impostazioni;
                    impostazioni.setValue(QStringLiteral("Valuta"), QStringLiteral("Euro"));
                }
            },
            [&] {
                CaricaImpostazioni();
                avvia();
                NuovoNomeRidotto();
                gValuta = QStringLiteral("Lire");
                SalvaImpostazioni();
                gStatusForm = 0;
                SalvaImpostazioni();
                QByteArray dati;
                QDataStream flusso(&dati, QIODevice::WriteOnly);
                flusso << amb.log << amb.risposte.testiMessaggi()
                       << int(amb.risposte.domande().value(0).icona)
                       << amb.risposte.domande().value(0).titolo;
                return dati;
            });
        if (esito.stato == EsitoFiglio::NonPossibile)
            SALTA_SENZA_PARTE("a file system of a process's own");
        ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.caso;
        QStringList log, messaggi;
        int icona = 0;
        QString titolo;
        QDataStream flusso(esito.dati);
        flusso >> log >> messaggi >> icona >> titolo;
        EXPECT_EQ(messaggi, QStringList{c.messaggio}) << c.caso;
        EXPECT_EQ(icona, int(Prompter::Avviso)) << c.caso;
        EXPECT_EQ(titolo, "Attenzione!") << c.caso;
        const auto globali = log.indexOf("globali");
        EXPECT_EQ(log.mid(globali, 4), QStringList({"globali", "sotto", "domanda", "sopra"})) << c.caso;
    }
}

// A data folder under a file, or a file in its place: the start names the file that is no folder, never a
// folder that does not exist.
TEST_F(SequenzaAvvioTest, ADataFolderUnderAFileNamesTheFileThatIsNoFolder)
{
    const QString file = dir.path() + "/unfile";
    tocca(file);
    const struct
    {
        QString dati;
        QString creataIn;
    } casi[] = {
        {file + "/dati", file},
        {file + "/sotto/dati", file},
        {file, dir.path()},
    };
    for (const auto &c : casi) {
        amb.risposte.azzera();
        programma = c.dati;
        avvia();
        EXPECT_EQ(
            amb.risposte.testiMessaggi().value(0),
            "Impossibile creare la cartella dei dati <" + c.dati + "> nella cartella <" + c.creataIn +
                ">.\r\n\r\n<" + file +
                "> non è una cartella.\r\n\r\nFinché non sarà possibile, il programma non potrà:\r\n"
                "- salvare i sistemi nella cartella <" +
                c.dati +
                "/Sistemi>;\r\n- usare l'archivio estrazioni, le sue statistiche e il controllo "
                "storico;\r\n- installare o aggiungere matrici;\r\n- scaricare gli aggiornamenti.\r\n\r\n"
                "I sistemi si possono comunque aprire, sviluppare, stampare e salvare con nome in "
                "un'altra cartella.")
            << c.dati.toStdString();
        EXPECT_EQ(amb.risposte.testiMessaggi().size(), 1)
            << amb.risposte.testiMessaggi().join("\n---\n").toStdString();
    }
}
