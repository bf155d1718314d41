// The program's own wiring of the update check: ? > "Ombracolino Update" in the main window and
// the start-up's check, against the fake service, with files and records in the data folder.
#include "AzioneModale.h"
#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "core/avvio/SequenzaAvvio.h"
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "support/AmbienteAvvioQuieto.h"
#include "ui/main/frmMain.h"
#include "update/clsListaFile.h"
#include "update/forms/ControlloAggiornamentiProgramma.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A start-up whose update step is the program's own.
class AmbienteAggiornamento final : public AmbienteAvvioQuieto
{
public:
    // Keeps the status texts in order, so a test can tell whether the start-up got as far as
    // announcing the check.
    void operazione(const QString &testo) override { operazioni.append(testo); }
    bool internetConnesso() override { return true; }
    void controllaAggiornamenti() override { ControllaAggiornamentiAvvio(); }

    QStringList operazioni;
};

class AggiornamentoProgrammaTest : public ::testing::Test
{
protected:
    // The data folder is emptied first because update records and downloaded packages of an
    // earlier test would change what is due and what the file checks find.
    void SetUp() override
    {
        QDir(cartellaDati()).removeRecursively();
        QDir().mkpath(cartellaDati());
        gUpdateFileFlag = {0, 1, 1, 1};
        gUpdateFlag = 1;
        gUpdateServizio = finto.indirizzo();
        gUsername = QStringLiteral("io@posta.it");
        gPassword = QStringLiteral("pw");
        finto.imposta(QStringLiteral("GetFileVersion"), RispostaFinta::valore(QStringLiteral("0.1")));
    }
    // The address is a global that outlives the fixture, while the fake service behind it ends
    // with the test.
    void TearDown() override { gUpdateServizio.clear(); }

    // Reads the record file afresh on each call, so it shows what is on disk now; a number never
    // recorded reads as 0.
    static double record(int n)
    {
        RecordAggiornamenti r;
        r.leggi(clsListaFile().FileAggiornamenti());
        return r.data(n);
    }
    // A missing file and an empty one both give an empty array, and either fails the comparison
    // with 1,000 generated bytes.
    static QByteArray file(const char *nome)
    {
        QFile f(QDir(cartellaDati()).filePath(QLatin1String(nome)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ServizioFinto finto;
    CertificatoProva::FiduciaPredefinita fiducia;
    PrompterScriptatoInstallato prompter;
};

} // namespace

TEST_F(AggiornamentoProgrammaTest, TheHelpCommandDownloadsIntoTheDataFolderAndAsksForARestart)
{
    frmMain finestra;
    QAction *comando = finestra.registro().azione(QStringLiteral("mnuHelpUpdate"));
    ASSERT_TRUE(comando);
    EXPECT_TRUE(comando->isEnabled());
    // Must be in place before the command runs: the command opens a modal choice and does not
    // return until this Return key has answered it.
    AzioneModale azione([](QDialog &scelta) { QTest::keyClick(&scelta, Qt::Key_Return); });
    EXPECT_TRUE(finestra.registro().esegui(QStringLiteral("mnuHelpUpdate")));

    EXPECT_EQ(
        prompter.prompter.testiMessaggi(),
        QStringList{QStringLiteral("Riavviare il programma per applicare gli aggiornamenti scaricati.")});
    EXPECT_EQ(file("CVCDati.zip"), ServizioFinto::contenutoGenerato(0, 1000));
    EXPECT_EQ(file("CVCArch.zip"), ServizioFinto::contenutoGenerato(0, 1000));
    // Records hold moments as numbers, so the expected date, 12 December 2026 at 10:00, goes
    // through the same conversion before the exact comparison.
    const double dodici = dataDaMomento(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    EXPECT_EQ(record(551), dodici);
    EXPECT_EQ(record(552), dodici);
    EXPECT_GT(record(1), dodici) << "the check itself is recorded";
}

TEST_F(AggiornamentoProgrammaTest, TheHelpCommandSendsTheUserToTheConfigurationWhenTheServiceHasNoAddress)
{
    // Undoes the address from SetUp. The fake service keeps running, so its count of 0 connections
    // shows that the command stopped before any request.
    gUpdateServizio.clear();
    frmMain finestra;
    EXPECT_TRUE(finestra.registro().esegui(QStringLiteral("mnuHelpUpdate")));
    ASSERT_EQ(prompter.prompter.testiMessaggi().size(), 1);
    EXPECT_TRUE(
        prompter.prompter.testiMessaggi().first().contains(QStringLiteral("'Strumenti > Configurazione'")));
    EXPECT_EQ(finto.connessioni(), 0);
    EXPECT_EQ(record(1), 0) << "no check took place";
}

TEST_F(AggiornamentoProgrammaTest, TheStartUpChecksOnlyWhenTheLastCheckIsFiveMinutesOld)
{
    AmbienteAggiornamento ambiente;
    SequenzaAvvio avvio(ambiente, cartellaDati());
    // Record 1 is the time of the last check. 120 seconds is two minutes, under the limit of five,
    // so this call must leave the service alone.
    clsListaFile().ScriviNuovi(1, QDateTime::currentDateTime().addSecs(-120));
    avvio.ControllaAggiornamenti();
    EXPECT_EQ(finto.connessioni(), 0);

    // 600 seconds is ten minutes, past the limit, so the same call now runs the check and opens
    // the choice that the Return key accepts.
    clsListaFile().ScriviNuovi(1, QDateTime::currentDateTime().addSecs(-600));
    AzioneModale azione([](QDialog &scelta) { QTest::keyClick(&scelta, Qt::Key_Return); });
    avvio.ControllaAggiornamenti();
    // One text after two calls: the skipped check did not announce itself either.
    EXPECT_EQ(ambiente.operazioni, QStringList{QStringLiteral("Controllo aggiornamenti sul web...")});
    EXPECT_EQ(file("CVCArch.zip"), ServizioFinto::contenutoGenerato(0, 1000));
    EXPECT_TRUE(prompter.prompter.testiMessaggi().isEmpty()) << "the start-up reports nothing";
    // The check that just ran renewed record 1, so with the same limit of five minutes another one
    // is not due yet.
    EXPECT_FALSE(aggiornamentoDovuto(5, clsListaFile().FileAggiornamenti(), QDateTime::currentDateTime()));
}
