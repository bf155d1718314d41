#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "ui/main/logica/ComandiAiuto.h"
#include "ui/main/logica/TastiBarra.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

QList<QUrl> aperti;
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
        aperti.clear();
        impostaApritoreUrl(&registra);
    }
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
    EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), oggetto);
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded)
                    .endsWith("?subject=Richiesta%20informazioni%20da%20Ombracolino"
                              "%20Corvalindo%20" +
                              versioneProgramma()));
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(versioneProgramma()).hasMatch());
}

TEST_F(ComandiAiutoTest, TheSiteAndTheDownloadPageOpenInTheBrowser)
{
    ComandiAiuto::Sito();
    ComandiAiuto::AggiornamentiManuali();
    EXPECT_EQ(aperti, QList<QUrl>({QUrl(gSitoWeb), QUrl("https://" + gPaginaDownload)}));
}

TEST_F(ComandiAiutoTest, TheUpdateCheckNeedsAConnectionAndTheServiceAndTellsHowItWent)
{
    bool connesso = false;
    int controlli = 0;
    ComandiAiuto comandi({.informazioni = {},
                          .internetConnesso = [&] { return connesso; },
                          .controllaAggiornamenti =
                              [&] {
                                  ++controlli;
                                  return EsitoAggiornamento{1, 0};
                              }});
    comandi.Update();
    EXPECT_EQ(controlli, 0);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    const auto &d = p.prompter.domande().first();
    EXPECT_EQ(d.testo, "ATTENZIONE! Il computer non è attualmente connesso ad internet.\n"
                       "Effettuare la connessione e poi eseguire nuovamente Ombracolino Update.");
    EXPECT_EQ(d.titolo, "Ombracolino Update");
    EXPECT_EQ(d.icona, Prompter::Informazione);

    connesso = true;
    comandi.Update();
    EXPECT_EQ(controlli, 1);
    EXPECT_EQ(p.prompter.testiMessaggi().last(), "Nessun aggiornamento disponibile.\r\n\r\n");

    // Without the service, or the About box, those items stay disabled; the others are always there.
    ComandiAiuto senzaServizio(
        {.informazioni = {}, .internetConnesso = [] { return true; }, .controllaAggiornamenti = {}});
    QStringList ids;
    senzaServizio.collega([&ids](const QString &id, std::function<void()>) { ids << id; });
    EXPECT_EQ(ids, QStringList({"mnuHelpManuale", "mnuHelpSito", "mnuHelpAggiornamenti", "mnuHelpMail"}));
}

TEST_F(ComandiAiutoTest, TheManualOpensAtItsStart)
{
    ComandiAiuto::Manuale();
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti.first(), QUrl::fromLocalFile(percorsoManuale(QCoreApplication::applicationDirPath())));
    EXPECT_FALSE(aperti.first().hasFragment());
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST(TastiBarra, EachKeyRunsItsCommandAndAnUnknownKeyNothing)
{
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
        EXPECT_EQ(eseguiti, QStringList({comando})) << chiave;
    }
    for (const char *sconosciuto : {"Stampa", "nuovo", "ACC", ""}) {
        bool eseguito = false;
        EXPECT_FALSE(eseguiTastoBarra(sconosciuto, [&](const QString &) { eseguito = true; }));
        EXPECT_FALSE(eseguito) << sconosciuto;
    }
}
