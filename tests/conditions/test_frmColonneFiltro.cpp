/*
 * Drives the filter column board as a user would, with keys, clicks, drags and commands, then
 * checks what reached the clsSistema. Each test builds an AzioneModale with a callback before
 * calling RunMe; the callback works on the open dialog and ends by closing it, and the captured
 * locals are compared afterwards. The second argument of RunMe picks the board: 0 edits the AND
 * columns, 3 those of link board 3. OK commits and returns true, while Escape returns false and
 * leaves the system alone. Copied columns sit in the global gAppuntiColonne, so they outlast the
 * board they came from.
 */
#include "AzioneModale.h"

#include "conditions/frmColonneFiltro.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/clsSistema.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <utility>
#include <vector>

namespace {

// The board's keys are window shortcuts: they reach the window a user is working in.
void attiva(QDialog &d)
{
    QApplication::setActiveWindow(&d);
    // EXPECT rather than ASSERT lets the callback carry on after a failure, so it still gets to
    // the step that closes the modal dialog.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
}

GrigliaPronostico *griglia(QDialog &d)
{
    return figlio<GrigliaPronostico>(d, "Griglia");
}

// The board writes its current position into this caption, so reading it tells where a key or
// command has led.
QString didascalia(QDialog &d)
{
    return figlio<QGroupBox>(d, "fraPronostico")->title();
}

QAction *comando(QDialog &d, const char *chiave)
{
    return figlio<QAction>(d, chiave);
}

void ok(QDialog &d)
{
    QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
}

void trascina(GrigliaPronostico *g, int da, int a)
{
    QTest::mousePress(g, Qt::LeftButton, {}, g->centroCella(da));
    // Built by hand to state the left button as held during the move. NoButton is the button that
    // caused the event, since a move has none.
    QMouseEvent movimento(QEvent::MouseMove, g->centroCella(a), g->mapToGlobal(g->centroCella(a)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &movimento);
    QTest::mouseRelease(g, Qt::LeftButton, {}, g->centroCella(a));
}

// Answers the range dialog that the board opens: the option of that index, then the boxes.
void rispondiIntervallo(QDialog &d, int opzione, const QString &da = {}, const QString &a = {})
{
    attiva(d);
    // The temporary byte array lives until the end of the whole statement, so the pointer stays
    // valid for the lookup.
    figlio<QRadioButton>(d, QStringLiteral("optScelta%1").arg(opzione).toLatin1().constData())
        ->setChecked(true);
    // A box that is missing is skipped, so one helper serves both the dialogs with a from/to pair
    // and those with a single number box, which receives da.
    if (auto *casella = d.findChild<QLineEdit *>(QStringLiteral("txtNumeroDa")))
        QTest::keyClicks(casella, da);
    if (auto *casella = d.findChild<QLineEdit *>(QStringLiteral("txtNumeroA")))
        QTest::keyClicks(casella, a);
    if (auto *casella = d.findChild<QLineEdit *>(QStringLiteral("txtNumero")))
        QTest::keyClicks(casella, da);
    ok(d);
}

} // namespace

TEST(frmColonneFiltro, GridTypingDragsAndSelectorsReachTheSystemOnlyOnOk)
{
    clsSistema s;
    s.setPronostico(4, 1);
    s.setPronostico(5, 2);
    // Both flags are set after the forecast, so the setup cannot pass for the change that the last
    // check of this test looks for.
    s.setModificatoSviluppo(false);
    s.setSalvato(true);
    QStringList viste;
    bool stili = false;
    AzioneModale azione([&](QDialog &d) {
        attiva(d);
        viste << d.windowTitle() << didascalia(d);
        auto *g = griglia(d);
        // Forecast states 1 and 2 both show in bold, so 4 and 5 look alike here; 6 was given no
        // state and is struck through.
        stili = g->grassetto(4) && g->grassetto(5) && !g->barrato(5) && g->barrato(6) && !g->grassetto(6);
        QTest::keyClicks(g, QStringLiteral("07")); // toggles 7
        QTest::keyClicks(g, QStringLiteral("25")); // no such number: nothing, nothing pending
        QTest::keyClicks(g, QStringLiteral("1x")); // the letter drops the 1
        QTest::keyClicks(g, QStringLiteral("12"));
        trascina(g, 16, 18); // chooses 16, 17, 18; the ending click toggles nothing
        QTest::mouseClick(g, Qt::LeftButton, {}, g->centroCella(17)); // a plain click toggles again
        QTest::mouseClick(d.findChild<QWidget *>(QStringLiteral("cmdPre_3")), Qt::LeftButton, {},
                          QPoint(3, 3));
        // Moving on to column 2 before OK shows that the edits to column 1 are kept while another
        // column is on display.
        QTest::keyClick(&d, Qt::Key_Plus, Qt::KeypadModifier);
        viste << didascalia(d);
        ok(d);
    });
    frmColonneFiltro finestra;
    EXPECT_TRUE(finestra.RunMe(s, 0));
    EXPECT_EQ(viste, QStringList({" Colonne Filtro AND", "Colonna N. 1", "Colonna N. 2"}));
    EXPECT_TRUE(stili) << "numbers in the forecast bold, the others struck through";
    // Typing gives 7 and 12, the drag adds 16, 17 and 18, and the click takes 17 out again, which
    // leaves 7, 12, 16 and 18.
    Colonna attesa = 0;
    for (int n : {7, 12, 16, 18})
        attesa |= bitNumero(n);
    // A column is stored in two parts of ten numbers each, so 7 comes from the first and 12, 16
    // and 18 from the second. They are joined before the comparison.
    EXPECT_EQ(colonnaDaParole(uint16_t(s.CondAndFiltro(1, 1)), uint16_t(s.CondAndFiltro(1, 2))), attesa);
    // Score 3 is kept as bit 3, so the value is 8 and no other score is on.
    EXPECT_EQ(s.CondAndFiltroPunti(1), 1 << 3);
    EXPECT_FALSE(s.Salvato());
}

TEST(frmColonneFiltro, OkWithoutChangeLeavesTheSystemSavedAndAnnullaAfterEditsChangesNothing)
{
    clsSistema s;
    s.setCondLinkFiltro(6, 1, 1, 0x3FF);
    s.setCondLinkFiltroPunti(6, 1, 0x400);
    s.setModificatoSviluppo(false);
    s.setSalvato(true);
    {
        // The inner scope ends this action and its window before the second pair is created under
        // the same names.
        AzioneModale azione([&](QDialog &d) { ok(d); });
        frmColonneFiltro finestra;
        EXPECT_TRUE(finestra.RunMe(s, 6));
    }
    EXPECT_TRUE(s.Salvato());

    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("Dieci.Cvc"));
    {
        // The file object gets its own scope so that it is closed, and its bytes written out,
        // before the board imports the file.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("ff030000"
                                    "0000ff03"
                                    "ff03ff03"
                                    "02000000"
                                    "01000000"));
    }
    PrompterScriptatoInstallato prompter;
    // The import asks for a file name; the scripted prompter supplies this one in place of a file
    // dialog, and the count of replies left at the end proves that it was asked for.
    prompter.prompter.rispondiFile(file);
    // Filled directly, so paste and insert have three columns to work with although nothing was
    // copied in this test.
    gAppuntiColonne.voci.assign(3, PosizioneFiltro{0x1, 0, 1, 0, 0, 0, 0, 0});
    gAppuntiColonne.pieni = true;
    AzioneModale azione([&](QDialog &d) {
        attiva(d);
        // Numbers are typed as two digits, so this toggles 2 and then 3.
        QTest::keyClicks(griglia(d), QStringLiteral("0203"));
        QTest::keyClick(&d, Qt::Key_M, Qt::ControlModifier); // import
        QTest::keyClick(&d, Qt::Key_V, Qt::ControlModifier); // paste
        QTest::keyClick(&d, Qt::Key_I, Qt::ControlModifier); // insert
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmColonneFiltro finestra;
    EXPECT_FALSE(finestra.RunMe(s, 6));
    EXPECT_TRUE(s.Salvato());
    // Typing, import, paste and insert all touched the open board, yet after Escape link board 6
    // still holds its single column with the value set at the start.
    EXPECT_EQ(s.CondLinkFiltro(6, 1, 1), 0x3FF);
    EXPECT_EQ(s.CondLinkFiltroNumeroColonne(6), 1);
    EXPECT_EQ(prompter.prompter.risposteRimaste(), 0) << "the import did run";
}

TEST(frmColonneFiltro, ModifierKeysDecideWhichCommandRuns)
{
    clsSistema s;
    // The first two rows are the plain keypad keys, which step one position back or forward. The
    // other six add a modifier that the command does not take, so the position must stay at 5 and
    // no dialog may open.
    const struct
    {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        const char *didascalia; // after the key, having started at position 5
    } casi[] = {
        {Qt::Key_Minus, Qt::KeypadModifier, "Colonna N. 4"},
        {Qt::Key_Plus, Qt::KeypadModifier, "Colonna N. 6"},
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, "Colonna N. 5"},
        {Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, "Colonna N. 5"},
        {Qt::Key_F3, Qt::ShiftModifier, "Colonna N. 5"},
        {Qt::Key_F12, Qt::AltModifier, "Colonna N. 5"},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "Colonna N. 5"},
        {Qt::Key_I, Qt::ControlModifier | Qt::AltModifier, "Colonna N. 5"},
    };
    for (const auto &c : casi) {
        QString vista;
        AzioneModale azione([&](QDialog &d) {
            attiva(d);
            // The board opens on position 1, so four steps forward reach 5, which has a neighbour
            // on both sides.
            for (int i = 1; i < 5; ++i)
                comando(d, "Avanti")->trigger();
            QTest::keyClick(griglia(d), c.tasto, c.modificatori);
            vista = didascalia(d);
            // No dialog of the board opened: the board is still the active modal window.
            EXPECT_EQ(QApplication::activeModalWidget(), &d) << c.tasto;
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmColonneFiltro finestra;
        finestra.RunMe(s, 2);
        EXPECT_EQ(vista, QLatin1String(c.didascalia)) << c.tasto << " " << c.modificatori;
    }
}

TEST(frmColonneFiltro, GoToAndTheNavigationButtonsAtTheEnds)
{
    clsSistema s;
    s.setCondAndFiltro(1, 1, 0x1);
    s.setCondAndFiltro(2, 1, 0x2);
    QStringList viste;
    AzioneModale azione([&](QDialog &d) {
        attiva(d);
        // Two digits stand for the enabled state of back and forward: "01" on the first position,
        // "10" on the last.
        viste << QString::number(comando(d, "Indietro")->isEnabled()) +
                     QString::number(comando(d, "Avanti")->isEnabled());
        auto vai = [&](int opzione, const QString &numero) {
            // One action is set up per jump, before F3 is pressed, because the key press returns
            // after the range dialog has been answered.
            AzioneModale cerca([&](QDialog &c) { rispondiIntervallo(c, opzione, numero); }, &d);
            // The board must be the active window again after the previous range dialog closed, or
            // its shortcut would not fire.
            attiva(d);
            QTest::keyClick(griglia(d), Qt::Key_F3);
            viste << didascalia(d);
        };
        vai(0, {});
        viste << QString::number(comando(d, "Indietro")->isEnabled()) +
                     QString::number(comando(d, "Avanti")->isEnabled());
        vai(1, {});
        // A number past the end goes to the last position, 10.000, and 2.5 in the next jump goes
        // to 2.
        vai(3, QStringLiteral("99999"));
        vai(3, QStringLiteral("2.5"));
        vai(2, {});
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmColonneFiltro finestra;
    EXPECT_FALSE(finestra.RunMe(s, 0));
    EXPECT_EQ(viste, QStringList({"01", "Colonna N. 10.000", "10", "Colonna N. 2", "Colonna N. 10.000",
                                  "Colonna N. 2", "Colonna N. 1"}));
}

TEST(frmColonneFiltro, ColumnsCopiedFromTheAndBoardArePastedIntoALinkBoardAfterAnnulla)
{
    clsSistema s;
    s.setCondAndFiltro(1, 1, 0x3FF);
    s.setCondAndFiltroPunti(1, 0x7);
    // Columns 1000 and 1001 lie on either side of the link board's limit, so the paste must keep
    // the first and drop the second.
    s.setCondAndFiltro(1000, 2, 0x3FF);
    s.setCondAndFiltro(1001, 2, 0x1);
    {
        AzioneModale azione([&](QDialog &d) {
            attiva(d);
            // Option 0 copies every column; the board is then cancelled, which must not empty the
            // clipboard.
            AzioneModale copia([&](QDialog &c) { rispondiIntervallo(c, 0); }, &d);
            QTest::keyClick(&d, Qt::Key_C, Qt::ControlModifier);
            EXPECT_TRUE(comando(d, "Incolla")->isEnabled());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmColonneFiltro finestra;
        EXPECT_FALSE(finestra.RunMe(s, 0));
    }
    QString vista;
    AzioneModale azione([&](QDialog &d) {
        attiva(d);
        EXPECT_TRUE(comando(d, "Incolla")->isEnabled());
        QTest::keyClick(&d, Qt::Key_V, Qt::ControlModifier);
        vista = didascalia(d);
        ok(d);
    });
    frmColonneFiltro finestra;
    EXPECT_TRUE(finestra.RunMe(s, 3));
    // The paste ends on 1.000, the last position a link board has.
    EXPECT_EQ(vista, "Colonna N. 1.000");
    EXPECT_EQ(s.CondLinkFiltro(3, 1, 1), 0x3FF);
    EXPECT_EQ(s.CondLinkFiltroPunti(3, 1), 0x7);
    // Columns 1 and 1000 were pasted with a gap between them; on OK the second moves up to
    // position 2, so the count is 2.
    EXPECT_EQ(s.CondLinkFiltro(3, 2, 2), 0x3FF) << "compacted on OK";
    EXPECT_EQ(s.CondLinkFiltroNumeroColonne(3), 2);
}

TEST(frmColonneFiltro, EqualScoresDeleteAndClearColumn)
{
    clsSistema s;
    for (int p = 1; p <= 4; ++p) {
        // Each column gets a different bit, 2, 4, 8 and 16, so the values left at the end tell
        // which columns survived.
        s.setCondLinkFiltro(1, p, 1, 1 << p);
        s.setCondLinkFiltroPunti(1, p, 0x3);
    }
    AzioneModale azione([&](QDialog &d) {
        attiva(d);
        {
            // Equal scores on 2..3 with nothing chosen: those positions lose their settings.
            AzioneModale punteggi(
                [&](QDialog &c) { rispondiIntervallo(c, 1, QStringLiteral("2"), QStringLiteral("3")); }, &d);
            QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
        }
        EXPECT_EQ(didascalia(d), "Colonna N. 2");
        {
            // The range is given backwards, from 4 to 1. It removes column 4 but must not sweep
            // away everything between: columns 2 and 3 are still there at the end.
            AzioneModale cancella(
                [&](QDialog &c) { rispondiIntervallo(c, 1, QStringLiteral("4"), QStringLiteral("1")); }, &d);
            attiva(d);
            QTest::keyClick(griglia(d), Qt::Key_F12);
        }
        EXPECT_EQ(didascalia(d), "Colonna N. 4");
        // Three steps back lead from 4 to 1, the column that the button then clears.
        comando(d, "Indietro")->trigger();
        comando(d, "Indietro")->trigger();
        comando(d, "Indietro")->trigger();
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni"), Qt::LeftButton);
        ok(d);
    });
    frmColonneFiltro finestra;
    EXPECT_TRUE(finestra.RunMe(s, 1));
    // Column 4 was deleted and column 1 cleared, so 2 and 3 close up into positions 1 and 2. Their
    // numbers, 4 and 8, are kept, while their scores are 0 after the equal scores command.
    EXPECT_EQ(s.CondLinkFiltroNumeroColonne(1), 2);
    EXPECT_EQ(s.CondLinkFiltro(1, 1, 1), 1 << 2);
    EXPECT_EQ(s.CondLinkFiltroPunti(1, 1), 0);
    EXPECT_EQ(s.CondLinkFiltro(1, 2, 1), 1 << 3);
    EXPECT_EQ(s.CondLinkFiltroPunti(1, 2), 0);
}

// "Analisi" hands the current column's numbers, all in play, and the play size less one to the
// archive analysis; a board given no analysis keeps the command disabled.
TEST(frmColonneFiltro, AnalisiOpensTheArchiveAnalysisOnTheCurrentColumn)
{
    clsSistema s;
    s.setGiocata(8);
    s.setCondAndFiltro(2, 1, 0x5);
    // Bits 0 and 2 of the first part are numbers 1 and 3, and bit 0 of the second part is number
    // 11.
    s.setCondAndFiltro(2, 2, 0x1);
    {
        // Starts as true, so the check passes only if the callback ran and found the command
        // disabled.
        bool abilitata = true;
        AzioneModale azione([&](QDialog &d) {
            abilitata = comando(d, "Analisi")->isEnabled();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmColonneFiltro finestra;
        finestra.RunMe(s, 0);
        EXPECT_FALSE(abilitata);
    }

    std::vector<std::pair<std::array<int16_t, 21>, int16_t>> chiamate;
    QString vista;
    AzioneModale azione([&](QDialog &d) {
        attiva(d);
        EXPECT_TRUE(comando(d, "Analisi")->isEnabled());
        comando(d, "Avanti")->trigger();
        QTest::keyClick(griglia(d), Qt::Key_A, Qt::ControlModifier);
        vista = didascalia(d);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmColonneFiltro finestra;
    // The callback has to be set before RunMe, as the board given none above kept the command
    // disabled.
    finestra.setAnalisiArchivio([&](const std::array<int16_t, 21> &stati, int16_t giocataMenoUno) {
        chiamate.emplace_back(stati, giocataMenoUno);
    });
    finestra.RunMe(s, 0);
    // Indexed by the number itself, so element 0 stays unused; 1 marks a number in play.
    std::array<int16_t, 21> attesi{};
    attesi[1] = attesi[3] = attesi[11] = 1;
    // ASSERT stops the test here if there was no call, since the next lines read element 0.
    ASSERT_EQ(chiamate.size(), 1U);
    EXPECT_EQ(chiamate[0].first, attesi);
    EXPECT_EQ(chiamate[0].second, 7);
    EXPECT_EQ(vista, QLatin1String("Colonna N. 2"));
}
