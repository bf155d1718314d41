/*
 * Drives the column tools' dialogs with simulated keys and mouse events and checks what they
 * return, mark or write. For the two dialogs run through RunMe, an AzioneModale is set up first,
 * because RunMe returns only after the dialog has been answered. The fixed-number window is shown
 * without blocking and operated directly. File choices and messages go through the scripted
 * prompter: answers are queued before the step that asks for them, and the questions asked are
 * read back afterwards.
 */
#include "AlTermine.h"
#include "AzioneModale.h"

#include "../CartellaProva.h"
#include "../FileProva.h"

#include "checking/forms/frmAccorpamentoLivello.h"
#include "checking/forms/frmAggiungiFisse.h"
#include "checking/forms/frmSommaSelezione.h"
#include "core/PrompterScriptato.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <random>

using FileProva::colonna;

namespace {

// googletest builds a new fixture for each test, so queued answers, recorded questions and the
// temporary folder do not carry over from one test to the next.
class DialoghiStrumenti : public CartellaProva
{
protected:
    PrompterScriptatoInstallato m_prompter;
};

QStringList voci(QComboBox *c)
{
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

// The screen point of a cell of the fixed-number grid.
QPoint cella(QTableWidget *g, int numero)
{
    // The grid has rows of five: 17 is at row 16 / 5 = 3, column 16 % 5 = 1. visualRect is
    // relative to the viewport, so the mouse events must be sent to the viewport and not to the
    // table.
    return g->visualRect(g->model()->index((numero - 1) / 5, (numero - 1) % 5)).center();
}

} // namespace

TEST_F(DialoghiStrumenti, TheLevelDialogOffersLevelsAndSizesAndAnswersByKey)
{
    QStringList livelli, numeri;
    AzioneModale scegli([&](QDialog &d) {
        auto *cmbLivello = figlio<QComboBox>(d, "cmbLivello");
        auto *cmbNumeri = figlio<QComboBox>(d, "cmbNumeri");
        livelli = voci(cmbLivello);
        numeri = voci(cmbNumeri);
        EXPECT_EQ(cmbLivello->currentIndex(), 0);
        EXPECT_EQ(cmbNumeri->currentIndex(), 3);
        cmbLivello->setFocus();
        // Five steps down from index 0 select level 5. The single step up below goes from index 3
        // to 2, which stands for 11 + 2 = 13 numbers.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(cmbLivello, Qt::Key_Down);
        cmbNumeri->setFocus();
        QTest::keyClick(cmbNumeri, Qt::Key_Up);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    int massimo = 0;
    EXPECT_EQ(frmAccorpamentoLivello().RunMe(massimo), 5);
    EXPECT_EQ(massimo, 13);
    EXPECT_EQ(livelli.first(), QStringLiteral("Livello 0 ( 100% )"));
    EXPECT_EQ(livelli.last(), QStringLiteral("Livello 10 ( 50% )"));
    EXPECT_EQ(livelli.size(), 11);
    EXPECT_EQ(numeri, QStringList({"Massimo 11 numeri per colonna", "Massimo 12 numeri per colonna",
                                   "Massimo 13 numeri per colonna", "Massimo 14 numeri per colonna"}));

    AzioneModale annulla([](QDialog &d) {
        auto *cmbNumeri = figlio<QComboBox>(d, "cmbNumeri");
        cmbNumeri->setFocus();
        // Home selects the first size, so `massimo` must change from 13 to 11 although the dialog
        // is then cancelled and returns -1.
        QTest::keyClick(cmbNumeri, Qt::Key_Home);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(frmAccorpamentoLivello().RunMe(massimo), -1);
    EXPECT_EQ(massimo, 11) << "the size is written back also on Annulla";
}

TEST_F(DialoghiStrumenti, JoiningNeedsTwoFilesAddedAndKeepsTheirOrder)
{
    // Three answers for three presses of the add button: one file, a cancelled choice, then two
    // files. The files are never created, since only their names pass through the dialog.
    m_prompter.prompter.rispondiFileMultipli({percorso("a.Cvc")});
    m_prompter.prompter.rispondiFileMultipli({});
    m_prompter.prompter.rispondiFileMultipli({percorso("a.Cvc"), percorso("b.Cvc")});
    std::vector<bool> abilitato;
    AzioneModale aggiungi([&](QDialog &d) {
        auto *somma = figlio<QPushButton>(d, "cmdSomma");
        auto *aggiungiFile = figlio<QPushButton>(d, "cmdAggiungi");
        abilitato.push_back(somma->isEnabled());
        for (int i = 0; i < 3; ++i) {
            aggiungiFile->setFocus();
            QTest::keyClick(aggiungiFile, Qt::Key_Space);
            abilitato.push_back(somma->isEnabled());
        }
        QTest::mouseClick(somma, Qt::LeftButton);
    });
    QStringList file;
    EXPECT_TRUE(frmSommaSelezione().RunMe(file));
    // One state before the first press and one after each press. The lists hold 0, 1, 1 and 3
    // files, so the join button is enabled only at the end. The same file added twice counts twice
    // and stays twice in the result.
    EXPECT_EQ(abilitato, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(file, QStringList({percorso("a.Cvc"), percorso("a.Cvc"), percorso("b.Cvc")}));
    EXPECT_EQ(m_prompter.prompter.domande().first().titolo, QStringLiteral("Aggiungi file"));

    m_prompter.prompter.rispondiFileMultipli({percorso("a.Cvc"), percorso("a.Cvc")});
    AzioneModale annulla([](QDialog &d) {
        QTest::mouseClick(figlio<QPushButton>(d, "cmdAggiungi"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Two files were added before Escape, yet the caller's list must stay empty.
    QStringList nessuno;
    EXPECT_FALSE(frmSommaSelezione().RunMe(nessuno));
    EXPECT_TRUE(nessuno.isEmpty());
}

TEST_F(DialoghiStrumenti, TheFixedNumberGridMarksByKeysClicksAndRanges)
{
    frmAggiungiFisse finestra;
    finestra.show();
    auto *griglia = finestra.findChild<QTableWidget *>(QStringLiteral("Griglia"));
    ASSERT_NE(griglia, nullptr);
    griglia->setFocus();
    // Two digits make one number: 07 marks 7 and 17 marks 17. The current cell follows the typing,
    // which is why it must end at row 3, column 1.
    QTest::keyClicks(griglia, QStringLiteral("0717"));
    EXPECT_EQ(finestra.scelta().fisse(), bitNumero(7) | bitNumero(17));
    EXPECT_EQ(griglia->currentRow(), 3);
    EXPECT_EQ(griglia->currentColumn(), 1);
    // Delete clears 17, where typing left the current cell; Left moves to 16 and Return marks it,
    // so 7 and 16 remain.
    QTest::keyClick(griglia, Qt::Key_Delete);
    QTest::keyClick(griglia, Qt::Key_Left);
    QTest::keyClick(griglia, Qt::Key_Return);
    EXPECT_EQ(finestra.scelta().fisse(), bitNumero(7) | bitNumero(16));
    EXPECT_TRUE(finestra.isVisible()) << "Enter in the grid toggles and does not run";

    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella(griglia, 1));
    EXPECT_TRUE(finestra.scelta().segnato(1));
    // A drag from 2 to 8 marks 2, 3, 7 and 8; 7 stays marked.
    QTest::mousePress(griglia->viewport(), Qt::LeftButton, {}, cella(griglia, 2));
    // The move is built by hand so that it reports the left button as held. The button that caused
    // the event is NoButton, as Qt defines it for moves. sendEvent delivers it at once, before the
    // release below.
    QMouseEvent muovi(QEvent::MouseMove, cella(griglia, 8),
                      griglia->viewport()->mapToGlobal(cella(griglia, 8)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(griglia->viewport(), &muovi);
    QTest::mouseRelease(griglia->viewport(), Qt::LeftButton, {}, cella(griglia, 8));
    EXPECT_EQ(finestra.scelta().fisse(),
              bitNumero(1) | bitNumero(2) | bitNumero(3) | bitNumero(7) | bitNumero(8) | bitNumero(16));
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella(griglia, 8));
    EXPECT_FALSE(finestra.scelta().segnato(8)) << "the next single click toggles again";
}

TEST_F(DialoghiStrumenti, AvantiChecksTheMarksPicksTheFilesAndStaysOpen)
{
    const QString origine = percorso("origine.Cvc");
    FileProva::scrivi(
        origine, FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, FileProva::codaProva(0x3FF, 1)));
    frmAggiungiFisse finestra;
    finestra.show();
    auto *griglia = finestra.findChild<QTableWidget *>(QStringLiteral("Griglia"));
    auto *avanti = finestra.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    // Nothing is marked at this first press and five numbers are at the second, so each press ends
    // in a message and no file is asked for.
    QTest::mouseClick(avanti, Qt::LeftButton);
    griglia->setFocus();
    QTest::keyClicks(griglia, QStringLiteral("0102030405"));
    QTest::mouseClick(avanti, Qt::LeftButton);
    ASSERT_EQ(m_prompter.prompter.domande().size(), 2);
    EXPECT_EQ(m_prompter.prompter.domande()[0].testo, QStringLiteral("Selezionare almeno un numero fisso."));
    EXPECT_EQ(m_prompter.prompter.domande()[0].titolo, QStringLiteral("ATTENZIONE!"));
    EXPECT_EQ(m_prompter.prompter.domande()[1].testo, QStringLiteral("Troppi numeri fissi."));

    // Four numbers: 1..3 are in the column already, 4 and 5 are cleared, 20 is added.
    QTest::keyClicks(griglia, QStringLiteral("050420"));
    // Clears the two messages recorded so far, so that the count and the indexes below refer to
    // this run alone.
    m_prompter.prompter.azzera();
    m_prompter.prompter.rispondiFile(origine);
    m_prompter.prompter.rispondiFile(percorso("fisse.Cvc"));
    {
        // Must exist before the click, because the click opens the modal progress window and only
        // this timer closes it, with Return once the work has ended. The block ends its life
        // before the checks, so its destructor reports a tool that never finished before the file
        // is read.
        AlTermine chiudi([](FinestraStrumento &f) { QTest::keyClick(&f, Qt::Key_Return); });
        QTest::mouseClick(avanti, Qt::LeftButton);
    }
    ASSERT_EQ(m_prompter.prompter.domande().size(), 2);
    EXPECT_EQ(m_prompter.prompter.domande()[0].titolo,
              QStringLiteral("Selezionare il file colonne di origine..."));
    EXPECT_EQ(m_prompter.prompter.domande()[1].titolo,
              QStringLiteral("Selezionare il file colonne di destinazione..."));
    // Only the first 4 bytes are compared, which are the single record. The trailer given to
    // `byte` here is a default one and plays no part.
    EXPECT_EQ(FileProva::leggi(percorso("fisse.Cvc")).left(4),
              FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20})}, {}).left(4));
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(finestra.scelta().fisse(), bitNumero(1) | bitNumero(2) | bitNumero(3) | bitNumero(20));

    // A cancelled destination ends the run before any window.
    m_prompter.prompter.azzera();
    // Only the origin is answered, so the destination question counts as cancelled; it is still
    // asked, hence two questions. No AlTermine is set here, so nothing would close a progress
    // window if one opened.
    m_prompter.prompter.rispondiFile(origine);
    QTest::mouseClick(avanti, Qt::LeftButton);
    EXPECT_EQ(m_prompter.prompter.domande().size(), 2);
    QTest::keyClick(&finestra, Qt::Key_Escape);
    EXPECT_FALSE(finestra.isVisible());
}

TEST_F(DialoghiStrumenti, TheGridTakesAnyKeyWithoutHarm)
{
    frmAggiungiFisse finestra;
    finestra.show();
    auto *griglia = finestra.findChild<QTableWidget *>(QStringLiteral("Griglia"));
    griglia->setFocus();
    // The fixed seed makes a failing key sequence repeatable.
    std::mt19937 caso(4);
    Colonna segnati = 0;
    const Qt::Key speciali[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,
                                Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Home, Qt::Key_End,
                                Qt::Key_PageUp, Qt::Key_Return};
    // About a third of the steps send an editing or movement key, a quarter of those with Shift.
    // The others send a printable character, codes 32 to 126, so digits arrive mixed with keys
    // that mean nothing to the grid.
    for (int i = 0; i < 3000; ++i) {
        if (caso() % 3 == 0) {
            const Qt::KeyboardModifiers mod = caso() % 4 == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(griglia, speciali[caso() % std::size(speciali)], mod);
        } else {
            QTest::keyClick(griglia, char(32 + caso() % 95));
        }
        ASSERT_GE(griglia->currentRow(), 0);
        ASSERT_EQ(finestra.scelta().fisse() & ~mascheraNumeri, 0u);
        // Collects marks over the whole run, because later keys may clear them again. Without the
        // final check on this union, the test would also pass if the grid ignored the keyboard
        // altogether.
        segnati |= finestra.scelta().fisse();
    }
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_GE(quantiNumeri(segnati), 10) << "the keys reached the grid";
}
