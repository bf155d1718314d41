/*
 * Opens the two automatic-system tools of the main window from the menu, the command line and the
 * recent files, then follows one generation through to a saved file of columns. The fixture
 * prepares a folder with a matrix index and a saved bench system, so that an empty tool and a
 * loaded one can be told apart. allApertura() arms a modal callback, runs the given command and
 * reduces the dialog that opens to one line of text, which the tests compare.
 */
#include "AzioneModale.h"
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/forms/frmBanco.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainAutomatici : public testing::Test
{
protected:
    // The window is a member, so it is already built when this body runs. The paths and settings
    // given here reach just the code that reads them later, such as a tool being opened.
    MainAutomatici()
    {
        gMatriciPath = cartella.path() + '/';
        gPathDefault = cartella.path() + '/';
        gMatriciMinimoNonFissi = 3;
        gRecenti = {};
        scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4)});
        clsBancoBase base;
        // Setting number 1 to 0 takes it out of the forecast: the saved file opens with 19
        // numbers, where a new system shows 20.
        base.setPronostico(1, 0);
        clsBancoSistemi righe;
        righe.Init(5);
        // This quantity is what makes the saved file open with "Genera" enabled; a new system has
        // no rows to generate.
        righe.setQTA(2, 3);
        clsBancoTipo1 catalogo;
        catalogo.Init(1);
        EXPECT_TRUE(SalvaSistemaBanco(banco, true, base, righe, catalogo));
    }

    // The tool that opens, as its title, count label and the state of "Genera", after Esc.
    QString allApertura(const std::function<void()> &comando)
    {
        QString visto;
        AzioneModale azione([&](QDialog &d) {
            visto = d.windowTitle() + ": " + figlio<QLabel>(d, "lblNumeri")->text() +
                    (figlio<QPushButton>(d, "cmdEsegui")->isEnabled() ? " Genera" : "") +
                    (figlio<QPushButton>(d, "cmdFunzioni4")->isEnabled() ? " analisi" : "");
            // The cast gives null for the other tool, so the type is added just for the bench one.
            // Esc then closes the dialog and lets comando() return.
            if (auto *b = qobject_cast<frmBanco *>(&d))
                visto += QStringLiteral(" tipo %1").arg(b->catalogo().TipoBanco());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        comando();
        return visto;
    }

    QTemporaryDir cartella;
    // Initialised from cartella, so it must stay declared after it.
    const QString banco = cartella.filePath("Tre.Cvb");
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

} // namespace

TEST_F(MainAutomatici, RicevitoriaOpensBothToolsFromMenuRibbonRecentFilesAndCommandLine)
{
    RegistroAzioni &r = finestra.registro();
    for (const char *voce : {"mnuRicevotoriaRidottiAutomatici", "mnuRicevotoriaBanco"})
        EXPECT_TRUE(r.azione(voce)->isEnabled()) << voce;
    for (const char *ribbon : {"cmdAutomatici", "cmdBanco0"}) {
        auto *pulsante = finestra.findChild<PulsanteRibbon *>(ribbon);
        // Stops the test here if the button is not found, since the next line dereferences it.
        ASSERT_NE(pulsante, nullptr);
        EXPECT_TRUE(pulsante->isEnabled()) << ribbon;
    }
    EXPECT_EQ(allApertura([&] { r.esegui("mnuRicevotoriaRidottiAutomatici"); }),
              "Ridotti Automatici: 20 Numeri analisi");
    EXPECT_EQ(allApertura([&] { r.esegui("mnuRicevotoriaBanco"); }),
              "Sistemi da banco: 20 Numeri analisi tipo 1");
    // A file with systems to generate opens with "Genera" on.
    EXPECT_EQ(allApertura([&] { finestra.RigaDiComando(banco); }),
              "Sistemi da banco: 19 Numeri Genera analisi tipo 1");
    // This argument is not the saved file: the tool opens with 20 numbers and type 3, and without
    // "Genera".
    EXPECT_EQ(allApertura([&] { finestra.RigaDiComando(QStringLiteral("XX6")); }),
              "Sistemi da banco: 20 Numeri analisi tipo 3");
    gRecenti[0] = banco;
    // The recent-files menu does not follow gRecenti by itself here; it is refreshed after the
    // entry is written and before its command is run.
    finestra.AggiornaMenuRecenti();
    EXPECT_EQ(allApertura([&] { r.esegui("mnuFileRecent0"); }),
              "Sistemi da banco: 19 Numeri Genera analisi tipo 1");
    // Esc on a tool that was just opened must close it without asking anything.
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

// Ricevitoria > "Sistemi da Banco", a row of systems, "Genera": the program's "Menu Stampa" opens on
// the generation, and its columns can be saved.
TEST_F(MainAutomatici, GeneraFromTheRicevitoriaMenuOpensMenuStampa)
{
    const QString colonne = cartella.filePath("Banco.Cvc");
    AzioneModale azione([&](QDialog &d) {
        auto *catalogo = figlio<QTableWidget>(d, "Matrici");
        // Return acts on the current row of the table, so the cell and the focus are set before
        // the key is sent.
        catalogo->setCurrentCell(1, 0);
        catalogo->setFocus();
        {
            // The inner block ends this action before the one for "Menu Stampa" is armed over the
            // same dialog.
            AzioneModale riga(
                [](QDialog &r) {
                    QTest::keyClicks(figlio<QLineEdit>(r, "txtQTA"), "2");
                    QTest::mouseClick(figlio<QPushButton>(r, "cmdOK"), Qt::LeftButton);
                },
                &d);
            QTest::keyClick(catalogo, Qt::Key_Return);
        }
        AzioneModale menu(
            [&](QDialog &m) {
                EXPECT_EQ(m.windowTitle(), "Menu Stampa");
                // The answer is queued before the click, because the file name is asked for while
                // the click is being handled.
                p.prompter.rispondiFile(colonne);
                QTest::mouseClick(figlio<QPushButton>(m, "cmdSalvaColonne1"), Qt::LeftButton);
                QTest::keyClick(&m, Qt::Key_Escape);
            },
            &d, "frmBancoStampa");
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    finestra.registro().esegui("mnuRicevotoriaBanco");
    // QFileInfo gives size 0 for a file that does not exist, so the expected 20 bytes also show
    // that the file was written.
    EXPECT_EQ(QFileInfo(colonne).size(), (2 + 3) * 4);
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}
