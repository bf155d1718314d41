/*
 * Drives the real main window through its menus, toolbar, ribbon buttons, side bars and assistant
 * labels, and reads the result back from those widgets, from the system inside and from files in a
 * temporary folder. The window is built at its first use, so a test can change a global before the
 * window reads it. Changes made straight on the system are followed by AggiornaStato, which brings
 * the controls into line. Dialogs are answered from a queue that has to be filled before the
 * command runs. One test takes RegistroAzioni alone, without a window.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"
#include "core/forms/ApritoreDesktop.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "core/mkzFunzioniRegistro.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"
#include "ui/main/BarraCollegamenti.h"
#include "ui/main/PannelloAssistente.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"
#include "ui/main/logica/CalcoloStato.h"
#include "update/mkzFunzioniSoap.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class frmMainTest : public testing::Test
{
protected:
    // Globals outlive a test, so each one starts from known values. In gStatusForm 2 is the
    // maximised state and 0 the normal one, as the closing tests show. The window is not built
    // here; a test may still override a value before its first call of finestra().
    frmMainTest()
    {
        gPathDefault = cartella.path() + '/';
        gRecenti = {};
        gStatusForm = 2;
        gArchivioPresente = false;
    }

    QAction *azione(const char *id) { return finestra().registro().azione(id); }
    template <class T>
    T *figlio(const char *nome)
    {
        return finestra().findChild<T *>(nome);
    }
    // Builds the window on demand. After m_finestra.reset() the next call gives a fresh one, which
    // the table of save commands uses for each row.
    frmMain &finestra()
    {
        if (!m_finestra)
            m_finestra = std::make_unique<frmMain>();
        return *m_finestra;
    }
    // Puts numbers 1 to 10 in play, which make one column, so tests can expect counts of "1". The
    // refresh at the end is needed for menus, buttons and labels to follow. The system now counts
    // as changed, and closing the window asks about it.
    void rendiSviluppabile()
    {
        for (int n = 1; n <= 10; ++n)
            finestra().sistema().setPronostico(n, 1);
        finestra().AggiornaStato();
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    // Declared last, hence destroyed before the prompter and the folder it may still use.
    std::unique_ptr<frmMain> m_finestra;
};

} // namespace

TEST_F(frmMainTest, EveryMenuItemIsThereWithItsCaptionAndKey)
{
    const struct
    {
        const char *id, *testo;
        // An empty sequence is compared too, so a listed item that gains an unexpected key fails.
        QKeySequence tasto;
    } casi[] = {
        {"mnuFile", "&File", {}},
        {"mnuFileNuovo", "&Nuovo...", QKeySequence("Ctrl+N")},
        {"mnuFileApri", "&Apri...", QKeySequence("Ctrl+F12")},
        {"mnuFileSalva", "&Salva", QKeySequence("Shift+F12")},
        {"mnuFileSalvacon", "Sa&lva con nome...", {}},
        {"mnuFileEsci", "&Esci", {}},
        {"mnuProgettoDati", "&Dati settimanali", QKeySequence("F2")},
        {"mnuProgettoAndMeta", "&I && II Metà", {}},
        {"mnuProgettoAndRecuperiLink", "Impostazione &Link dei recuperi", {}},
        {"mnuProgettoLinkQuadro0", "Quadro Link N. 1", {}},
        {"mnuProgettoLinkQuadro14", "Quadro Link N. 15", {}},
        {"mnuProgettoLinkCrosslink", "&Crosslink", {}},
        {"mnuSviluppoCondizioniLINK", "Quadro condizioni &LINK", {}},
        {"mnuStampaCalvesa", "Colonne su Terminale &Calvesa", {}},
        {"mnuRicevotoriaMatriciElimina", "&Elimina", {}},
        {"mnuStrumentiConfrontaGar3", "Garanzia &7...", {}},
        {"mnuStrumentiConfigurazione", "Con&figurazione", QKeySequence("F3")},
        {"mnuArchiviNumerone", "N&umerone", {}},
        {"mnuHelp", "&?", {}},
        {"mnuHelpAbout", "&Informazioni su...", {}},
    };
    // Ids of the link panels count from 0 and their captions from 1: mnuProgettoLinkQuadro14 reads
    // "Quadro Link N. 15". In a caption a double && shows one ampersand, while a single & marks
    // the access key.
    for (const auto &c : casi) {
        QAction *a = azione(c.id);
        ASSERT_NE(a, nullptr) << c.id;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.testo)) << c.id;
        EXPECT_EQ(a->shortcut(), c.tasto) << c.id;
    }
    const QStringList menu = {"&File",        "&Progetto",  "&Sviluppo", "&Gestione", "S&tampa",
                              "&Ricevitoria", "Str&umenti", "&Archivi",  "&?"};
    QStringList barra;
    for (QAction *a : finestra().menuBar()->actions())
        barra << a->text();
    EXPECT_EQ(barra, menu);
    // actions() also counts separators and submenus, so a new separator changes these numbers as
    // well.
    EXPECT_EQ(finestra().registro().menu("mnuProgettoAnd")->actions().size(), 21);
    EXPECT_EQ(finestra().registro().menu("mnuProgettoLink")->actions().size(), 17);
}

TEST_F(frmMainTest, TheToolbarMirrorsItsMenuCommands)
{
    rendiSviluppabile();
    const struct
    {
        const char *chiave, *comando, *suggerimento;
    } casi[] = {
        {"Nuovo", "mnuFileNuovo", "Nuovo sistema"},
        {"Salva", "mnuFileSalva", "Salva sistema su disco"},
        {"Calcola", "mnuSviluppoElaborazione", "Calcola il numero colonne"},
        {"acc", "mnuGestioneAccorpamento", "Accorpa le colonne in memoria"},
        {"Disco", "mnuStampaDisco", "Salva le colonne su disco"},
        {"Web", "mnuHelpSito", "Visita il nostro sito per aggiornamenti e novità"},
    };
    for (const auto &c : casi) {
        auto *tasto = figlio<QToolButton>(QByteArray("tb") + c.chiave);
        ASSERT_NE(tasto, nullptr) << c.chiave;
        // Only equality with the menu command is asked here, so a row may be on or off; the checks
        // after the loop pin down one button of each kind.
        EXPECT_EQ(tasto->isEnabled(), azione(c.comando)->isEnabled()) << c.chiave;
        EXPECT_EQ(tasto->toolTip(), QString::fromUtf8(c.suggerimento));
        EXPECT_FALSE(tasto->icon().isNull());
    }
    EXPECT_TRUE(figlio<QToolButton>("tbCalcola")->isEnabled());
    EXPECT_FALSE(figlio<QToolButton>("tbDisco")->isEnabled()) << "no columns in memory yet";
    // The name pattern leaves out the toolbar's own extension button, which is a QToolButton child
    // as well.
    EXPECT_EQ(figlio<QToolBar>("Toolbar")->findChildren<QToolButton *>(QRegularExpression("^tb")).size(), 20);
}

TEST_F(frmMainTest, ANewSystemShowsItsStateOnEveryControl)
{
    frmMain &f = finestra();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ombracolino Corvalindo - Release 2.0.2"));
    EXPECT_EQ(figlio<QLabel>("lblVersione")->text(), QStringLiteral("Release 2.0.2"));
    // Saved and never saved at once: an untouched system has no changes to lose, but no file
    // either.
    EXPECT_TRUE(f.sistema().Salvato());
    EXPECT_TRUE(f.sistema().MaiSalvato());
    EXPECT_FALSE(azione("mnuFileSalva")->isEnabled());
    EXPECT_FALSE(azione("mnuSviluppoSviluppo")->isEnabled());
    EXPECT_TRUE(azione("mnuFileNuovo")->isEnabled());
    EXPECT_FALSE(azione("mnuArchiviGestione")->isEnabled());

    EXPECT_EQ(figlio<QLabel>("lblStato")->text(), "Nessun pronostico impostato.");
    // A child reports isVisible() as false until its window is shown, so show() must come before
    // these checks; otherwise the positive ones fail and the negative ones pass without proving
    // anything.
    f.show();
    EXPECT_TRUE(f.findChild<EtichettaLink *>("lblPronostico")->isVisible());
    EXPECT_EQ(f.findChild<EtichettaLink *>("lblPronostico")->text(), "Inserisci il Pronostico");
    EXPECT_FALSE(f.findChild<EtichettaLink *>("lblSviluppa")->isVisible());
    EXPECT_FALSE(figlio<QLabel>("lblDatiSistema")->isVisible());

    for (int i = 1; i <= 20; ++i)
        EXPECT_FALSE(figlio<PulsanteRibbon>(QByteArray("cmdCond") + QByteArray::number(i))->isEnabled()) << i;
    EXPECT_EQ(figlio<PulsanteRibbon>("cmdCond4")->text(), "I && II Metà");
    EXPECT_FALSE(figlio<PulsanteRibbon>("cmdGestioneArchivi")->isEnabled());
    const std::pair<const char *, const char *> specchi[] = {{"cmdRidotti", "mnuRicevotoriaRidottiImmediati"},
                                                             {"cmdBanco0", "mnuRicevotoriaBanco"},
                                                             {"cmdCruciverba", "mnuRicevotoriaCruciverba"},
                                                             {"cmdDatiSettimanali", "mnuProgettoDati"},
                                                             {"cmdSito", "mnuHelpSito"},
                                                             {"cmdOmbracolinoUpdate", "mnuHelpUpdate"}};
    // The ribbon buttons must follow their menu commands whatever the state; cmdSito, checked as
    // enabled below, keeps the comparison from holding merely because everything is off.
    for (const auto &[pulsante, voce] : specchi)
        EXPECT_EQ(figlio<PulsanteRibbon>(pulsante)->isEnabled(), azione(voce)->isEnabled()) << pulsante;
    EXPECT_TRUE(figlio<PulsanteRibbon>("cmdSito")->isEnabled());
    EXPECT_EQ(figlio<BarraCollegamenti>("barLeft")->gruppoAperto(), "SISTEMA");
    EXPECT_EQ(figlio<BarraCollegamenti>("barRight")->gruppoAperto(), "ASSISTENTE");
}

TEST_F(frmMainTest, ADevelopableSystemOffersItsNextStepsAndTheBarsComeBackOnNewData)
{
    frmMain &f = finestra();
    f.show();
    rendiSviluppabile();
    EXPECT_EQ(figlio<QLabel>("lblStato")->text(), "Sistema impostato correttamente.");
    EXPECT_TRUE(f.findChild<EtichettaLink *>("lblCondizioniAND")->isVisible());
    EXPECT_TRUE(f.findChild<EtichettaLink *>("lblSviluppa")->isVisible());
    EXPECT_FALSE(f.findChild<EtichettaLink *>("lblPronostico")->isVisible());
    EXPECT_TRUE(azione("mnuFileSalva")->isEnabled());

    // Both bars are moved to another group first, so that the return to the initial groups can
    // only come from AggiornaDati.
    auto *sinistra = figlio<BarraCollegamenti>("barLeft");
    sinistra->apriGruppo("RICEVITORIA");
    figlio<BarraCollegamenti>("barRight")->apriGruppo("INFO");
    f.AggiornaDati();
    EXPECT_EQ(sinistra->gruppoAperto(), "SISTEMA");
    EXPECT_EQ(figlio<BarraCollegamenti>("barRight")->gruppoAperto(), "ASSISTENTE");
}

TEST_F(frmMainTest, SharesAreRoundedHalvesToEvenAndNeverBelowOne)
{
    rendiSviluppabile();
    // The rows run on one system and their order counts. 2.5 gives 2 and 3.5 gives 4 because a
    // half goes to the even neighbour; 0.4 rounds to 0 and, like 0 and -2, is raised to 1; text
    // that is no number also ends at 1. The last row answers with an empty text after 7 and finds
    // 7 still there: no entry leaves the shares alone.
    const struct
    {
        const char *risposta;
        int quote;
    } casi[] = {{"3", 3},   {"2.5", 2}, {"3.5", 4}, {"0", 1}, {"-2", 1},
                {"abc", 1}, {"0.4", 1}, {"7", 7},   {"", 7}};
    for (const auto &c : casi) {
        p.prompter.rispondiTesto(QString::fromUtf8(c.risposta));
        ASSERT_TRUE(finestra().registro().esegui("mnuProgettoQuote"));
        EXPECT_EQ(finestra().sistema().Quote(), c.quote) << c.risposta;
    }
    EXPECT_EQ(p.prompter.domande()[0].testo, "Numero quote del sistema:");
    EXPECT_TRUE(azione("mnuProgettoQuote")->isChecked());
}

TEST_F(frmMainTest, TheRecentFilesMenuShowsTheFilesThatStillExist)
{
    QFile(cartella.filePath("a.Cvs")).open(QIODevice::WriteOnly);
    QFile(cartella.filePath("c.Cvr")).open(QIODevice::WriteOnly);
    // Ten slots with gaps: a.Cvs in slot 0, b.Cvs, which was not created, in slot 3, c.Cvr in slot
    // 7. The menu closes the gaps, so c.Cvr is expected as item 1, with the digit 1 as its access
    // key, and item 2 is hidden.
    gRecenti = {cartella.filePath("a.Cvs"), "", "", cartella.filePath("b.Cvs"), "", "", "",
                cartella.filePath("c.Cvr"), "", ""};
    finestra().AggiornaMenuRecenti();
    EXPECT_TRUE(azione("mnuFileRecent0")->isVisible());
    EXPECT_EQ(azione("mnuFileRecent0")->text(), "&0 " + cartella.filePath("a.Cvs"));
    EXPECT_EQ(azione("mnuFileRecent1")->text(), "&1 " + cartella.filePath("c.Cvr"));
    EXPECT_FALSE(azione("mnuFileRecent2")->isVisible());
    EXPECT_TRUE(azione("Div30")->isVisible());

    gRecenti = {};
    finestra().AggiornaMenuRecenti();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(azione(QByteArray("mnuFileRecent") + QByteArray::number(i))->isVisible());
    EXPECT_FALSE(azione("Div30")->isVisible());
}

TEST_F(frmMainTest, ClosingAsksForAnUnsavedSystemAndStoresTheWindowState)
{
    frmMain &f = finestra();
    f.show();
    EXPECT_TRUE(f.isMaximized()) << "a first start opens maximised";

    rendiSviluppabile();
    p.prompter.rispondiMessaggio(Prompter::Annulla);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList({"Salvare le modifiche a SenzaNome ?"}));
    EXPECT_EQ(p.prompter.domande()[0].titolo, nomeProdotto());

    f.showNormal();
    EXPECT_EQ(gStatusForm, 0) << "the state is kept as the user leaves it, not only at the close";
    // Set back to 2 by hand after showNormal has stored 0: the 0 found at the end then proves that
    // closing stores the state too.
    gStatusForm = 2;
    p.prompter.azzera();
    p.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(gStatusForm, 0);
}

TEST_F(frmMainTest, AMinimisedWindowKeepsTheStateStoredBefore)
{
    frmMain &f = finestra();
    f.show();
    f.showMinimized();
    // Written after showMinimized, so the 2 found at the end shows that closing a minimised window
    // stores nothing, where a normal one would store 0.
    gStatusForm = 2;
    EXPECT_TRUE(f.close()) << "a saved system closes without a question";
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_EQ(gStatusForm, 2);
}

TEST_F(frmMainTest, ARibbonButtonRunsOnlyWhenFoundPressedAndAlwaysComesBackUp)
{
    PulsanteRibbon pulsante("cmdProva", "Prova");
    pulsante.show();
    int eseguiti = 0;
    QObject::connect(&pulsante, &PulsanteRibbon::comando, [&] { ++eseguiti; });
    // The button is checkable: a click toggles it down, comando goes out, and it springs back up
    // so that the next click finds it ready.
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    EXPECT_EQ(eseguiti, 1);
    EXPECT_FALSE(pulsante.isChecked());
    pulsante.setChecked(true); // a click now finds it released after the toggle
    QTest::mouseClick(&pulsante, Qt::LeftButton);
    EXPECT_EQ(eseguiti, 1);
    EXPECT_FALSE(pulsante.isChecked());

    // The first flag enables the button and bold needs both: with the first one off, the caption
    // returns to normal weight although the second is still set.
    pulsante.StatoPulsante(true, true);
    EXPECT_TRUE(pulsante.font().bold());
    pulsante.StatoPulsante(false, true);
    EXPECT_FALSE(pulsante.font().bold());
    EXPECT_FALSE(pulsante.isEnabled());
}

TEST_F(frmMainTest, AnAssistantLinkPopsUpTheWindowsOwnMenu)
{
    frmMain &f = finestra();
    f.show();
    rendiSviluppabile();
    auto *link = f.findChild<EtichettaLink *>("lblCondizioniAND");
    QTest::mouseClick(link, Qt::LeftButton);
    QMenu *menu = f.registro().menu("mnuProgettoAnd");
    // The menu may open after the click has returned, so its visibility is polled for up to a
    // second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000));
    menu->close();

    // The same from the keyboard.
    auto *menuLink = f.registro().menu("mnuProgettoLink");
    QTest::keyClick(f.findChild<EtichettaLink *>("lblCondizioniLINK"), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menuLink->isVisible(); }, 1000));
    menuLink->close();
}

TEST_F(frmMainTest, TheEstimateRunsOnceAndADevelopmentLeavesItsColumnsAndHistory)
{
    frmMain &f = finestra();
    f.show();
    rendiSviluppabile();
    EXPECT_FALSE(f.sistema().ModificatoPrevisioni()) << "the refresh had the engine estimate the counts";
    EXPECT_EQ(figlio<QLabel>("lblDescC")->text(), "Previsione colonne condizionate:");
    EXPECT_EQ(figlio<QLabel>("lblIntegrali")->text(), "1");
    EXPECT_TRUE(figlio<QLabel>("lblIntegrali")->isVisible());
    // An estimate shows the counts but hides the cost, which is expected further down, after the
    // columns have been developed.
    EXPECT_FALSE(figlio<QLabel>("lblCosto")->isVisible());

    // A trial run counts the columns and drops them, so the link to develop must remain on offer.
    ASSERT_TRUE(f.registro().esegui("mnuSviluppoElaborazione"));
    EXPECT_FALSE(f.sistema().ColonneInMemoria());
    EXPECT_EQ(figlio<QLabel>("lblStato")->text(),
              "Elaborazione in prova completata, le colonne non vengono conservate in memoria.");
    EXPECT_TRUE(f.findChild<EtichettaLink *>("lblSviluppa")->isVisible());

    ASSERT_TRUE(f.registro().esegui("mnuSviluppoSviluppo"));
    EXPECT_TRUE(f.sistema().ColonneInMemoria());
    EXPECT_EQ(figlio<QLabel>("lblStato")->text(),
              "Sistema regolarmente sviluppato, le colonne sono in memoria.");
    EXPECT_EQ(figlio<QLabel>("lblDescC")->text(), "Colonne condizionate:");
    EXPECT_EQ(figlio<QLabel>("lblCondizionate")->text(), "1");
    EXPECT_TRUE(figlio<QLabel>("lblCosto")->isVisible());
    EXPECT_TRUE(azione("mnuFileSalvaTutto")->isEnabled());
    EXPECT_TRUE(figlio<QToolButton>("tbSalvaTutto")->isEnabled());
    EXPECT_TRUE(f.sistema().Cronologia().startsWith("SenzaNome: 1 colonne - "));
    EXPECT_TRUE(f.findChild<EtichettaLink *>("lblSalva")->isVisible());
}

// The assistant tells of a trial run only right after it: a development, and the developed system
// saved and opened again, say what happened last.
TEST_F(frmMainTest, TheAssistantTellsOfATrialRunOnlyRightAfterIt)
{
    frmMain &f = finestra();
    f.show();
    // The name typed into Nuovo becomes the file name, so Salva needs no file dialog and writes
    // "Prova e sviluppo.Cvs" in the default folder.
    p.prompter.rispondiTesto("Prova e sviluppo");
    QTest::mouseClick(figlio<QToolButton>("tbNuovo"), Qt::LeftButton);
    rendiSviluppabile();
    auto stato = [this] { return figlio<QLabel>("lblStato")->text(); };
    const QString prova = "Elaborazione in prova completata, le colonne non vengono conservate in memoria.";

    QTest::mouseClick(figlio<QToolButton>("tbCalcola"), Qt::LeftButton);
    EXPECT_EQ(stato(), prova);
    QTest::mouseClick(figlio<QToolButton>("tbSviluppa"), Qt::LeftButton);
    EXPECT_EQ(stato(), "Sistema regolarmente sviluppato, le colonne sono in memoria.");
    QTest::mouseClick(figlio<QToolButton>("tbSalva"), Qt::LeftButton);
    const QString file = cartella.filePath("Prova e sviluppo.Cvs");
    ASSERT_TRUE(QFile::exists(file));

    p.prompter.rispondiFile(file);
    QTest::mouseClick(figlio<QToolButton>("tbApri"), Qt::LeftButton);
    ASSERT_TRUE(f.sistema().Salvato());
    // An opened system keeps no columns in memory, yet its last run kept some: it is not wrong,
    // it only needs developing.
    EXPECT_EQ(stato(), "Sistema elaborato e salvato, le colonne non sono in memoria.");
    EXPECT_EQ(figlio<QLabel>("lblCosafare")->text(),
              "Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni.");
    auto *sviluppa = f.findChild<EtichettaLink *>("lblSviluppa");
    ASSERT_TRUE(sviluppa->isVisible());
    EXPECT_EQ(sviluppa->text(), "Sviluppa il Sistema");
    EXPECT_EQ(figlio<QLabel>("lblCondizionate")->text(), "1");

    QTest::mouseClick(figlio<QToolButton>("tbCalcola"), Qt::LeftButton);
    EXPECT_EQ(stato(), prova);
    QTest::mouseClick(sviluppa, Qt::LeftButton);
    EXPECT_TRUE(f.sistema().ColonneInMemoria());
    EXPECT_EQ(stato(), "Sistema regolarmente sviluppato, le colonne sono in memoria.");
    // The name entry and the file picker do not count as messages; no question or error may have
    // come up along the way.
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// A system whose development kept no column is still told it is set wrongly once saved and
// opened again.
TEST_F(frmMainTest, AReopenedSystemWhoseDevelopmentKeptNoColumnIsStillWrong)
{
    frmMain &f = finestra();
    f.show();
    p.prompter.rispondiTesto("Nessuna colonna");
    QTest::mouseClick(figlio<QToolButton>("tbNuovo"), Qt::LeftButton);
    rendiSviluppabile();
    // Numbers 1 to 10 in play make one column, all even and odd alike: accepting only columns
    // with no even number leaves none.
    f.sistema().setCondAndPariPunti(1);
    // The condition was set directly on the system, so the refresh has to be called by hand before
    // the toolbar is used.
    f.AggiornaStato();
    QTest::mouseClick(figlio<QToolButton>("tbSviluppa"), Qt::LeftButton);
    const QString errato = "Sistema impostato in modo errato, nessuna colonna passa le condizioni impostate.";
    ASSERT_EQ(figlio<QLabel>("lblStato")->text(), errato);
    QTest::mouseClick(figlio<QToolButton>("tbSalva"), Qt::LeftButton);

    p.prompter.rispondiFile(cartella.filePath("Nessuna colonna.Cvs"));
    QTest::mouseClick(figlio<QToolButton>("tbApri"), Qt::LeftButton);
    ASSERT_TRUE(f.sistema().Salvato());
    EXPECT_EQ(figlio<QLabel>("lblStato")->text(), errato);
}

// At the smallest screen the program asks for, the "Sistema" pane scrolls its condition buttons
// up and down only: each caption reads whole across the bar.
TEST_F(frmMainTest, AtEightHundredBySixHundredTheSistemaPaneScrollsOnlyUpAndDown)
{
    // Must precede the first finestra(): with the fixture's 2 the window would open maximised, and
    // this test needs a normal one to resize.
    gStatusForm = 0;
    frmMain &f = finestra();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.resize(800, 600);
    // Gives the event loop time to lay the panes out at the new size before widths are read.
    QTest::qWait(50);
    ASSERT_EQ(figlio<BarraCollegamenti>("barLeft")->gruppoAperto(), "SISTEMA");
    auto *pannello = figlio<QWidget>("panelCond");
    // A scroll area holds its widget inside a viewport, so the area is two parents up. A changed
    // nesting makes the cast give null and the ASSERT stop the test.
    auto *area = qobject_cast<QScrollArea *>(pannello->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    const auto pulsanti = pannello->findChildren<PulsanteRibbon *>();
    // Three conditions: the horizontal bar hidden, the pane no wider than the viewport, and each
    // button at least as wide as its own size hint. The hidden bar alone would not be enough,
    // since a caption could be cut off inside a button squeezed to fit.
    auto leggibile = [&] {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
            << "travel " << area->horizontalScrollBar()->maximum();
        EXPECT_LE(pannello->width(), area->viewport()->width());
        for (auto *pulsante : pulsanti)
            EXPECT_LE(pulsante->sizeHint().width(), pulsante->width()) << pulsante->text().toStdString();
    };
    EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << "21 buttons do not fit in 600 pixels";
    leggibile();
    // Every condition set: the captions turn bold and still read whole.
    for (auto *pulsante : pulsanti)
        pulsante->StatoPulsante(true, true);
    // Bold text raises the size hints, and the layout needs to take them up before the second
    // check.
    QTest::qWait(50);
    leggibile();
}

TEST(RegistroAzioni, ACommandWithoutHandlerStaysDisabledAndAClickNeverFlipsACheckMark)
{
    RegistroAzioni registro;
    QAction pronto("Pronto"), futuro("Futuro");
    registro.aggiungi("mnuPronto", &pronto);
    registro.aggiungi("mnuFuturo", &futuro);
    int eseguiti = 0;
    registro.collega("mnuPronto", [&] { ++eseguiti; });

    // With no entry in abilitati an item counts as enabled, yet mnuFuturo stays off because
    // nothing was connected to it. Handler and state must both allow a command.
    StatoFinestra stato;
    stato.spuntati["mnuPronto"] = true;
    registro.applica(stato);
    EXPECT_TRUE(pronto.isEnabled());
    EXPECT_FALSE(futuro.isEnabled()) << "its part of the program is not there yet";
    EXPECT_TRUE(pronto.isChecked());

    // Triggering a checkable action flips its mark in Qt, so the registry has to put it back: the
    // mark shows the state last applied, not the last click.
    EXPECT_TRUE(registro.esegui("mnuPronto"));
    EXPECT_EQ(eseguiti, 1);
    EXPECT_TRUE(pronto.isChecked()) << "only the next refresh changes the mark";
    EXPECT_FALSE(registro.esegui("mnuFuturo"));

    stato.abilitati["mnuPronto"] = false;
    registro.applica(stato);
    // The handler is still connected; the disabled state alone stops the run, and the false result
    // reports it.
    EXPECT_FALSE(registro.esegui("mnuPronto"));
    EXPECT_EQ(eseguiti, 1);
}

TEST_F(frmMainTest, NewAndSaveFromTheToolbarReachTheDiskTheLabelsAndTheRecentFiles)
{
    frmMain &f = finestra();
    f.show();
    p.prompter.rispondiTesto("Dalla barra");
    QTest::mouseClick(figlio<QToolButton>("tbNuovo"), Qt::LeftButton);
    EXPECT_EQ(figlio<QLabel>("lblNome")->text(), "Dalla barra");
    EXPECT_TRUE(figlio<QToolButton>("tbSalva")->isEnabled());

    // Salva on a named system goes straight to the default folder; no file answer is queued.
    QTest::mouseClick(figlio<QToolButton>("tbSalva"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(cartella.filePath("Dalla barra.Cvs")));
    EXPECT_FALSE(figlio<QToolButton>("tbSalva")->isEnabled());
    EXPECT_EQ(azione("mnuFileRecent0")->text(), "&0 " + cartella.filePath("Dalla barra.Cvs"));
    EXPECT_TRUE(azione("mnuFileRecent0")->isVisible());

    // The same file named on the command line opens as the current system, with no question.
    p.prompter.rispondiTesto("Altro");
    azione("mnuFileNuovo")->trigger();
    // With the quotes left in, the text names no file, and the current system has to stay as it
    // was.
    f.RigaDiComando("\"" + cartella.filePath("Dalla barra.Cvs") + "\"");
    EXPECT_EQ(f.sistema().NomeSistema(), "Altro") << "the quotes are the start-up's to remove";
    f.RigaDiComando(cartella.filePath("Dalla barra.Cvs"));
    EXPECT_EQ(f.sistema().NomeSistema(), "Dalla barra");
    EXPECT_TRUE(f.sistema().Salvato());
    EXPECT_EQ(figlio<QLabel>("lblNome")->text(), "Dalla barra");
}

// Salva con nome, and Salva and Salva tutto of the start's system, which ask for a name: the
// window shows the system named after the file it wrote, offers Salva no more and closes asking
// nothing.
TEST_F(frmMainTest, AWrittenFileLeavesTheWindowWithNothingToSave)
{
    QDir(cartella.path()).mkdir("altrove");
    const struct
    {
        const char *caso;
        const char *nuovo; // the name typed in Nuovo before the changes, or none: the start's system
        bool sviluppa;
        const char *comando;
        const char *scelto; // the file picked in the save dialog
    } casi[] = {
        {"Salva con nome of a changed system", "Primo", false, "mnuFileSalvacon", "altrove/Copia"},
        {"Salva of the start's system", nullptr, false, "mnuFileSalva", "Mio"},
        {"Salva tutto of the start's system", nullptr, true, "mnuFileSalvaTutto", "Tutto"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // A new window for each row brings back the start's unnamed system. gRecenti is not reset
        // between rows, so each file just written has to come in at place 0.
        m_finestra.reset();
        p.prompter.azzera();
        frmMain &f = finestra();
        f.show();
        if (c.nuovo) {
            p.prompter.rispondiTesto(c.nuovo);
            azione("mnuFileNuovo")->trigger();
        }
        rendiSviluppabile();
        if (c.sviluppa) {
            ASSERT_TRUE(f.registro().esegui("mnuSviluppoSviluppo"));
        }
        ASSERT_TRUE(azione(c.comando)->isEnabled());
        p.prompter.rispondiFile(cartella.filePath(c.scelto));
        azione(c.comando)->trigger();
        // Every queued answer has been used up: the command really opened the save dialog instead
        // of writing to a path it already knew.
        EXPECT_EQ(p.prompter.risposteRimaste(), 0);

        const QFileInfo scritto(cartella.filePath(c.scelto) + ".Cvs");
        EXPECT_TRUE(scritto.isFile());
        // The column file is expected exactly when the row developed the system: "Tutto.Cvc" next
        // to "Tutto.Cvs" in the last row, none in the first two.
        EXPECT_EQ(c.sviluppa,
                  QFile::exists(scritto.absolutePath() + '/' + scritto.completeBaseName() + ".Cvc"));
        EXPECT_EQ(figlio<QLabel>("lblNome")->text(), scritto.completeBaseName());
        // cleanPath drops a trailing slash, which absolutePath() does not have here, so the
        // folders can be compared as text.
        EXPECT_EQ(QDir::cleanPath(f.sistema().PercorsoSistema()), scritto.absolutePath());
        EXPECT_TRUE(f.sistema().Salvato());
        EXPECT_FALSE(azione("mnuFileSalva")->isEnabled());
        EXPECT_FALSE(figlio<QToolButton>("tbSalva")->isEnabled());
        EXPECT_EQ(azione("mnuFileRecent0")->text(), "&0 " + scritto.filePath());

        p.prompter.azzera();
        EXPECT_TRUE(f.close());
        EXPECT_EQ(p.prompter.testiMessaggi(), QStringList()) << "closing asked";
    }
}

namespace {

// impostaApritoreUrl is given a plain function, which cannot capture a test's variables, so the
// addresses collect here. The test clears the list before use.
QList<QUrl> aperti;
bool registraUrl(const QUrl &url)
{
    aperti << url;
    return true;
}

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(frmMainTest, TheCommandsThatActInTheWindowWorkNowAndTheTerminalOnesNever)
{
    rendiSviluppabile();
    for (const char *id : {"mnuStampaCalvesa", "mnuStrumentiStampaCalvesa"})
        EXPECT_FALSE(azione(id)->isEnabled()) << id;
    for (const char *id : {"mnuProgettoFiltro", "mnuProgettoQuote", "mnuStrumentiStampaTabulato",
                           "mnuStrumentiCancellaFie", "mnuStrumentiAzzeraContatori", "mnuHelpManuale",
                           "mnuHelpSito", "mnuHelpAggiornamenti", "mnuHelpMail", "mnuHelpAbout"})
        EXPECT_TRUE(azione(id)->isEnabled()) << id;
    EXPECT_TRUE(figlio<PulsanteRibbon>("cmdManuale")->isEnabled());
}

TEST_F(frmMainTest, TheDiskButtonCopiesTheDevelopedColumnsToTheChosenFile)
{
    gPathDefaultColonne = cartella.path() + '/';
    frmMain &f = finestra();
    f.show();
    rendiSviluppabile();
    // The disk button depends on columns in memory, so the development has to run first.
    ASSERT_TRUE(f.registro().esegui("mnuSviluppoSviluppo"));
    ASSERT_TRUE(figlio<QToolButton>("tbDisco")->isEnabled());
    p.prompter.rispondiFile(cartella.filePath("Copia"));
    QTest::mouseClick(figlio<QToolButton>("tbDisco"), Qt::LeftButton);
    EXPECT_EQ(p.prompter.domande().last().testo, gPathDefaultColonne + "SenzaNome");
    // contenuto gives an empty array for a missing file, so without this check two missing files
    // would compare equal.
    EXPECT_FALSE(contenuto(f.sistema().NomeFileColonne()).isEmpty());
    EXPECT_EQ(contenuto(cartella.filePath("Copia.Cvc")), contenuto(f.sistema().NomeFileColonne()));
}

TEST_F(frmMainTest, TheListingOfAPickedFileWithoutExtensionOpensInThePreview)
{
    gPathDefaultColonne = cartella.path() + '/';
    ScrittoreFileColonne colonne(cartella.filePath("Prova"));
    ASSERT_TRUE(colonne.apri());
    colonne.aggiungi(0x001F001Fu);
    ASSERT_TRUE(colonne.chiudi(1, 0, 0));
    QString titolo;
    QTimer giro;
    // The preview is modal and holds up esegui until it closes, so the timer works from within its
    // event loop: every 20 ms it looks for the preview, notes the title and closes it. Without it
    // the test would hang. The cast gives null when there is no modal window or one of another
    // kind.
    QObject::connect(&giro, &QTimer::timeout, [&] {
        if (auto *anteprima = qobject_cast<frmAnteprima *>(QApplication::activeModalWidget())) {
            titolo = anteprima->windowTitle();
            anteprima->Chiudi();
        }
    });
    giro.start(20);
    p.prompter.rispondiFile(cartella.filePath("Prova"));
    ASSERT_TRUE(finestra().registro().esegui("mnuStrumentiStampaTabulato"));
    giro.stop();
    EXPECT_EQ(titolo, "Prova (Anteprima)  - Ombracolino Corvalindo");
    EXPECT_EQ(p.prompter.domande().first().titolo, "Selezionare il file colonne...");
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

TEST_F(frmMainTest, DeletedFilesLeaveTheRecentFilesMenu)
{
    const QString a = cartella.filePath("a.Cvs"), b = cartella.filePath("b.Cvs");
    for (const QString &f : {a, b})
        QFile(f).open(QIODevice::WriteOnly);
    gRecenti = {a, b, "", "", "", "", "", "", "", ""};
    finestra().AggiornaMenuRecenti();
    p.prompter.rispondiFileMultipli({a});
    p.prompter.rispondiMessaggio(Prompter::Ok);
    // Nothing here calls AggiornaMenuRecenti after the deletion: the command has to do it. With
    // a.Cvs gone, b.Cvs moves up from item 1 to item 0 and item 1 disappears.
    ASSERT_TRUE(finestra().registro().esegui("mnuStrumentiCancellaFie"));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(azione("mnuFileRecent0")->text(), "&0 " + b);
    EXPECT_FALSE(azione("mnuFileRecent1")->isVisible());
}

TEST_F(frmMainTest, F1TheManualItemAndTheMailItemReachTheUrlOpener)
{
    aperti.clear();
    impostaApritoreUrl(&registraUrl);
    frmMain &f = finestra();
    f.show();
    f.activateWindow();
    // A key shortcut works only in the active window, so F1 has to wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_F1);
    ASSERT_TRUE(f.registro().esegui("mnuHelpManuale"));
    ASSERT_TRUE(f.registro().esegui("mnuHelpMail"));
    impostaApritoreUrl(nullptr);
    const QString manuale = percorsoManuale(QCoreApplication::applicationDirPath());
    ASSERT_FALSE(manuale.isEmpty());
    ASSERT_EQ(aperti.size(), 3);
    EXPECT_EQ(aperti[0], QUrl::fromLocalFile(manuale));
    EXPECT_EQ(aperti[1], QUrl::fromLocalFile(manuale));
    EXPECT_EQ(aperti[2].scheme(), "mailto");

    // The manual has a section per menu and the counter reset's topic.
    const QString testo = QString::fromUtf8(contenuto(manuale));
    // Titles are compared without the access key mark: "Str&umenti" is looked for as "Menu
    // Strumenti</h2>". The list comes from the menu bar itself, so a new menu without a section in
    // the manual fails.
    for (QAction *menu : f.menuBar()->actions()) {
        const QString nome = menu->text().remove('&');
        EXPECT_TRUE(testo.contains("Menu " + nome + "</h2>")) << nome.toStdString();
    }
    // 4500 is the help topic that the counter reset question passes on; the anchor has to carry
    // the same number.
    EXPECT_TRUE(testo.contains("id=\"t4500\">Azzera contatori ridotti e banco...</dt>"));
}

TEST_F(frmMainTest, TheCounterResetFromTheMenuOffersItsHelpTopic)
{
    mkzRegistroScriviNumero(gChiaveRegistro, "NumeroBanco", 5);
    p.prompter.rispondiMessaggio(Prompter::Si);
    ASSERT_TRUE(finestra().registro().esegui("mnuStrumentiAzzeraContatori"));
    int32_t banco = -1;
    // The -1, both as start value and as default, keeps a missing counter from passing for one
    // reset to 0.
    mkzRegistroLeggiNumero(gChiaveRegistro, "NumeroBanco", banco, -1);
    EXPECT_EQ(banco, 0);
    EXPECT_EQ(p.prompter.domande().first().argomentoGuida, 4500);
}

// The program's own wiring on a desktop that opens nothing (the offscreen platform has no browser
// or mail program) and with no download-service address: every "?" command tells the user what
// stands in the way instead of doing nothing.
TEST_F(frmMainTest, TheHelpCommandsSayWhatStandsInTheirWay)
{
    installaApritoreDesktop();
    gUpdateServizio.clear();
    // The order of the rows matters: the checks after the loop read what the last one,
    // mnuHelpUpdate, left in the prompter.
    const std::pair<const char *, const char *> comandi[] = {
        {"mnuHelpManuale", "Impossibile avviare il browser web per aprire il manuale d'uso:"},
        {"mnuHelpSito", "Impossibile avviare il browser web per aprire la pagina:"},
        {"mnuHelpAggiornamenti", "Impossibile avviare il browser web per aprire la pagina:"},
        {"mnuHelpMail", "Impossibile avviare il programma di posta elettronica."},
        {"mnuHelpUpdate", "Il servizio di aggiornamento non è configurato."},
    };
    for (const auto &[id, inizio] : comandi) {
        p.prompter.azzera();
        ASSERT_TRUE(finestra().registro().esegui(id)) << id;
        ASSERT_EQ(p.prompter.testiMessaggi().size(), 1) << id;
        EXPECT_TRUE(p.prompter.testiMessaggi().first().startsWith(QString::fromUtf8(inizio)))
            << id << ": " << p.prompter.testiMessaggi().first().toStdString();
    }
    EXPECT_EQ(p.prompter.testiMessaggi().first(), mkzTestoServizioNonConfigurato());
    EXPECT_EQ(p.prompter.domande().first().titolo, "Ombracolino Update");
    // Takes the opener out again; it is global and would stay in place for the tests that follow.
    impostaApritoreUrl(nullptr);
}
