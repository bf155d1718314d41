// The start-up's application of downloads through the program's own windows: the unpacking
// window and the setup question.
#include "../PacchettoProva.h"
#include "AzioneModale.h"
#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "core/avvio/SequenzaAvvio.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "core/mkzFunzioniRegistro.h"
#include "support/AmbienteAvvioQuieto.h"
#include "update/ConsegnaSetup.h"
#include "update/clsListaFile.h"
#include "update/forms/AvvioAggiornamenti.h"
#include "update/forms/frmAggiornaProgramma.h"
#include "update/forms/frmUnZipDati.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Kept outside the fixture because the opener is installed as a plain function, which cannot
// capture a test's members. SetUp empties it between tests.
QList<QUrl> aperti;
// Stands in for the desktop: it notes the address and reports success, so no file manager opens
// during the tests.
bool apri(const QUrl &url)
{
    aperti.append(url);
    return true;
}

// A start-up whose unpacking is the program's own.
class AmbienteScompatta final : public AmbienteAvvioQuieto
{
public:
    // Passes the call to the program's own function, so the sequence under test goes through the
    // real window.
    void scompatta(const QString &zip, const QString &cartella) override
    {
        ScompattaPacchetto(zip, cartella);
    }
    bool offriSetup(const QString &percorso) override { return OffriSetupProgramma(percorso); }
    // A list rather than a single flag, so that comparing with one false also proves it was
    // written exactly once.
    void scriviArchivioCreato(bool creato) override { scritto.append(creato); }
    QList<bool> scritto;
};

class ApplicaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(cartellaDati()).removeRecursively();
        QDir().mkpath(cartellaDati());
        // Ends with a slash because the tests append file names to it directly, and the other two
        // paths are built from it.
        programma = cartellaDati() + QLatin1Char('/');
        gArchivioPath = programma + QStringLiteral("Archivio/");
        gMatriciPath = programma + QStringLiteral("MatriciN/");
        QDir().mkpath(gArchivioPath);
        aperti.clear();
        impostaApritoreUrl(&apri);
    }
    // The opener is global; left in place, it would go on catching the addresses opened by tests
    // that run later.
    void TearDown() override { impostaApritoreUrl(nullptr); }

    static double record(int n)
    {
        RecordAggiornamenti r;
        r.leggi(clsListaFile().FileAggiornamenti());
        return r.data(n);
    }

    QString programma;
    PrompterScriptatoInstallato prompter;
};

} // namespace

TEST_F(ApplicaTest, TheUnpackingWindowAppliesAPackageAndShowsNothingWithoutOne)
{
    frmUnZipDati finestra;
    // No package exists yet, so this call must come back without leaving a window on the screen.
    finestra.RunMe(programma + QStringLiteral("CVCDati.zip"), programma);
    EXPECT_FALSE(finestra.isVisible());

    ASSERT_TRUE(
        creaPacchetto(programma + QStringLiteral("CVCDati.zip"), {{QStringLiteral("Dati.cvd"), "nuovi"}}));
    QString titolo;
    QStringList colori;
    // Looks at the window while it is up and presses nothing: the run has to finish without the
    // user. The title is copied out because it is checked after RunMe returns.
    AzioneModale guarda([&](QDialog &d) {
        titolo = d.windowTitle();
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    });
    finestra.RunMe(programma + QStringLiteral("CVCDati.zip"), programma);
    EXPECT_EQ(titolo, QStringLiteral("Aggiornamento files..."));
    // The window object outlives its run, so the bars and the label still hold their final state
    // here.
    EXPECT_EQ(finestra.UnZipStatusMajor()->value(), 100);
    EXPECT_EQ(finestra.UnZipLabel()->text(), QStringLiteral("Dati.cvd"));
    EXPECT_TRUE(finestra.UnZipStatusMinor()->styleSheet().contains(QStringLiteral("rgb(0, 192, 0)")));
    EXPECT_TRUE(finestra.UnZipStatusMajor()->styleSheet().contains(QStringLiteral("rgb(192, 255, 192)")));
    EXPECT_FALSE(QFile::exists(programma + QStringLiteral("CVCDati.zip")));
    QFile dati(programma + QStringLiteral("Dati.cvd"));
    ASSERT_TRUE(dati.open(QIODevice::ReadOnly));
    EXPECT_EQ(dati.readAll(), QByteArray("nuovi"));
    EXPECT_TRUE(prompter.prompter.domande().isEmpty());
}

TEST_F(ApplicaTest, ARefusedPackageIsFetchedAgainAndToldOnce)
{
    const QDateTime dodici(QDate(2026, 12, 12), QTime(10, 0));
    // Both records get a date first, so that the 0 expected for 551 below can only come from the
    // refusal, while 552, the other package, must keep its own.
    clsListaFile().ScriviNuovi(551, dodici);
    clsListaFile().ScriviNuovi(552, dodici);
    // The entry's name climbs out of the destination folder, which makes the whole package
    // refused. It is deleted and its record goes back to 0, so the next check finds it due again.
    ASSERT_TRUE(
        creaPacchetto(programma + QStringLiteral("CVCDati.zip"), {{QStringLiteral("../fuori.cvd"), "x"}}));
    frmUnZipDati().RunMe(programma + QStringLiteral("CVCDati.zip"), programma);
    EXPECT_FALSE(QFile::exists(programma + QStringLiteral("CVCDati.zip")));
    EXPECT_EQ(record(551), 0);
    EXPECT_NE(record(552), 0);
    ASSERT_EQ(prompter.prompter.domande().size(), 1);
    EXPECT_EQ(prompter.prompter.domande().first().testo,
              frmUnZipDati::testoPacchettoRifiutato(QStringLiteral("CVCDati.zip"), true));
    EXPECT_EQ(prompter.prompter.domande().first().icona, Prompter::Critico);
    EXPECT_EQ(prompter.prompter.domande().first().titolo, nomeProdotto());
}

TEST_F(ApplicaTest, TheArchivePackageClearsTheBuiltFlagWhateverHappens)
{
    // The good package holds an ordinary name, the bad one an absolute path. Both must clear the
    // flag and disappear; only the good one leaves its file in the archive folder.
    for (bool buono : {true, false}) {
        // The first pass leaves this file behind, and the second expects it to be absent.
        QFile::remove(gArchivioPath + QStringLiteral("Estrazioni.dat"));
        ASSERT_TRUE(creaPacchetto(programma + QStringLiteral("CVCArch.zip"),
                                  {{buono ? QStringLiteral("Estrazioni.dat") : QStringLiteral("/x"), "e"}}));
        // Set again on each pass because the previous one cleared it; a false afterwards is then
        // the work of this pass.
        gArchivioCreato = true;
        AmbienteScompatta ambiente;
        SequenzaAvvio(ambiente, programma).ScompattaPacchetti();
        EXPECT_FALSE(gArchivioCreato) << buono;
        EXPECT_EQ(ambiente.scritto, QList<bool>{false}) << buono;
        EXPECT_FALSE(QFile::exists(programma + QStringLiteral("CVCArch.zip"))) << buono;
        EXPECT_EQ(QFile::exists(gArchivioPath + QStringLiteral("Estrazioni.dat")), buono);
    }
}

TEST_F(ApplicaTest, TheSetupQuestionAnswersEnterAndEscAndTheStartGoesOn)
{
    const QString setup = programma + gUpdateFileNome[1];
    const QString esecuzione = ConsegnaSetup::nomeEsecuzione(setup);
    // If anything ran this script, it would create ESEGUITO in its own folder; the check for that
    // file below proves that nothing did.
    const QByteArray contenuto = "#!/bin/sh\ntouch \"$(dirname \"$0\")/ESEGUITO\"\n";
    const auto crea = [&] {
        QFile f(setup);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    };
    // The setup is checked against the size recorded at download time, so the record must match
    // the bytes written by crea.
    mkzRegistroScriviNumero(gChiaveRegistro, voceDimensioneSetup(), int32_t(contenuto.size()));
    AmbienteScompatta ambiente;
    SequenzaAvvio avvio(ambiente, programma);

    crea();
    {
        // The inner block ends this action before the next one is installed, so each answers only
        // its own question.
        AzioneModale annulla([](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), nomeProdotto());
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(d.findChild<QLabel *>() != nullptr);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // Esc keeps the setup where it is, which lets the next call offer the same file again.
        EXPECT_FALSE(avvio.OffriSetup());
    }
    EXPECT_TRUE(QFile::exists(setup));
    EXPECT_TRUE(aperti.isEmpty());

    {
        AzioneModale ok([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
        // Return hands the setup over instead of running it: the file takes its execution name,
        // its folder is opened and the instructions are shown. The result is still false, so the
        // start-up goes on.
        EXPECT_FALSE(avvio.OffriSetup()) << "the program never ends to let a setup run";
    }
    EXPECT_FALSE(QFile::exists(setup));
    EXPECT_TRUE(QFile::exists(esecuzione));
    EXPECT_EQ(aperti, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(esecuzione).absolutePath())});
    EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList{ConsegnaSetup::testoIstruzioni(esecuzione)});
    EXPECT_FALSE(QFile::exists(programma + QStringLiteral("ESEGUITO")));

    // With no setup left there is no question to answer, so no action is installed; the call only
    // removes the copy.
    EXPECT_FALSE(avvio.OffriSetup());
    EXPECT_FALSE(QFile::exists(esecuzione)) << "the next start clears the handed-over copy";
}
