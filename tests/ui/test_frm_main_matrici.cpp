/*
 * Drives the reduced-system and matrix dialogs through the main window's commands. The fixture
 * fills a temporary folder with a matrix index and a saved reduced system, and each test sets up
 * an AzioneModale before running a command, because the modal dialog has to be read and closed
 * while that command is still running.
 */
#include "AzioneModale.h"
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/clsSistemaRid.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainMatrici : public testing::Test
{
protected:
    MainMatrici()
    {
        gMatriciPath = matrici.path() + '/';
        gPathDefault = matrici.path() + '/';
        gMatriciMinimoNonFissi = 3;
        gRecenti = {};
        scriviIndiceProva(matrici.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4)});
        clsSistemaRid s;
        // Twelve numbers, each set with 1, are what the window later counts as "12 Numeri - 0
        // Fisse"; opened without a file it counts 0 and 0.
        for (int n = 1; n <= 12; ++n)
            s.setPronostico(n, 1);
        s.SettaID(1, MatriceDistribuita);
        EXPECT_TRUE(scriviFileRidotto(s, ridotto));
    }

    // What the reduced-system window shows when it opens, after it is closed with Esc.
    QString contaAllApertura(const std::function<void()> &comando)
    {
        QString visto;
        AzioneModale azione([&](QDialog &d) {
            visto = d.windowTitle() + ": " + figlio<QLabel>(d, "lblConteggi")->text();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        comando();
        return visto;
    }

    // Declaration order matters: ridotto takes its path from matrici, and finestra, declared last,
    // is destroyed before the prompter and the folder. All four exist before the constructor's
    // body runs.
    QTemporaryDir matrici;
    const QString ridotto = matrici.filePath("Dodici.Cvr");
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

} // namespace

TEST_F(MainMatrici, RicevitoriaOpensTheReducedSystemsFromMenuRibbonRecentFilesAndCommandLine)
{
    RegistroAzioni &r = finestra.registro();
    for (const char *voce : {"mnuRicevotoriaRidottiImmediati", "mnuRicevotoriaMatriciVisualizza",
                             "mnuRicevotoriaMatriciAggiungi", "mnuRicevotoriaMatriciElimina"})
        EXPECT_TRUE(r.azione(voce)->isEnabled()) << voce;
    auto *ribbon = finestra.findChild<PulsanteRibbon *>("cmdRidotti");
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(ribbon->isEnabled());

    EXPECT_EQ(contaAllApertura([&] { r.esegui("mnuRicevotoriaRidottiImmediati"); }),
              "Ridotti immediati: 0 Numeri - 0 Fisse");
    EXPECT_EQ(contaAllApertura([&] { finestra.RigaDiComando(ridotto); }),
              "Ridotti immediati: 12 Numeri - 0 Fisse");
    gRecenti[0] = ridotto;
    finestra.AggiornaMenuRecenti();
    EXPECT_EQ(contaAllApertura([&] { r.esegui("mnuFileRecent0"); }),
              "Ridotti immediati: 12 Numeri - 0 Fisse");
    // None of the three openings may put a question to the user.
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(MainMatrici, TheReducedSystemsOfferTheArchiveAnalysisOfTheirForecast)
{
    // Starts false, so the test also fails when no dialog opens to set it.
    bool analisiOfferta = false;
    {
        AzioneModale azione([&](QDialog &d) {
            analisiOfferta = figlio<QPushButton>(d, "cmdFunzioni4")->isEnabled();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.registro().esegui("mnuRicevotoriaRidottiImmediati");
    }
    EXPECT_TRUE(analisiOfferta);
}

TEST_F(MainMatrici, TheMatrixWindowsComeFromTheMatriciSubmenu)
{
    RegistroAzioni &r = finestra.registro();
    // This must run before the add window, which creates the user index. The fixture writes only
    // the MatriceDistribuita index, so here deletion finds no file and reports its full path.
    r.esegui("mnuRicevotoriaMatriciElimina");
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList{"Impossibile caricare le Matrici dal file <" + matrici.filePath("UTNumeri.DSC") +
                          ">!\r\n\r\nIl file non esiste: non è stata ancora aggiunta nessuna matrice."})
        << "no user index yet";
    QString titolo;
    {
        AzioneModale azione([&](QDialog &d) {
            titolo = d.windowTitle();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        r.esegui("mnuRicevotoriaMatriciVisualizza");
    }
    EXPECT_EQ(titolo, "Seleziona Matrici");
    {
        // titolo still holds "Seleziona Matrici" here, so the next check fails if this command
        // opens nothing.
        AzioneModale azione([&](QDialog &d) {
            titolo = d.windowTitle();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        r.esegui("mnuRicevotoriaMatriciAggiungi");
    }
    EXPECT_EQ(titolo, "Inserimento Matrici");
    // Escape closed the window with no matrix entered, yet the index file must exist.
    EXPECT_TRUE(QFileInfo::exists(percorsoIndice(matrici.path(), MatriceUtente)))
        << "the add window makes the index";
}
