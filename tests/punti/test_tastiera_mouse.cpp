/*
 * Sends real key and mouse events to a MkzPunti inside a dialog and checks the cursor, the stored
 * scores and the order of the events raised. Finestra builds the dialog, RegistroEventi records
 * the control's events as text, and its prendi() hands over the list and starts it again between
 * steps. Scores are bit masks, bit n for score n, with one mask for the presence row (P) and one
 * for the recovery row (R). Setup clicks also change scores and raise events, so tests undo them
 * or start recording after them.
 */
#include "RegistroEventi.h"
#include "punti/MkzPunti.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A host window with the control and a text box to move the focus away to.
struct Finestra
{
    QDialog finestra;
    // Both pointers refer to children of the dialog, which deletes them; the struct must not.
    MkzPunti *controllo = nullptr;
    QLineEdit *altro = nullptr;

    Finestra()
    {
        auto *colonna = new QVBoxLayout(&finestra);
        // Created before the control, so it comes first in the focus order and takes the focus
        // when the dialog opens. The control then starts without a visible cursor.
        altro = new QLineEdit(&finestra);
        controllo = new MkzPunti(&finestra);
        colonna->addWidget(altro);
        colonna->addWidget(controllo);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }

    QWidget *parte(const QString &nome) const { return controllo->findChild<QWidget *>(nome); }

    // Which button shows the cursor: "P3", "R10", or "" when none.
    QString cursore() const
    {
        // Both rows are scanned and each hit is kept. If two buttons showed the cursor at once the
        // result would be something like "P3,R3", and the comparison with a single name would
        // fail.
        QStringList dove;
        for (int s = 0; s <= controllo->PunteggioMassimo(); ++s) {
            if (parte(QStringLiteral("cmdPre_%1").arg(s))->property("cursore").toBool())
                dove.append(QStringLiteral("P%1").arg(s));
            if (parte(QStringLiteral("cmdRec_%1").arg(s))->property("cursore").toBool())
                dove.append(QStringLiteral("R%1").arg(s));
        }
        return dove.join(QLatin1Char(','));
    }

    void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const
    {
        // Keys go to whichever widget has the focus, since inside the control that can be one of
        // its buttons or the level list.
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }

    void clic(const QString &nome, Qt::MouseButton pulsante = Qt::LeftButton) const
    {
        QTest::mouseClick(parte(nome), pulsante, Qt::NoModifier, QPoint(3, 3));
    }
};

struct CasoCursore
{
    const char *nome;
    int minimo, massimo, disattiva;
    // Object name of the button clicked first. The click places the cursor there and toggles its
    // score, which this test ignores.
    const char *partenza;
    std::vector<Qt::Key> tasti;
    const char *atteso;
};

TEST(MkzPuntiTastiera, IlCursoreSiMuoveConIlGiroAttorno)
{
    // Left and Right wrap inside the row and inside the range, so with 2 to 6, P6 goes to P2. Up
    // and Down both switch row at the same score; with recoveries off there is no other row, and
    // both move right instead. Enter and Space act on the cell and then advance. The full round
    // with range 0 to 3 goes P0, P1, P2, up to R2, R3, then wraps to R0.
    const CasoCursore casi[] = {
        {"P10 destra va a P0", 0, 10, 0, "cmdPre_10", {Qt::Key_Right}, "P0"},
        {"P0 sinistra va a P10", 0, 10, 0, "cmdPre_0", {Qt::Key_Left}, "P10"},
        {"R10 destra va a R0", 0, 10, 0, "cmdRec_10", {Qt::Key_Right}, "R0"},
        {"R0 sinistra va a R10", 0, 10, 0, "cmdRec_0", {Qt::Key_Left}, "R10"},
        {"P3 su va a R3", 0, 10, 0, "cmdPre_3", {Qt::Key_Up}, "R3"},
        {"P3 giu' va a R3", 0, 10, 0, "cmdPre_3", {Qt::Key_Down}, "R3"},
        {"R3 giu' torna a P3", 0, 10, 0, "cmdRec_3", {Qt::Key_Down}, "P3"},
        {"R3 su torna a P3", 0, 10, 0, "cmdRec_3", {Qt::Key_Up}, "P3"},
        {"senza recuperi su va a destra", 0, 10, 1, "cmdPre_3", {Qt::Key_Up}, "P4"},
        {"senza recuperi giu' da P10 va a P0", 0, 10, 1, "cmdPre_10", {Qt::Key_Down}, "P0"},
        {"invio su P10 va a P0", 0, 10, 0, "cmdPre_10", {Qt::Key_Return}, "P0"},
        {"spazio su R4 va a R5", 0, 10, 0, "cmdRec_4", {Qt::Key_Space}, "R5"},
        {"un altro tasto non muove", 0, 10, 0, "cmdPre_4", {Qt::Key_A, Qt::Key_Home}, "P4"},
        {"intervallo 2-6: P6 destra va a P2", 2, 6, 0, "cmdPre_6", {Qt::Key_Right}, "P2"},
        {"intervallo 2-6: R2 sinistra va a R6", 2, 6, 0, "cmdRec_2", {Qt::Key_Left}, "R6"},
        {"giro completo",
         0,
         3,
         0,
         "cmdPre_0",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right},
         "R0"},
    };
    for (const CasoCursore &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Finestra f;
        f.controllo->setPunteggioMassimo(caso.massimo);
        f.controllo->setPunteggioMinimo(caso.minimo);
        f.controllo->setDisattivaRecuperi(caso.disattiva);
        f.clic(QString::fromLatin1(caso.partenza));
        for (Qt::Key k : caso.tasti)
            f.tasto(k);
        EXPECT_EQ(f.cursore(), QString::fromLatin1(caso.atteso));
    }
}

TEST(MkzPuntiTastiera, IlCursoreVieneLimitatoQuandoPrendeIlFuoco)
{
    Finestra f;
    f.controllo->setPunteggioMassimo(15);
    f.controllo->setPunteggioMinimo(1);
    f.controllo->setDisattivaRecuperi(1);
    EXPECT_EQ(f.cursore(), QString());
    // The cursor has not been placed yet and 0 lies below the minimum of 1, so gaining the focus
    // has to bring it to P1.
    f.controllo->setFocus();
    EXPECT_EQ(f.cursore(), QStringLiteral("P1"));

    f.controllo->setDisattivaRecuperi(0);
    // Cells count the presence row first, then the recoveries. With maximum 14 each row has 15
    // cells, so R14 is 15 + 14 = 29.
    f.controllo->setPunteggioMassimo(14);
    f.clic(QStringLiteral("cmdRec_14")); // cell 29
    f.altro->setFocus();
    EXPECT_EQ(f.cursore(), QString());
    // With maximum 10 there are 22 cells and the last is 11 + 10 = 21. The old position 29 no
    // longer exists and is pulled back to it, R10, when the focus returns.
    f.controllo->setPunteggioMassimo(10);
    f.controllo->setFocus();
    EXPECT_EQ(f.cursore(), QStringLiteral("R10"));

    // A raised lower bound hides the recovery cell under the cursor: it moves to the first shown.
    f.clic(QStringLiteral("cmdRec_2"));
    f.controllo->setPunteggioMinimo(5);
    f.tasto(Qt::Key_Space);
    // Only bit 5 is left: R14 went when the maximum dropped to 10, and R2 when the minimum rose to
    // 5. Space acted on R5 and then advanced to R6.
    EXPECT_EQ(f.controllo->ValueRecuperi(), 1 << 5);
    EXPECT_EQ(f.cursore(), QStringLiteral("R6"));
}

struct CasoEventiTasto
{
    const char *nome;
    const char *partenza;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    int punti, recuperi;
    QStringList eventi;
};

TEST(MkzPuntiTastiera, GliEventiDelTastoSeguonoLAzione)
{
    // A score key raises its change events before its own KeyDown. KeyPress comes only from keys
    // that produce a character, so arrows have none, and B gives 66 as a key but 98, lower-case b,
    // as a character. The second number is the modifier state: with Shift held the arrow reports
    // 1, and releasing Shift reports 0. Enter on P10 turns on bit 10 beside bit 0, 1024 + 1 =
    // 1025.
    const CasoEventiTasto casi[] = {
        {"invio accende P10",
         "cmdPre_10",
         Qt::Key_Return,
         Qt::NoModifier,
         1024 | 1,
         0,
         {"ChangePunti(1025)", "Change", "KeyDown(13,0)", "KeyPress(13)", "KeyUp(13,0)"}},
        {"spazio spegne P0",
         "cmdPre_0",
         Qt::Key_Space,
         Qt::NoModifier,
         0,
         0,
         {"ChangePunti(0)", "Change", "KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)"}},
        {"freccia su: soltanto i tasti",
         "cmdPre_0",
         Qt::Key_Up,
         Qt::NoModifier,
         1,
         0,
         {"KeyDown(38,0)", "KeyUp(38,0)"}},
        {"freccia con Shift",
         "cmdPre_0",
         Qt::Key_Right,
         Qt::ShiftModifier,
         1,
         0,
         {"KeyDown(16,1)", "KeyDown(39,1)", "KeyUp(39,1)", "KeyUp(16,0)"}},
        {"una lettera non cambia niente",
         "cmdPre_0",
         Qt::Key_B,
         Qt::NoModifier,
         1,
         0,
         {"KeyDown(66,0)", "KeyPress(98)", "KeyUp(66,0)"}},
    };
    for (const CasoEventiTasto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Finestra f;
        f.controllo->setValuePunti(1);
        // Two clicks put the cursor on the start cell and leave the mask at 1. On P10 it goes 1,
        // 1025, 1; on P0 it goes 1, 0, 1.
        f.clic(QString::fromLatin1(caso.partenza)); // toggles the start cell's score back
        f.clic(QString::fromLatin1(caso.partenza));
        // Created after the setup so that the events of the two clicks stay out of the list.
        RegistroEventi registro(*f.controllo);
        f.tasto(caso.tasto, caso.modificatori);
        EXPECT_EQ(registro.eventi, caso.eventi);
        EXPECT_EQ(f.controllo->ValuePunti(), caso.punti);
        EXPECT_EQ(f.controllo->ValueRecuperi(), caso.recuperi);
    }
}

TEST(MkzPuntiTastiera, InvioESpazioNellaRigaRecuperi)
{
    Finestra f;
    f.controllo->setValuePunti(1);
    f.clic(QStringLiteral("cmdPre_0"));
    f.clic(QStringLiteral("cmdPre_0"));
    f.tasto(Qt::Key_Down); // R0
    RegistroEventi registro(*f.controllo);
    // Score 0 is on as a presence. Turning it on as a recovery takes it from the other row, which
    // gives two specific events but a single Change.
    f.tasto(Qt::Key_Space);
    EXPECT_EQ(registro.prendi(), (QStringList{"ChangeRecuperi(1)", "ChangePunti(0)", "Change",
                                              "KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)"}));
    EXPECT_EQ(f.cursore(), QStringLiteral("R1"));
    // Space had moved the cursor on to R1, so Left brings it back to R0 for Enter to turn off. The
    // presence taken away before is not restored, hence no ChangePunti.
    f.tasto(Qt::Key_Left);
    f.tasto(Qt::Key_Return);
    EXPECT_EQ(registro.prendi(), (QStringList{"KeyDown(37,0)", "KeyUp(37,0)", "ChangeRecuperi(0)", "Change",
                                              "KeyDown(13,0)", "KeyPress(13)", "KeyUp(13,0)"}));
    EXPECT_EQ(f.controllo->ValueRecuperi(), 0);
}

TEST(MkzPuntiTastiera, EscArrivaAlContenitore)
{
    Finestra f;
    f.controllo->setFocus();
    RegistroEventi registro(*f.controllo);
    f.tasto(Qt::Key_Escape);
    EXPECT_FALSE(f.finestra.isVisible());
    // Only the first event is checked, because the dialog closes while the key is being handled.
    // value(0) gives an empty string if nothing was recorded, so that case fails instead of
    // crashing.
    EXPECT_EQ(registro.eventi.value(0), QStringLiteral("KeyDown(27,0)"));
}

TEST(MkzPuntiMouse, PressioniSuiBottoni)
{
    Finestra f;
    RegistroEventi registro(*f.controllo);
    // The change events come first, then MouseDown with a Click for the press, and a second Click
    // after the release. Score 3 is bit 3, so the mask is 8.
    f.clic(QStringLiteral("cmdPre_3"));
    EXPECT_EQ(registro.prendi(),
              (QStringList{"ChangePunti(8)", "Change", "MouseDown(1,0)", "Click", "MouseUp(1,0)", "Click"}));
    EXPECT_EQ(f.cursore(), QStringLiteral("P3"));

    // The right button toggles the score too, but its release is not followed by a second Click.
    f.clic(QStringLiteral("cmdPre_3"), Qt::RightButton);
    EXPECT_EQ(registro.prendi(),
              (QStringList{"ChangePunti(0)", "Change", "MouseDown(2,0)", "Click", "MouseUp(2,0)"}));
    EXPECT_EQ(f.controllo->ValuePunti(), 0);

    f.controllo->setValuePunti(4);
    // Throws away whatever the setter raised, so the next list holds only the click on R2.
    registro.prendi();
    f.clic(QStringLiteral("cmdRec_2"));
    EXPECT_EQ(registro.prendi(), (QStringList{"ChangeRecuperi(4)", "ChangePunti(0)", "Change",
                                              "MouseDown(1,0)", "Click", "MouseUp(1,0)", "Click"}));
    EXPECT_EQ(f.cursore(), QStringLiteral("R2"));
    EXPECT_TRUE(f.parte("cboLivelli")->isEnabled());
}

TEST(MkzPuntiMouse, IlLedAccendeSempreLaRigaPresenze)
{
    Finestra f;
    f.controllo->setValueRecuperi(4);
    // Two clicks move the cursor to P7 and leave score 7 as it was, so only the recovery on score
    // 2 remains.
    f.clic(QStringLiteral("cmdPre_7"));
    f.clic(QStringLiteral("cmdPre_7"));
    RegistroEventi registro(*f.controllo);
    // Score 2 is on as a recovery, mask 4. The LED moves it to the presence row instead of turning
    // it off, so both masks change.
    f.clic(QStringLiteral("imgLed_2"));
    EXPECT_EQ(registro.prendi(), (QStringList{"ChangePunti(4)", "ChangeRecuperi(0)", "Change",
                                              "MouseDown(1,0)", "Click", "MouseUp(1,0)", "Click"}));
    EXPECT_EQ(f.controllo->ValuePunti(), 4);
    EXPECT_EQ(f.controllo->ValueRecuperi(), 0);
    // The LED takes no focus: the cursor moved, its picture follows at the next focus gain.
    EXPECT_EQ(f.cursore(), QStringLiteral("P7"));
    f.altro->setFocus();
    f.controllo->setFocus();
    EXPECT_EQ(f.cursore(), QStringLiteral("P2"));

    // The second press of a double click on a LED is the double click only.
    QWidget *led = f.parte(QStringLiteral("imgLed_6"));
    QTest::mouseClick(led, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Score 6 adds 64 to the 4 already set, giving 68. The double click must not toggle it back:
    // it raises DblClick, and the release below adds only MouseUp, with no further Click or
    // Change.
    QTest::mouseDClick(led, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(led, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(registro.prendi(), (QStringList{"ChangePunti(68)", "Change", "MouseDown(1,0)", "Click",
                                              "MouseUp(1,0)", "Click", "DblClick", "MouseUp(1,0)"}));
}

TEST(MkzPuntiMouse, EtichetteESuperficieInoltranoSoltanto)
{
    Finestra f;
    f.controllo->setLabelPresenze(QStringLiteral("Presenze:"));
    // The second argument adds the pointer position to the recorded mouse events.
    RegistroEventi registro(*f.controllo, true);
    QWidget *etichetta = f.parte("lblDescrizionePresenze");
    QTest::mouseClick(etichetta, Qt::LeftButton, Qt::NoModifier, QPoint(2, 3));
    // The label forwards the mouse in the control's coordinates, so a press at (2, 3) inside it is
    // reported at the label's own position plus that offset.
    const QString x = QString::number(etichetta->x() + 2);
    const QString y = QString::number(etichetta->y() + 3);
    EXPECT_EQ(registro.prendi(), (QStringList{QStringLiteral("MouseDown(1,0,%1,%2)").arg(x, y),
                                              QStringLiteral("MouseUp(1,0,%1,%2)").arg(x, y), "Click"}));
    EXPECT_EQ(f.controllo->ValuePunti(), 0);

    QTest::mouseClick(f.controllo, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 2));
    EXPECT_EQ(registro.prendi(), (QStringList{"MouseDown(2,1,5,2)", "MouseUp(2,1,5,2)"}));
    QTest::mouseDClick(f.controllo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 2));
    EXPECT_TRUE(registro.prendi().contains(QStringLiteral("DblClick")));
}

TEST(MkzPuntiMouse, ListaDeiLivelli)
{
    Finestra f;
    // The level list is enabled when a recovery is on, and it needs to be enabled to take the
    // focus and the keys.
    f.controllo->setValueRecuperi(1);
    auto *lista = static_cast<QComboBox *>(f.parte("cboLivelli"));
    lista->setFocus();
    RegistroEventi registro(*f.controllo);
    // C selects entry 2. Here the change events fall between KeyPress and KeyUp, while for the
    // score buttons they come before KeyDown.
    QTest::keyClick(lista, Qt::Key_C);
    EXPECT_EQ(registro.prendi(), (QStringList{"KeyDown(67,0)", "KeyPress(99)", "ChangeLivello(2)", "Change",
                                              "Click", "KeyUp(67,0)"}));
    EXPECT_EQ(f.controllo->ValueLivello(), 2);
    // The same letter again finds the entry already selected, so only the key events remain.
    QTest::keyClick(lista, Qt::Key_C);
    EXPECT_EQ(registro.prendi(), (QStringList{"KeyDown(67,0)", "KeyPress(99)", "KeyUp(67,0)"}));
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(registro.prendi(),
              (QStringList{"KeyDown(40,0)", "ChangeLivello(3)", "Change", "Click", "KeyUp(40,0)"}));
    EXPECT_EQ(f.cursore(), QString());
}

} // namespace
