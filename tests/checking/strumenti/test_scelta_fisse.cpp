/*
 * Exercises the choice of fixed numbers on a grid of 20 cells, with no window: keys, clicks and
 * range selections go straight to the object. The object keeps the marks and a digit waiting for
 * its second one, while the current cell belongs to the caller, who passes it in with each key and
 * takes back the new one. The tests read the marks back after each sequence.
 */
#include "checking/strumenti/SceltaFisse.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The numbers come out in ascending order, whatever the order of marking, so the expected lists
// must be ascending too.
std::vector<int> segnati(const SceltaFisse &s)
{
    std::vector<int> n;
    for (int i = 1; i <= 20; ++i) {
        if (s.segnato(i))
            n.push_back(i);
    }
    return n;
}

} // namespace

TEST(SceltaFisse, CellsAndNumbersMatchRowByRow)
{
    // Four rows of five: the number is row * 5 + column + 1, so row 3, column 4 gives 20.
    EXPECT_EQ(SceltaFisse::numeroCella(0, 0), 1);
    EXPECT_EQ(SceltaFisse::numeroCella(3, 4), 20);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(SceltaFisse::numeroCella(SceltaFisse::rigaNumero(n), SceltaFisse::colonnaNumero(n)), n);
}

TEST(SceltaFisse, TwoDigitsToggleANumberAndMoveToIt)
{
    struct Caso
    {
        QString tasti;
        std::vector<int> segnati;
        int corrente;
    };
    // In the last case Enter marks cell 1 and forgets the digit 1 before it; the 2 is then a lone
    // digit and does not complete a 12.
    const Caso casi[] = {
        {QStringLiteral("07"), {7}, 7},
        {QStringLiteral("0707"), {}, 7},
        {QStringLiteral("1720"), {17, 20}, 20},
        // 25 and 00 name no number: the digits are dropped.
        {QStringLiteral("25"), {}, 1},
        {QStringLiteral("0005"), {5}, 5},
        // A letter forgets a lone digit.
        {QStringLiteral("3x05"), {5}, 5},
        {QStringLiteral("3x5"), {}, 1},
        // Enter toggles the current cell, Backspace and "." clear it.
        {QStringLiteral("\r"), {1}, 1},
        {QStringLiteral("\r\r"), {}, 1},
        {QStringLiteral("12\b"), {}, 12},
        {QStringLiteral("12."), {}, 12},
        {QStringLiteral("1\r2"), {1}, 1},
    };
    for (const Caso &caso : casi) {
        // A new object for each case, so that no lone digit carries over from the one before.
        SceltaFisse s;
        int corrente = 1;
        for (QChar c : caso.tasti)
            corrente = s.carattere(c, corrente);
        EXPECT_EQ(segnati(s), caso.segnati) << caso.tasti.toStdString();
        EXPECT_EQ(corrente, caso.corrente) << caso.tasti.toStdString();
    }
}

TEST(SceltaFisse, ARangeMarksEveryCellAndTheClickEndingItTogglesNothing)
{
    SceltaFisse s;
    s.clic(2);
    EXPECT_EQ(segnati(s), std::vector<int>{2});
    // Dragging from 1 to 7 (rows 0..1, columns 0..1) marks 1, 2, 6 and 7; 2 stays marked.
    s.selezione(0, 0, 0, 1);
    s.selezione(0, 0, 1, 1);
    // This click ends the drag. If it toggled as usual, it would unmark 1, which the range has
    // just marked.
    s.clic(1);
    EXPECT_EQ(segnati(s), (std::vector<int>{1, 2, 6, 7}));
    // The next click selects one cell again and toggles it.
    s.selezione(0, 1, 0, 1);
    s.clic(2);
    EXPECT_EQ(segnati(s), (std::vector<int>{1, 6, 7}));
    s.cancella(7);
    EXPECT_EQ(segnati(s), (std::vector<int>{1, 6}));
    EXPECT_EQ(s.fisse(), bitNumero(1) | bitNumero(6));
}

TEST(SceltaFisse, ARunNeedsOneToFourNumbers)
{
    SceltaFisse s;
    EXPECT_EQ(s.motivoRifiuto(), QStringLiteral("Selezionare almeno un numero fisso."));
    // The marks add up: at pass n the numbers 1 to n are marked, and the click on 5 below makes
    // one too many.
    for (int n = 1; n <= 4; ++n) {
        s.clic(n);
        EXPECT_EQ(s.motivoRifiuto(), QString()) << n;
    }
    s.clic(5);
    EXPECT_EQ(s.motivoRifiuto(), QStringLiteral("Troppi numeri fissi."));
}

TEST(SceltaFisse, AnyKeyOrSelectionLeavesValidMarks)
{
    std::mt19937 caso(3);
    SceltaFisse s;
    int corrente = 1;
    for (int i = 0; i < 20000; ++i) {
        switch (caso() % 4) {
        // Codes up to 0x2FFF take in control characters and digits of other scripts, such as
        // U+0660.
        case 0: corrente = s.carattere(QChar(char16_t(caso() % 0x3000)), corrente); break;
        case 1:
            // Rows go from -1 to 4 and columns from -1 to 5, one step outside the grid on each
            // side, and the corners may come in either order.
            s.selezione(int(caso() % 6) - 1, int(caso() % 7) - 1, int(caso() % 6) - 1, int(caso() % 7) - 1);
            break;
        case 2: s.clic(corrente); break;
        default: s.cancella(corrente); break;
        }
        // The current cell is fed back into the next step, so the test stops at the first one out
        // of range.
        ASSERT_GE(corrente, 1);
        ASSERT_LE(corrente, 20);
        ASSERT_EQ(s.fisse() & ~mascheraNumeri, 0u);
        ASSERT_EQ(quantiNumeri(s.fisse()), s.quanti());
    }
}
