/*
 * Checks the windows for link boards, crosslink, superlink and recovery levels by running them as
 * real modal dialogs. RunMe does not return until its window closes, so each test first creates an
 * AzioneModale holding the steps to perform and then calls RunMe. Window texts are collected
 * during those steps; return values and the system are checked after them. The windows differ in
 * when they write: the link board stores its bounds while they are typed, whereas the others are
 * checked for storing on OK or for dropping the edits on Escape.
 */
#include "AzioneModale.h"

#include "conditions/frmCrosslink.h"
#include "conditions/frmLink.h"
#include "conditions/frmRecuperi.h"
#include "conditions/frmRecuperiLink.h"
#include "conditions/frmSuperlink.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Looks for push buttons only, the kind that closes these windows or opens further ones.
void clic(QDialog &d, const char *nome)
{
    QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
}

// Reads labels; edit boxes are read through figlio where they are needed.
QString testo(QDialog &d, const char *nome)
{
    return figlio<QLabel>(d, nome)->text();
}

} // namespace

// Reads the system while the window is still open, which is what proves that each key stores at
// once. Closing the window therefore undoes nothing.
TEST(frmLink, BoundsAreStoredAtEachKeystrokeAndClearingAsksFirst)
{
    clsSistema s;
    s.setCondLinkMin(5, -3); // shown empty
    s.setCondLinkMax(5, 7);
    s.setCondLinkFiltro(5, 1, 1, 0x3FF);
    // A second column on board 5, so lblIns must read 2 before the clearing and 0 after it.
    s.setCondLinkFiltro(5, 2, 1, 0x1);
    s.setCondLinkCrosslink(0x2);
    s.setCondizioniInterruttoriLINK(5, false);
    PrompterScriptatoInstallato prompter;
    // Answers are used in the order queued: the first Cancella gets No, the second Yes.
    prompter.prompter.rispondiMessaggio(Prompter::No);
    prompter.prompter.rispondiMessaggio(Prompter::Si);
    QStringList visti;
    std::vector<int32_t> minimi;
    AzioneModale azione([&](QDialog &d) {
        visti << d.windowTitle() << testo(d, "lblIns") << figlio<QLineEdit>(d, "txtMin")->text()
              << figlio<QLineEdit>(d, "txtMax")->text();
        auto *minimo = figlio<QLineEdit>(d, "txtMin");
        // The box is empty although -3 is stored, so the typed digits give 1 and then 12 with
        // nothing in front of them.
        QTest::keyClick(minimo, Qt::Key_1);
        minimi.push_back(s.CondLinkMin(5));
        QTest::keyClick(minimo, Qt::Key_2);
        minimi.push_back(s.CondLinkMin(5));
        QTest::keyClick(minimo, Qt::Key_Backspace);
        // The second Backspace empties the box, and an empty bound is stored as 0, not left at the
        // last number.
        QTest::keyClick(minimo, Qt::Key_Backspace);
        minimi.push_back(s.CondLinkMin(5));
        // Gives the minimum a value again, so that the confirmed clearing has something to remove
        // from it.
        QTest::keyClicks(minimo, QStringLiteral("9"));
        QTest::keyClicks(figlio<QLineEdit>(d, "txtMax"), QStringLiteral("x"));
        clic(d, "cmdCancella"); // No: nothing changes
        minimi.push_back(s.CondLinkFiltroNumeroColonne(5));
        clic(d, "cmdCancella"); // Yes
        visti << testo(d, "lblIns") << minimo->text();
        d.close(); // the close box keeps everything
    });
    frmLink finestra;
    finestra.RunMe(s, 5);
    EXPECT_EQ(visti, QStringList({" Quadro LINK N. 5", "2", "", "7", "0", ""}));
    EXPECT_EQ(minimi, (std::vector<int32_t>{1, 12, 0, 2}));
    EXPECT_EQ(prompter.prompter.testiMessaggi(),
              QStringList({"Confermi la cancellazione!", "Confermi la cancellazione!"}));
    EXPECT_EQ(prompter.prompter.domande()[0].titolo, "ATTENZIONE!");
    EXPECT_EQ(s.CondLinkFiltroNumeroColonne(5), 0);
    EXPECT_EQ(s.CondLinkMin(5), 0);
    EXPECT_EQ(s.CondLinkMax(5), 0);
    // The clearing stays within the board: the crosslink scores and the board's own switch keep
    // their values.
    EXPECT_EQ(s.CondLinkCrosslink(), 0x2);
    EXPECT_FALSE(s.CondizioniInterruttoriLINK(5));
}

// Opens two windows on top of the board window. Each click blocks until the inner window closes,
// so its AzioneModale must exist before the click, and the braces end the first one before the
// second is set up.
TEST(frmLink, FilterColumnsAndRecoveryLevelsOpenFromTheBoardWindow)
{
    clsSistema s;
    s.setCondLinkFiltro(2, 1, 1, 0x7);
    s.setCondLinkFiltroRecuperi(2, 1, 0x4);
    s.setCondLinkFiltroLivello(2, 1, 3);
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        {
            AzioneModale colonne(
                [&](QDialog &c) {
                    // Qt gives keyboard focus and shortcuts to the active window only, so the keys
                    // sent below wait until this one is active.
                    QApplication::setActiveWindow(&c);
                    EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
                    visti << c.windowTitle();
                    QTest::keyClicks(c.findChild<QWidget *>(QStringLiteral("Griglia")), QStringLiteral("15"));
                    QTest::keyClick(&c, Qt::Key_Plus, Qt::KeypadModifier);
                    QTest::keyClicks(c.findChild<QWidget *>(QStringLiteral("Griglia")), QStringLiteral("16"));
                    clic(c, "cmdOK");
                },
                &d);
            clic(d, "cmdColonne");
        }
        // Read back on the board window: its count has followed the edit, going from the one
        // stored column to 2.
        visti << testo(d, "lblIns");
        {
            AzioneModale livelli(
                [&](QDialog &c) {
                    // lblIns3 counts the columns at level 3: "(1)" is the single column given that
                    // level in the setup.
                    visti << c.windowTitle() << testo(c, "lblIns3");
                    QTest::keyClicks(figlio<QLineEdit>(c, "txtMax3"), QStringLiteral("2"));
                    clic(c, "cmdOK");
                },
                &d);
            clic(d, "cmdRecuperi");
        }
        clic(d, "cmdOK");
    });
    frmLink finestra;
    finestra.RunMe(s, 2);
    EXPECT_EQ(visti, QStringList({" Colonne Filtro LINK N. 2", "2",
                                  "Impostazione livelli di recupero del quadro LINK N.2", "(1)"}));
    EXPECT_EQ(s.CondLinkRecuperiMax(2, 3), 2);
}

// The highest score equals the number of boards that hold columns, and OK keeps only bits 0 up to
// that number. With 2 boards, 0x1F becomes 0x7; with none, 0x7 becomes 0x1.
TEST(frmCrosslink, ScoresGoUpToTheBoardsInForceAndHigherBitsAreDropped)
{
    const struct
    {
        int quadri; // boards holding columns, all switched on
        int32_t maschera;
        bool cancella;
        int massimo;
        int32_t dopo;
    } casi[] = {{0, 0x7, false, 0, 0x1},
                {2, 0x1F, false, 2, 0x7},
                {3, 0x6, true, 3, 0},
                {15, 0x8001, false, 15, 0x8001}};
    for (const auto &c : casi) {
        clsSistema s;
        for (int k = 1; k <= c.quadri; ++k)
            s.setCondLinkFiltro(k, 1, 1, 0x1);
        s.setCondLinkCrosslink(c.maschera);
        // No case expects -1, so steps that never ran cannot pass as a maximum of 0.
        int massimo = -1;
        AzioneModale azione([&](QDialog &d) {
            massimo = figlio<MkzPunti>(d, "MkzPuntiI")->PunteggioMassimo();
            if (c.cancella)
                clic(d, "cmdCancella");
            clic(d, "cmdOK");
        });
        frmCrosslink finestra;
        EXPECT_TRUE(finestra.RunMe(s));
        EXPECT_EQ(massimo, c.massimo) << c.quadri;
        EXPECT_EQ(s.CondLinkCrosslink(), c.dopo) << c.quadri;
    }
    clsSistema s;
    s.setCondLinkCrosslink(0x3);
    s.setCondLinkFiltro(1, 1, 1, 0x1);
    AzioneModale azione([&](QDialog &d) {
        clic(d, "cmdCancella");
        // Escape after Cancella: RunMe returns false and the cleared selector never reaches the
        // system. One board allows bits 0 and 1, so 0x3 was not due for trimming either.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmCrosslink finestra;
    EXPECT_FALSE(finestra.RunMe(s));
    EXPECT_EQ(s.CondLinkCrosslink(), 0x3);
}

// Runs the window first on an empty system, where both hints are 0, and then with enough columns
// to need the thousands separator.
TEST(frmSuperlink, HintsAndBoundsStoredOnOk)
{
    clsSistema s;
    QStringList visti;
    {
        AzioneModale azione([&](QDialog &d) {
            visti << testo(d, "lblMin") << testo(d, "lblMax");
            clic(d, "cmdOK");
        });
        frmSuperlink finestra;
        EXPECT_TRUE(finestra.RunMe(s));
    }
    EXPECT_EQ(visti, QStringList({"(0)", "(0)"}));
    EXPECT_EQ(s.CondAndSuperlinkMin(), 0);

    // 1,200 filter columns, each accepting scores 2 to 5: the sums run from 2,400 to 6,000.
    for (int p = 1; p <= 1200; ++p) {
        s.setCondAndFiltro(p, 1, 0x1);
        // 0x3C has bits 2 to 5 set, which gives each column a least score of 2 and a highest of 5.
        s.setCondAndFiltroPunti(p, 0x3C);
    }
    s.setCondAndSuperlinkMax(9);
    visti.clear();
    AzioneModale azione([&](QDialog &d) {
        visti << testo(d, "lblMin") << testo(d, "lblMax") << figlio<QLineEdit>(d, "txtMin")->text()
              << figlio<QLineEdit>(d, "txtMax")->text();
        // Stored as 2500, whereas 3.5 becomes 4 in frmRecuperi: both fit rounding a half to the
        // even number.
        QTest::keyClicks(figlio<QLineEdit>(d, "txtMin"), QStringLiteral("2500.5"));
        // An emptied box is stored as 0, so the earlier maximum of 9 goes away.
        figlio<QLineEdit>(d, "txtMax")->clear();
        clic(d, "cmdOK");
    });
    frmSuperlink finestra;
    EXPECT_TRUE(finestra.RunMe(s));
    EXPECT_EQ(visti, QStringList({"(2.400)", "(6.000)", "", "9"}));
    EXPECT_EQ(s.CondAndSuperlinkMin(), 2500);
    EXPECT_EQ(s.CondAndSuperlinkMax(), 0);
}

// Box and label names end in the level, counted from 0, so level 25 is "Z". A stored negative is
// shown here as it is, and level 13 still holds its -4 after OK.
TEST(frmRecuperi, BoxesShowTheLevelsAndOkStoresThemByTheLeadingNumberRule)
{
    clsSistema s;
    s.setCondAndRecuperiMin(0, 3);
    s.setCondAndRecuperiMax(13, -4);
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        visti << d.windowTitle() << figlio<QLineEdit>(d, "txtMin0")->text()
              << figlio<QLineEdit>(d, "txtMax13")->text() << testo(d, "lblIns25") << testo(d, "lblLivello25");
        // Without this the typed text would join the 3 already shown, and the rule for negatives
        // would not be tested.
        figlio<QLineEdit>(d, "txtMin0")->clear();
        QTest::keyClicks(figlio<QLineEdit>(d, "txtMin0"), QStringLiteral("-3"));
        QTest::keyClicks(figlio<QLineEdit>(d, "txtMin1"), QStringLiteral("3.5"));
        // The blank in front and the word behind are both ignored, leaving 8.
        QTest::keyClicks(figlio<QLineEdit>(d, "txtMax25"), QStringLiteral(" 8 colonne"));
        clic(d, "cmdOK");
    });
    frmRecuperi finestra;
    EXPECT_TRUE(finestra.RunMe(s, 0));
    EXPECT_EQ(visti, QStringList({"Impostazione livelli di recupero del quadro AND", "3", "-4", "(0)", "Z"}));
    EXPECT_EQ(s.CondAndRecuperiMin(0), 3) << "a negative keeps the old value";
    EXPECT_EQ(s.CondAndRecuperiMin(1), 4);
    EXPECT_EQ(s.CondAndRecuperiMax(13), -4);
    EXPECT_EQ(s.CondAndRecuperiMax(25), 8);
}

// Uses keys and mouse on the same grid, where row 0 is scheme 1 and column 0 is level A.
// Everything is then dropped with Escape.
TEST(frmRecuperiLink, KeysAndClicksOnTheGridTotalsAndCancel)
{
    clsSistema s;
    s.setCondAndPariPunti(0x1);
    s.setCondAndPariRecuperi(0x2); // level A is charged once
    s.setModificatoSviluppo(false);
    s.setSalvato(true);
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        auto *g = figlio<QTableWidget>(d, "Griglia");
        // The last cell of the grid, so that Return has no next cell and must go round to the
        // first.
        g->setCurrentCell(19, 27);
        QTest::keyClick(g, Qt::Key_Return); // wraps to scheme 1, level A
        visti << QStringLiteral("%1,%2").arg(g->currentRow()).arg(g->currentColumn());
        QTest::keyClick(g, Qt::Key_Space); // marks A
        g->setCurrentCell(0, 26);
        // Six digits are typed but the cell keeps five, "12345".
        QTest::keyClicks(g, QStringLiteral("123456"));
        // The click goes to the viewport because visualRect gives its coordinates there. It marks
        // level A for scheme 2.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
        // Each scheme with A marked totals 1, as that level is charged once, and lblTotRec20 adds
        // them up to 2.
        visti << g->item(0, 0)->text() << g->item(0, 26)->text() << testo(d, "lblTotRec0")
              << testo(d, "lblTotRec1") << testo(d, "lblTotRec20");
        clic(d, "cmdCancella");
        visti << testo(d, "lblTotRec20") << g->item(0, 26)->text();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmRecuperiLink finestra;
    EXPECT_FALSE(finestra.RunMe(s));
    EXPECT_EQ(visti, QStringList({"0,0", "X", "12345", "1", "1", "2", "0", ""}));
    // The flag was raised after the setup, so finding it still up shows that the marks, the typed
    // number and the clearing stayed in the window.
    EXPECT_TRUE(s.Salvato());
    EXPECT_FALSE(s.CondAndSchemaLink(1, 0));
}
