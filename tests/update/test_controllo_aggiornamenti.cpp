// The update check against the fake service, one case per road through it, with the windows
// answered by a script.
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "update/ControlloAggiornamenti.h"
#include "update/PorteAggiornamento.h"
#include "update/ScaricamentoAggiornamenti.h"
#include "update/ServizioDownloadSoap.h"
#include "update/VistaScaricamento.h"
#include "update/clsListaFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// The clock handed to the check. registrato() compares record 1 with this same moment, so a check
// that wrote the real time instead of the given one would fail.
const QDateTime adesso(QDate(2026, 12, 14), QTime(9, 30));

// Passed to the download, which needs a view to report to. annullato() answers false throughout,
// so no run here stops because the user gave up.
class VistaMuta final : public VistaScaricamento
{
public:
    void aggiungiRiga(const QString &) override {}
    void selezionaUltima() override {}
    void valoreBarra(int) override {}
    void didascaliaBarra(const QString &) override {}
    void pompa() override {}
    bool annullato() const override { return false; }
};

// The windows, answered by the test; the download really runs into the folder.
class PorteScriptate final : public PorteAggiornamento
{
public:
    // The service is kept by reference and must outlive this object. controlla() declares it
    // first, so it is destroyed last.
    PorteScriptate(ServizioDownload &s, QString c) : servizio(s), cartella(std::move(c)) {}

    // Notes how many items were still valid when the choice opened and leaves the list as it is,
    // so a confirmed choice takes all that was offered.
    bool scegli(clsListaFile &lista) override
    {
        log << QStringLiteral("scelta:%1").arg(lista.FileNumeroValidi());
        return sceltaConfermata;
    }
    // Runs suAccount before giving the answer, so a test can change the globals and the fake
    // service while the window is "open", and the check finds the new state when it goes on.
    bool account(const QString &registrato, int32_t lock) override
    {
        log << QStringLiteral("account:%1:%2").arg(registrato).arg(lock);
        if (suAccount)
            suAccount();
        return accountConfermato;
    }
    // Reads gUsername and gPassword at the moment of the call, not at construction, so an account
    // changed in suAccount is the one sent with the download.
    int scarica(clsListaFile &lista) override
    {
        log << QStringLiteral("download:%1").arg(lista.FileNumeroValidi());
        ScaricamentoAggiornamenti run(lista, servizio, cartella, gUsername, gPassword);
        VistaMuta vista;
        run.esegui(vista);
        return run.scaricati();
    }

    ServizioDownload &servizio;
    QString cartella;
    bool sceltaConfermata = true;
    bool accountConfermato = true;
    // May stay empty; account() tests it first, because calling an empty std::function throws.
    std::function<void()> suAccount;
    // One entry for each call, in order, with its arguments after colons: "account::0" is the
    // account window opened with an empty registered e-mail and lock 0.
    QStringList log;
};

// A test scripts the fake service and the window answers, calls controlla(), then looks at the
// result, at the log in porte and at Update.dat in the temporary folder.
class ControlloTest : public ::testing::Test
{
protected:
    // The starting point is a program item too old to be offered and two data items, 551 and 552,
    // that are; hence the "scelta:2" in the tests below. The declared sizes, 300 and 500, match
    // the lengths of the generated files, so both downloads can complete.
    void SetUp() override
    {
        gUpdateFileFlag = {0, 1, 1, 1};
        gUsername = QStringLiteral("io@posta.it");
        gPassword = QStringLiteral("pw");
        finto.imposta(QStringLiteral("GetFileVersion"), RispostaFinta::valore(QStringLiteral("0.1")));
        finto.imposta(QStringLiteral("GetFileSize"), 551, RispostaFinta::valore(QStringLiteral("300")));
        finto.imposta(QStringLiteral("GetFileSize"), 552, RispostaFinta::valore(QStringLiteral("500")));
        finto.imposta(QStringLiteral("GetFile"), 551, RispostaFinta::fileGenerato(300));
        finto.imposta(QStringLiteral("GetFile"), 552, RispostaFinta::fileGenerato(500));
    }

    // Builds service, list and windows afresh from the fixture's members, so a member changed
    // between two calls counts from the next one. The folder is not renewed: records and files
    // left by one call are seen by the following one.
    EsitoAggiornamento controlla(int tempoMassimoMs = TrasportoHttps::TempoMassimoPredefinitoMs)
    {
        ServizioDownloadSoap servizio(indirizzo, CertificatoProva::configurazioneClient(), tempoMassimoMs);
        clsListaFile lista(cartella.path());
        PorteScriptate p(servizio, cartella.path());
        p.sceltaConfermata = sceltaConfermata;
        p.accountConfermato = accountConfermato;
        p.suAccount = suAccount;
        const EsitoAggiornamento e = mkzControllaAggiornamenti(
            servizio, lista, [] { return adesso; }, p);
        // Replaces the log of the previous call, so the expectations on porte concern the latest
        // check alone.
        porte = p.log;
        return e;
    }

    // Reads the file from disk at each call, so it sees what was really written and not what the
    // list holds in memory. An item without a download reads as 0.
    double record(int n) const
    {
        RecordAggiornamenti r;
        r.leggi(QDir(cartella.path()).filePath(QStringLiteral("Update.dat")));
        return r.data(n);
    }
    // Record 1 is the time of the check. Exact equality of doubles holds because both sides come
    // from the same conversion of the same moment.
    bool registrato() const { return record(1) == dataDaMomento(adesso); }

    // Must stay declared before indirizzo, whose initializer calls it; members are initialized in
    // order of declaration.
    ServizioFinto finto;
    QString indirizzo = finto.indirizzo();
    QTemporaryDir cartella;
    PrompterScriptatoInstallato prompter;
    bool sceltaConfermata = true;
    bool accountConfermato = true;
    std::function<void()> suAccount;
    QStringList porte;
};

} // namespace

TEST_F(ControlloTest, NoAnswerRecordsNothingAndOpensNothing)
{
    // A service that answers something other than a good connection gives result 0, and the
    // missing Update.dat shows that the check does not count as made.
    finto.imposta(QStringLiteral("TestConnessione"), RispostaFinta::valore(QStringLiteral("KO")));
    const EsitoAggiornamento e = controlla();
    EXPECT_EQ(e.esito, 0);
    EXPECT_TRUE(porte.isEmpty());
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("Update.dat"))));

    // The result would be 0 here even if the service were asked, since "KO" is still scripted.
    // Clearing the register first lets the connection count tell the two apart.
    indirizzo.clear();
    finto.azzeraRegistro();
    EXPECT_EQ(controlla().esito, 0);
    EXPECT_EQ(finto.connessioni(), 0) << "a service with no address is not asked";
}

TEST_F(ControlloTest, NothingWantedOrNothingNewIsResultOneAndRecordsTheCheck)
{
    // With no flag set there is nothing to look for, yet the check counts as made and record 1 is
    // written.
    gUpdateFileFlag = {0, 0, 0, 0};
    EXPECT_EQ(controlla().esito, 1);
    EXPECT_TRUE(registrato());
    EXPECT_TRUE(porte.isEmpty());

    gUpdateFileFlag = {0, 1, 1, 1};
    // Writes the date the fake service gives its files into the Update.dat the check will read.
    // Equal dates are not news, so neither item is offered and no description is fetched.
    clsListaFile(cartella.path()).ScriviNuovi(551, QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    clsListaFile(cartella.path()).ScriviNuovi(552, QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    EXPECT_EQ(controlla().esito, 1) << "old program, data already downloaded";
    EXPECT_TRUE(porte.isEmpty());
    EXPECT_EQ(finto.conta(QStringLiteral("GetFileDescription")), 0);
}

TEST_F(ControlloTest, ACancelledChoiceAsksNoStatus)
{
    // A cancelled choice shares result 2 with a finished download; scaricati is what tells them
    // apart. The check is recorded all the same.
    sceltaConfermata = false;
    const EsitoAggiornamento e = controlla();
    EXPECT_EQ(e.esito, 2);
    EXPECT_EQ(e.scaricati, 0);
    EXPECT_EQ(porte, QStringList{QStringLiteral("scelta:2")});
    EXPECT_EQ(finto.conta(QStringLiteral("GetStatus")), 0);
    EXPECT_TRUE(registrato());
}

TEST_F(ControlloTest, EachRightLeadsWhereItShould)
{
    // The lock is varied on item 551 alone. Status 3 with a locked item opens the account window
    // with the known e-mail and lock 1, statuses 1 and 2 open it with no e-mail and lock 0, and
    // status 5 with a locked item goes straight to the daily limit box. In the other rows both
    // files are downloaded with no box.
    const struct
    {
        const char *caso;
        const char *stato;
        const char *lock551;
        QStringList porte;
        QString box;
        int scaricati;
    } casi[] = {
        {"subscriber", "4", "S", {"scelta:2", "download:2"}, {}, 2},
        {"registered, free items", "3", "N", {"scelta:2", "download:2"}, {}, 2},
        {"registered, subscribers' item",
         "3",
         "S",
         {"scelta:2", "account:io@posta.it:1"},
         testoConfigurazione(),
         0},
        {"unknown e-mail", "1", "N", {"scelta:2", "account::0"}, testoConfigurazione(), 0},
        {"wrong password", "2", "N", {"scelta:2", "account::0"}, testoConfigurazione(), 0},
        {"daily limit, subscribers' item", "5", "S", {"scelta:2"}, testoLimiteGiornaliero(), 0},
        {"daily limit, free items", "5", "N", {"scelta:2", "download:2"}, {}, 2},
    };
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::valore(QLatin1String(c.stato)));
        finto.imposta(QStringLiteral("GetFileLock"), 551, RispostaFinta::valore(QLatin1String(c.lock551)));
        prompter.prompter.azzera();
        // Without this, the dates recorded by a case that downloaded would make both items old,
        // and the next case would never reach the choice.
        QFile::remove(cartella.filePath(QStringLiteral("Update.dat")));
        const EsitoAggiornamento e = controlla();
        EXPECT_EQ(e.esito, 2) << c.caso;
        EXPECT_EQ(e.scaricati, c.scaricati) << c.caso;
        EXPECT_EQ(porte, c.porte) << c.caso;
        EXPECT_EQ(prompter.prompter.testiMessaggi(), c.box.isEmpty() ? QStringList() : QStringList{c.box})
            << c.caso;
        EXPECT_TRUE(registrato()) << c.caso;
        // Both sides are yes or no: item 551 has a date exactly in the cases that downloaded
        // something.
        EXPECT_EQ(record(551) != 0, c.scaricati > 0) << c.caso;
    }
}

TEST_F(ControlloTest, AnAccountTypedInTheWindowIsAskedAgainAndDownloads)
{
    finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::valore(QStringLiteral("1")));
    // Plays the user who types a good account: the globals change and the service, which answered
    // 1 to the first query, answers 4 to the second.
    suAccount = [this] {
        gUsername = QStringLiteral("nuovo@posta.it");
        gPassword = QStringLiteral("giusta");
        finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::valore(QStringLiteral("4")));
    };
    const EsitoAggiornamento e = controlla();
    EXPECT_EQ(e.scaricati, 2);
    EXPECT_EQ(porte, QStringList({QStringLiteral("scelta:2"), QStringLiteral("account::0"),
                                  QStringLiteral("download:2")}));
    const auto &ultima = finto.chiamate().last();
    EXPECT_EQ(ultima.metodo, QStringLiteral("GetFile"));
    // The first argument is skipped, leaving the e-mail and password, which must be the newly
    // typed ones.
    EXPECT_EQ(ultima.argomenti.mid(1),
              QStringList({QStringLiteral("nuovo@posta.it"), QStringLiteral("giusta")}));
    EXPECT_EQ(QFile(cartella.filePath(QStringLiteral("CVCArch.zip"))).size(), 500);
    EXPECT_EQ(record(552), dataDaMomento(QDateTime(QDate(2026, 12, 12), QTime(10, 0))));
}

TEST_F(ControlloTest, AStatusQueryFailingTwiceEndsInTheConfigurationBox)
{
    // The window is confirmed but nothing improves: one query before it and one after make the two
    // counted below, and then the box ends the check instead of a third try.
    finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::guasto());
    EXPECT_EQ(controlla().esito, 2);
    EXPECT_EQ(porte, QStringList({QStringLiteral("scelta:2"), QStringLiteral("account::0")}));
    EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList{testoConfigurazione()});
    EXPECT_EQ(finto.conta(QStringLiteral("GetStatus")), 2);

    // The first check recorded no file date, so the choice and the account window come up again;
    // this time the window is refused and no box may follow.
    accountConfermato = false;
    prompter.prompter.azzera();
    controlla();
    EXPECT_TRUE(prompter.prompter.testiMessaggi().isEmpty()) << "Annulla in the account window ends quietly";
    EXPECT_TRUE(registrato());
}

TEST_F(ControlloTest, AServiceFailingAtRandomNeverRecordsAFileThatDidNotArriveWhole)
{
    // A fixed seed repeats the same draws at each run, so a failing round, printed by its number,
    // can be reproduced.
    std::mt19937 caso(17);
    const QString metodi[] = {QStringLiteral("GetFileVersion"), QStringLiteral("GetFileDate"),
                              QStringLiteral("GetFileSize"),    QStringLiteral("GetFileDescription"),
                              QStringLiteral("GetFileLock"),    QStringLiteral("GetStatus"),
                              QStringLiteral("GetFile")};
    for (int prova = 0; prova < 12; ++prova) {
        // A new service for each round, so no answer scripted in an earlier round lingers; the
        // fixture's own one is not asked here.
        ServizioFinto servizio;
        indirizzo = servizio.indirizzo();
        for (const QString &m : metodi) {
            for (int id : {550, 551, 552}) {
                // Draws 4 and 5 leave the fake's own answer in place, so some rounds get far
                // enough to download. Draw 3 does so too, except in rounds 0, 4 and 8, where it
                // scripts silence.
                switch (std::uniform_int_distribution<int>(0, 5)(caso)) {
                case 0: servizio.imposta(m, id, RispostaFinta::guasto()); break;
                case 1: servizio.imposta(m, id, RispostaFinta::valore(QStringLiteral("<?&%"))); break;
                case 2: servizio.imposta(m, id, RispostaFinta::fileGenerato(500).troncata(300)); break;
                case 3:
                    if (prova % 4 == 0)
                        servizio.imposta(m, id, RispostaFinta::silenzio());
                    break;
                default: break;
                }
            }
        }
        // Comes after the loop to override whatever was drawn for this size: 551 declares 1000
        // bytes in all rounds, the length compared below.
        servizio.imposta(QStringLiteral("GetFileSize"), 551, RispostaFinta::valore(QStringLiteral("1000")));
        // Drops the records and archives of the round before, then makes the folder again, since
        // the check writes into it.
        QDir(cartella.path()).removeRecursively();
        QDir().mkpath(cartella.path());
        const EsitoAggiornamento e = controlla(150);
        // Result 0 must leave no check record, and a positive result must leave one, however the
        // answers failed.
        EXPECT_EQ(registrato(), e.esito > 0) << prova;
        // What was recorded arrived whole; what did not arrive left nothing behind.
        for (int id : {551, 552}) {
            QFile file(
                cartella.filePath(id == 551 ? QStringLiteral("CVCDati.zip") : QStringLiteral("CVCArch.zip")));
            EXPECT_EQ(file.exists(), record(id) != 0) << prova << " " << id;
            if (file.open(QIODevice::ReadOnly)) {
                EXPECT_EQ(file.readAll(), ServizioFinto::contenutoGenerato(0, 1000)) << prova << " " << id;
            }
        }
    }
}
