/*
 * Checks the help commands and the mapping from toolbar keys to menu commands without opening a
 * browser or a mail program. The fixture replaces the URL opener with one that records each
 * address in aperti, and a scripted prompter collects the messages shown to the user. A command is
 * then judged by the two records: what it tried to open and what it said. The update check gets
 * its service, connection and check as callbacks, so the tests can count which of them were
 * reached.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "ui/main/logica/ComandiAiuto.h"
#include "ui/main/logica/TastiBarra.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// At namespace scope so that registra and the lambda without captures in the failure test can both
// write to it.
QList<QUrl> aperti;
// Returning true tells the command that the address was opened; the failure test installs an
// opener that returns false.
bool registra(const QUrl &url)
{
    aperti << url;
    return true;
}

class ComandiAiutoTest : public testing::Test
{
protected:
    ComandiAiutoTest()
    {
        // The list outlives each test, so without this the size checks would also count addresses
        // from earlier tests.
        aperti.clear();
        impostaApritoreUrl(&registra);
    }
    // Takes the recorder out again, so that it does not stay installed for other tests in the same
    // program.
    ~ComandiAiutoTest() override { impostaApritoreUrl(nullptr); }

    PrompterScriptatoInstallato p;
};

} // namespace

TEST_F(ComandiAiutoTest, TheMailLinkCarriesTheProgramAndItsVersionInAnEncodedSubject)
{
    ComandiAiuto::Mail();
    ASSERT_EQ(aperti.size(), 1);
    const QUrl &url = aperti.first();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), gMailContatti);
    const QString oggetto = "Richiesta informazioni da " + nomeProdotto() + " " + versioneProgramma();
    // Compares the subject after decoding; the next check reads the encoded address and requires
    // spaces written as %20, since a mail program may show a "+" literally.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), oggetto);
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded)
                    .endsWith("?subject=Richiesta%20informazioni%20da%20Ombracolino"
                              "%20Corvalindo%20" +
                              versioneProgramma()));
    // Exactly three groups of digits: "1.2.3" matches, "1.2" or "1.2.3b" does not.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(versioneProgramma()).hasMatch());
}

TEST_F(ComandiAiutoTest, TheSiteAndTheDownloadPageOpenInTheBrowser)
{
    ComandiAiuto::Sito();
    ComandiAiuto::AggiornamentiManuali();
    EXPECT_EQ(aperti, QList<QUrl>({QUrl(gSitoWeb), QUrl("https://" + gPaginaDownload)}));
}

TEST_F(ComandiAiutoTest, TheUpdateCheckNeedsTheServiceAndAConnectionAndTellsHowItWent)
{
    // An empty text means that the service can be used; any other text is shown to the user as it
    // is. The callbacks capture these locals by reference, so changing them between calls of
    // Update changes the answers.
    QString nonUtilizzabile = "Il servizio di aggiornamento non è configurato.";
    bool connesso = false;
    int domandeConnessione = 0;
    int controlli = 0;
    ComandiAiuto comandi({.informazioni = {},
                          .servizioNonUtilizzabile = [&] { return nonUtilizzabile; },
                          .internetConnesso =
                              [&] {
                                  ++domandeConnessione;
                                  return connesso;
                              },
                          .controllaAggiornamenti =
                              [&] {
                                  ++controlli;
                                  return EsitoAggiornamento{1, 0};
                              }});
    // Without a service the connection is not what the user is sent to check.
    comandi.Update();
    // Fixes the order of the checks: the unusable service ends the command before the connection
    // is even asked about.
    EXPECT_EQ(domandeConnessione, 0);
    EXPECT_EQ(controlli, 0);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande().last().testo, nonUtilizzabile);
    EXPECT_EQ(p.prompter.domande().last().titolo, "Ombracolino Update");

    // The service now passes and the connection fails, so the update check must still not run.
    nonUtilizzabile.clear();
    comandi.Update();
    EXPECT_EQ(controlli, 0);
    // The prompter is not reset in this test, so the count includes the message from the first
    // call.
    ASSERT_EQ(p.prompter.domande().size(), 2);
    const auto &d = p.prompter.domande().last();
    EXPECT_EQ(d.testo, "ATTENZIONE! Il computer non è attualmente connesso ad internet.\n"
                       "Effettuare la connessione e poi eseguire nuovamente Ombracolino Update.");
    EXPECT_EQ(d.titolo, "Ombracolino Update");
    EXPECT_EQ(d.icona, Prompter::Informazione);

    connesso = true;
    comandi.Update();
    EXPECT_EQ(controlli, 1);
    EXPECT_EQ(p.prompter.testiMessaggi().last(), "Nessun aggiornamento disponibile.\n\n");

    // Without the service, or the About box, those items stay disabled; the others are always there.
    ComandiAiuto senzaServizio({.informazioni = {},
                                .servizioNonUtilizzabile = [] { return QString(); },
                                .internetConnesso = [] { return true; },
                                .controllaAggiornamenti = {}});
    QStringList ids;
    // Only the ids are recorded and the actions are dropped. With informazioni and
    // controllaAggiornamenti left empty, mnuHelpUpdate is not offered for connection, even though
    // the service and the connection both answer well.
    senzaServizio.collega([&ids](const QString &id, std::function<void()>) { ids << id; });
    EXPECT_EQ(ids, QStringList({"mnuHelpManuale", "mnuHelpSito", "mnuHelpAggiornamenti", "mnuHelpMail"}));
}

// A desktop with no browser or mail program: each command says what it could not open.
TEST_F(ComandiAiutoTest, WhenNothingCanOpenThePageEachCommandSaysSo)
{
    impostaApritoreUrl([](const QUrl &url) {
        aperti << url;
        return false;
    });
    const QString manuale = percorsoManuale(QCoreApplication::applicationDirPath());
    // Stops here if the manual is not found beside the test program, because the first row expects
    // its path in the message.
    ASSERT_FALSE(manuale.isEmpty());
    const std::pair<void (*)(), QString> casi[] = {
        {&ComandiAiuto::Manuale, "Impossibile avviare il browser web per aprire il manuale d'uso:\n" +
                                     QDir::toNativeSeparators(manuale)},
        {&ComandiAiuto::Sito, "Impossibile avviare il browser web per aprire la pagina:\n" + gSitoWeb},
        {&ComandiAiuto::AggiornamentiManuali,
         "Impossibile avviare il browser web per aprire la pagina:\nhttps://" + gPaginaDownload},
        {&ComandiAiuto::Mail, "Impossibile avviare il programma di posta elettronica.\n\n"
                              "L'indirizzo a cui scrivere è " +
                                  gMailContatti + "."},
    };
    for (const auto &[comando, testo] : casi) {
        // Resets the messages for each command, so the size check below counts only its own.
        p.prompter.azzera();
        comando();
        ASSERT_EQ(p.prompter.domande().size(), 1) << testo.toStdString();
        EXPECT_EQ(p.prompter.domande().first().testo, testo);
        EXPECT_EQ(p.prompter.domande().first().titolo, nomeProdotto());
        EXPECT_EQ(p.prompter.domande().first().icona, Prompter::Critico);
    }
    // aperti is not reset between the commands, so 4 means one attempt for each of them.
    EXPECT_EQ(aperti.size(), 4) << "each was handed to the desktop first";
}

TEST_F(ComandiAiutoTest, TheManualOpensAtItsStart)
{
    ComandiAiuto::Manuale();
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti.first(), QUrl::fromLocalFile(percorsoManuale(QCoreApplication::applicationDirPath())));
    EXPECT_FALSE(aperti.first().hasFragment());
    // A successful opening stays silent; a message appears only when the opener returns false.
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST(TastiBarra, EachKeyRunsItsCommandAndAnUnknownKeyNothing)
{
    // Two keys are easy to swap: "OmbracolinoUpdate" runs the update check, while "Update" opens
    // the manual download page.
    const std::pair<const char *, const char *> tasti[] = {
        {"Nuovo", "mnuFileNuovo"},
        {"Apri", "mnuFileApri"},
        {"Salva", "mnuFileSalva"},
        {"SalvaTutto", "mnuFileSalvaTutto"},
        {"Configura", "mnuSviluppoConfigura"},
        {"Calcola", "mnuSviluppoElaborazione"},
        {"Sviluppa", "mnuSviluppoSviluppo"},
        {"acc", "mnuGestioneAccorpamento"},
        {"Prospetto", "mnuStampaProspetto"},
        {"ProspettoPiu", "mnuStampaProspettoColonne"},
        {"Tabulato", "mnuStampaTabulato"},
        {"Schedine", "mnuStampaSchedine"},
        {"Disco", "mnuStampaDisco"},
        {"Debug", "mnuGestioneDebug"},
        {"Spoglio", "mnuGestioneSpoglio"},
        {"Analisi", "mnuGestioneAnalisi"},
        {"Storico", "mnuGestioneControlloStorico"},
        {"OmbracolinoUpdate", "mnuHelpUpdate"},
        {"Update", "mnuHelpAggiornamenti"},
        {"Web", "mnuHelpSito"},
    };
    for (const auto &[chiave, comando] : tasti) {
        QStringList eseguiti;
        EXPECT_TRUE(eseguiTastoBarra(chiave, [&](const QString &id) { eseguiti << id; }));
        // Comparing the whole list also catches a key that runs its command twice or runs a second
        // one.
        EXPECT_EQ(eseguiti, QStringList({comando})) << chiave;
    }
    // "nuovo" and "ACC" differ from the known "Nuovo" and "acc" only in case, so matching must be
    // case sensitive. An unknown or empty key returns false and leaves the callback uncalled.
    for (const char *sconosciuto : {"Stampa", "nuovo", "ACC", ""}) {
        bool eseguito = false;
        EXPECT_FALSE(eseguiTastoBarra(sconosciuto, [&](const QString &) { eseguito = true; }));
        EXPECT_FALSE(eseguito) << sconosciuto;
    }
}
