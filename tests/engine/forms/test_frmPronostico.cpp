/*
 * Drives the forecast dialog with simulated keys, clicks and drags, then checks what reached the
 * clsSistema handed to RunMe. A test prepares the system, creates an AzioneModale whose lambda
 * works on the open dialog, and then calls RunMe, so the action has to exist before the dialog
 * opens. The lambda checks some things on the spot and leaves others in local variables; the
 * system is checked after RunMe returns. A number's state is 0 when out, 1 when in play and 2 when
 * fixed.
 */
#include "AzioneModale.h"

#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/frmPronostico.h"

#include "core/Globali.h"
#include "model/clsSistema.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

GrigliaPronostico *griglia(QDialog &d)
{
    return figlio<GrigliaPronostico>(d, "Griglia");
}

QString conteggi(QDialog &d)
{
    return figlio<QGroupBox>(d, "fraPronostico")->title();
}

// Presses on cell da, moves to cell a and releases there. The move event is built by hand so that
// it reports the left button as held but names no button as its cause, as Qt does for a move
// during a drag; sendEvent delivers it at once, before the release.
void trascina(GrigliaPronostico *g, int da, int a)
{
    QTest::mousePress(g, Qt::LeftButton, {}, g->centroCella(da));
    QMouseEvent movimento(QEvent::MouseMove, g->centroCella(a), g->mapToGlobal(g->centroCella(a)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &movimento);
    QTest::mouseRelease(g, Qt::LeftButton, {}, g->centroCella(a));
}

} // namespace

TEST(frmPronostico, TypedNumbersReachTheSystemOnlyOnOk)
{
    clsSistema s;
    s.setSalvato(true);
    QStringList righe;
    AzioneModale azione([&](QDialog &d) {
        righe << conteggi(d);
        QTest::keyClicks(griglia(d), QStringLiteral("07"));
        righe << conteggi(d);
        QTest::keyClicks(griglia(d), QStringLiteral("25")); // no such number
        QTest::keyClicks(griglia(d), QStringLiteral("1"));
        // The click falls between the two digits of 15. It puts 3 in play, and the later checks on
        // 15 and 5 show that the waiting 1 survives it.
        QTest::mouseClick(griglia(d), Qt::LeftButton, {}, griglia(d)->centroCella(3));
        QTest::keyClicks(griglia(d), QStringLiteral("5"));  // completes 15
        QTest::keyClicks(griglia(d), QStringLiteral("07")); // 7 fixed
        righe << conteggi(d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmPronostico finestra;
    finestra.RunMe(s);
    // Three numbers cannot fill a column of ten, hence 0 columns. A single number is written in
    // the singular, after a leading space.
    EXPECT_EQ(righe, QStringList({"0 Numeri - 0 colonne", " 1 Numero - 0 colonne",
                                  "3 Numeri (1 Fisso) - 0 colonne"}));
    EXPECT_EQ(s.Pronostico(3), 1);
    EXPECT_EQ(s.Pronostico(7), 2);
    EXPECT_EQ(s.Pronostico(15), 1);
    EXPECT_EQ(s.Pronostico(5), 0);
    EXPECT_FALSE(s.Salvato());
}

TEST(frmPronostico, DraggingARectanglePutsItInPlayAndTheEndingClickDoesNotCycle)
{
    clsSistema s;
    s.setPronostico(6, 2);
    AzioneModale azione([&](QDialog &d) {
        trascina(griglia(d), 1, 7);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmPronostico finestra;
    finestra.RunMe(s);
    // Rows hold five numbers, so the rectangle from 1 to 7 covers 1, 2, 6 and 7. The drag sets
    // states and does not cycle them: 6 started fixed and ends in play. A release that also
    // counted as a click would have moved 7 on to fixed.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(s.Pronostico(n), (n == 1 || n == 2 || n == 6 || n == 7) ? 1 : 0) << n;
}

TEST(frmPronostico, ShiftArrowsStretchTheSelectionLikeADrag)
{
    clsSistema s;
    s.setPronostico(20, 2);
    AzioneModale azione([&](QDialog &d) {
        auto *g = griglia(d);
        QTest::keyClicks(g, QStringLiteral("14")); // cursor on 14, now in play
        // The stretch starts from 14: Right reaches 15 and Down reaches 20, which gives the
        // rectangle 14, 15, 19, 20. The fixed 20 goes back to in play.
        QTest::keyClick(g, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier); // past the last row: stays
        QTest::keyClick(g, Qt::Key_Return); // cycles the cursor's number, 14: in play -> fixed
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmPronostico finestra;
    finestra.RunMe(s);
    EXPECT_EQ(s.Pronostico(14), 2);
    for (int n : {15, 19, 20})
        EXPECT_EQ(s.Pronostico(n), 1) << n;
    EXPECT_EQ(s.Pronostico(13), 0);
}

TEST(frmPronostico, KeysOnTheCursorAndEscapeWritesNothing)
{
    clsSistema s;
    s.setPronostico(1, 2);
    s.setPronostico(2, 1);
    s.setPronostico(20, 1);
    s.setSalvato(true);
    QString riga;
    AzioneModale azione([&](QDialog &d) {
        auto *g = griglia(d);
        QTest::keyClick(g, Qt::Key_Return);    // 1: fixed -> out
        QTest::keyClick(g, Qt::Key_Right);     // cursor on 2
        QTest::keyClick(g, Qt::Key_Backspace); // 2 out
        QTest::keyClicks(g, QStringLiteral("20"));
        QTest::keyClick(g, Qt::Key_Delete); // 20, the cursor's number now, out on release
        QTest::keyClick(g, Qt::Key_Up);
        QTest::keyClicks(g, QStringLiteral(".")); // 15 was out already
        // Read before Escape: the dialog has no numbers left, while the system must still hold 1,
        // 2 and 20 as they were.
        riga = conteggi(d);
        QTest::keyClick(g, Qt::Key_Escape);
    });
    frmPronostico finestra;
    finestra.RunMe(s);
    EXPECT_EQ(riga, "0 Numeri - 0 colonne");
    EXPECT_EQ(s.Pronostico(1), 2);
    EXPECT_EQ(s.Pronostico(2), 1);
    EXPECT_EQ(s.Pronostico(20), 1);
    EXPECT_TRUE(s.Salvato());
}

TEST(frmPronostico, PlaySettingsAndCountsLine)
{
    gCostoColonna = 1.5f;
    gValutaDecimali = 2;
    gValutaAbbreviata = QStringLiteral("€");
    clsSistema s;
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, 1);
    s.setNumerone(9);
    QString prima, dopo, numerone, doppia;
    AzioneModale azione([&](QDialog &d) {
        prima = conteggi(d);
        auto *giocata = figlio<QComboBox>(d, "cboGiocata");
        EXPECT_EQ(giocata->itemText(4), "...in QUATTORDICINE");
        giocata->setFocus();
        // One step down goes from ten numbers a column to eleven, so the count drops from C(20,10)
        // = 184,756 to C(20,11) = 167,960.
        QTest::keyClick(giocata, Qt::Key_Down);
        dopo = conteggi(d);
        auto *cbo = figlio<QComboBox>(d, "cboNumerone");
        EXPECT_EQ(cbo->currentIndex(), 9);
        numerone = cbo->itemText(0);
        cbo->setFocus();
        // Home selects entry 0, the prompt text, which reaches the system as Numerone 0.
        QTest::keyClick(cbo, Qt::Key_Home);
        doppia = figlio<QRadioButton>(d, "optTipoGiocata1")->text();
        QTest::mouseClick(figlio<QRadioButton>(d, "optTipoGiocata1"), Qt::LeftButton);
        auto *abbonamenti = figlio<QComboBox>(d, "cboAbbonamenti");
        EXPECT_EQ(abbonamenti->count(), 8);
        abbonamenti->setCurrentIndex(7);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmPronostico finestra;
    finestra.RunMe(s);
    EXPECT_EQ(prima, "20 Numeri - 184.756 colonne");
    EXPECT_EQ(dopo, "20 Numeri - 167.960 colonne");
    EXPECT_EQ(numerone, "Scegli qui il tuo NUMERONE");
    EXPECT_EQ(doppia, QStringLiteral("3,00 € - Vinci con 10, 9, 8, 7 e anche 3, 2, 1 e zero punti"));
    EXPECT_EQ(s.Giocata(), 11);
    EXPECT_EQ(s.Numerone(), 0);
    EXPECT_EQ(s.GiocataImporto(), 2);
    EXPECT_EQ(s.GiocataVolte(), 7);
}

TEST(frmPronostico, FunctionButtonsAndTheRandomForecastFromAPicchetto)
{
    clsSistema s;
    s.setPronostico(4, 2);
    int dopoTutti = 0, dopoNessuno = 0, dopoUno = 0;
    AzioneModale azione([&](QDialog &d) {
        // Cuts the title down to its leading count. The singular form starts with a space, so " 1
        // Numero" has an empty first section: taking sections 0 to 1 and trimming gives "1". "20
        // Numeri" comes through whole and loses its second word in the calls below.
        auto conta = [&] { return conteggi(d).section(QLatin1Char(' '), 0, 1).trimmed(); };
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni2"), Qt::LeftButton);
        dopoTutti = conta().section(QLatin1Char(' '), 0, 0).toInt();
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni3"), Qt::LeftButton);
        dopoNessuno = conta().section(QLatin1Char(' '), 0, 0).toInt();
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni0"), Qt::LeftButton);
        dopoUno = conta().section(QLatin1Char(' '), 0, 0).toInt();
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdFunzioni4")->isEnabled());

        // Must exist before cmdFunzioni1 is clicked: that click opens the generator on top of this
        // dialog, and the generator has to be closed by Return before OK can be clicked.
        AzioneModale generatore(
            [&](QDialog &g) {
                EXPECT_EQ(g.windowTitle(), "Generatore pronostico");
                QTest::keyClick(&g, Qt::Key_Return);
            },
            &d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni1"), Qt::LeftButton);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmPronostico finestra;
    finestra.RunMe(s);
    EXPECT_EQ(dopoTutti, 20);
    EXPECT_EQ(dopoNessuno, 0);
    EXPECT_EQ(dopoUno, 1);
    int giocati = 0;
    for (int n = 1; n <= 20; ++n) {
        // With no state above 1, the sum of the states is the count of numbers in play.
        EXPECT_LE(s.Pronostico(n), 1) << n;
        giocati += s.Pronostico(n);
    }
    EXPECT_EQ(giocati, 10);
}

TEST(frmPronostico, ArchiveAnalysisReceivesTheForecastBeingEdited)
{
    clsSistema s;
    s.setPronostico(5, 2);
    std::array<int16_t, 21> ricevuti{};
    int16_t giocataRicevuta = 0;
    AzioneModale azione([&](QDialog &d) {
        QTest::keyClicks(griglia(d), QStringLiteral("12"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni4"), Qt::LeftButton);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton);
    });
    frmPronostico finestra;
    // The callback sees the forecast as edited so far: 5 fixed from the system and 12 just typed.
    // Cancelling afterwards keeps 12 out of the system.
    finestra.setAnalisiArchivio([&](std::array<int16_t, 21> &stati, int16_t giocata) {
        ricevuti = stati;
        giocataRicevuta = giocata;
    });
    finestra.RunMe(s);
    EXPECT_EQ(ricevuti[5], 2);
    EXPECT_EQ(ricevuti[12], 1);
    EXPECT_EQ(giocataRicevuta, 9);
    EXPECT_EQ(s.Pronostico(12), 0);
}
