/*
 * Checks the commands that examine columns and the one that diagnoses a system, mostly by the
 * caption of the window each opens. titoloAperto runs a command with a handler that notes the
 * caption and closes the window. conColonne puts a column file and the in-memory flag in place,
 * which the two Gestione column checks need; the Strumenti commands take their files from the
 * prompter instead. A disabled command makes esegui return false, while a cancelled picker still
 * counts as run.
 */
#include "AzioneModale.h"
#include "support/StoricoProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class MainSpoglio : public testing::Test
{
protected:
    MainSpoglio()
    {
        // Runs after the window member has been built, so these values serve the commands run
        // later, not its construction.
        gArchivioPath = cartella.path() + QLatin1Char('/');
        gPathDefaultColonne = cartella.path() + QLatin1Char('/');
        gArchivioPresente = false;
        gRecenti = {};
    }

    // A developed system: twelve numbers in play and one column in memory.
    void conColonne()
    {
        // The assertions here return from the helper alone: a file that cannot be written fails
        // the test, but the test's next lines still run.
        clsSistema &s = finestra.sistema();
        s.setNomeSistema(QStringLiteral("Dodici"));
        for (int n = 1; n <= 12; ++n)
            s.setPronostico(n, 1);
        ScrittoreFileColonne scrittore(s.NomeFileColonne());
        ASSERT_TRUE(scrittore.apri());
        // 0x3FF has its ten lowest bits set, one for each number of a ten-number column.
        scrittore.aggiungi(0x3FF);
        ASSERT_TRUE(scrittore.chiudi(1, 0, 0));
        // The refresh first takes the weekly data into the system, which would drop its columns.
        finestra.AggiornaStato();
        // Followed by a second refresh, which brings the commands and buttons into line with the
        // flag.
        s.setColonneInMemoria(true);
        finestra.AggiornaStato();
    }

    // The caption of the window a command opens, closed again at once (a check of the history
    // that is running stops and closes).
    QString titoloAperto(const char *voce)
    {
        QString titolo;
        AzioneModale azione([&](QDialog &d) {
            titolo = d.windowTitle();
            d.reject();
        });
        EXPECT_TRUE(finestra.registro().esegui(QLatin1String(voce))) << voce;
        return titolo;
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

} // namespace

TEST_F(MainSpoglio, GestioneChecksTheSystemsColumnsOnlyWhenItHasThem)
{
    // The history is there from the start, so the missing columns are what keeps both commands
    // disabled until conColonne.
    ASSERT_TRUE(scriviStoricoProva(cartella.path(), {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, {}}}));
    for (const char *voce : {"mnuGestioneSpoglio", "mnuGestioneControlloStorico"})
        EXPECT_FALSE(finestra.registro().esegui(QLatin1String(voce))) << voce;
    EXPECT_FALSE(finestra.findChild<QToolButton *>(QStringLiteral("tbSpoglio"))->isEnabled());
    conColonne();
    EXPECT_TRUE(finestra.findChild<QToolButton *>(QStringLiteral("tbSpoglio"))->isEnabled());
    EXPECT_TRUE(finestra.findChild<QToolButton *>(QStringLiteral("tbStorico"))->isEnabled());
    EXPECT_EQ(titoloAperto("mnuGestioneSpoglio"),
              QStringLiteral("Spoglio delle colonne del sistema [Dodici]"));
    EXPECT_EQ(titoloAperto("mnuGestioneControlloStorico"),
              QStringLiteral("Controllo storico delle colonne del sistema [Dodici]"));
}

TEST_F(MainSpoglio, StrumentiChecksAColumnFilePickedByTheUser)
{
    ASSERT_TRUE(scriviStoricoProva(cartella.path(), {}));
    const QString file = cartella.filePath(QStringLiteral("Scelto.Cvc"));
    ScrittoreFileColonne scrittore(file);
    ASSERT_TRUE(scrittore.apri());
    scrittore.aggiungi(0x3FF);
    ASSERT_TRUE(scrittore.chiudi(1, 0, 0));

    // Each run takes one answer from the queue, so the same file is queued again for the second
    // command.
    p.prompter.rispondiFile(file);
    EXPECT_EQ(titoloAperto("mnuStrumentiGestioneSpoglio"), QStringLiteral("Spoglio delle colonne [Scelto]"));
    p.prompter.rispondiFile(file);
    EXPECT_EQ(titoloAperto("mnuStrumentiGestioneControllo"),
              QStringLiteral("Controllo storico delle colonne [Scelto]"));
    ASSERT_EQ(p.prompter.domande().size(), 2);
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Selezionare il file colonne..."));

    // Cancelling the file dialog opens nothing.
    p.prompter.azzera();
    // No handler is set up, since the picker must be the one question asked and no window may
    // follow it.
    EXPECT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiGestioneSpoglio")));
    EXPECT_EQ(p.prompter.domande().size(), 1);
}

TEST_F(MainSpoglio, SpoglioGlobaleTakesTheFolderOrTheFilesPicked)
{
    EXPECT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiSpoglioGlobaleOpzione0")));
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{QStringLiteral("Nessun file disponibile!")});
    p.prompter.azzera();
    EXPECT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiSpoglioGlobaleOpzione1")));
    ASSERT_EQ(p.prompter.domande().size(), 2);
    EXPECT_EQ(p.prompter.domande()[0].tipo, PrompterScriptato::Domanda::ApriFileMultipli);
}

TEST_F(MainSpoglio, GestioneDiagnosesAValidSystem)
{
    EXPECT_FALSE(finestra.registro().esegui(QStringLiteral("mnuGestioneDebug")));
    EXPECT_FALSE(finestra.findChild<QToolButton *>(QStringLiteral("tbDebug"))->isEnabled());
    clsSistema &s = finestra.sistema();
    s.setNomeSistema(QStringLiteral("Dodici"));
    // Twelve numbers are enough for the diagnosis; unlike the column checks it needs no columns in
    // memory.
    for (int n = 1; n <= 12; ++n)
        s.setPronostico(n, 1);
    finestra.AggiornaStato();
    EXPECT_TRUE(finestra.findChild<QToolButton *>(QStringLiteral("tbDebug"))->isEnabled());
    EXPECT_EQ(titoloAperto("mnuGestioneDebug"), QStringLiteral("Debug sistema [Dodici]"));
}
