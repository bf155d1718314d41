/*
 * Exercises the forecast grid as a state machine fed with keys, cursor moves, selections and
 * clicks. Numbers 1 to 20 lie in four rows of five and hold a state of 0 (out), 1 (in play) or, on
 * the default grid, 2 (fixed). A mouse gesture is replayed as a cursor move for the press, one or
 * more selections, then the click, and that order matters because a selection spans from the
 * cursor. Typed digits travel separately through a two-digit buffer.
 */
#include "engine/setup/EditorPronostico.h"

#include "core/Casuale.h"

#include <gtest/gtest.h>

namespace {

// Feeds the text one key at a time, so digits build up in the editor's buffer as they would from a
// keyboard.
void digita(EditorPronostico &e, const char *testo)
{
    for (const char *p = testo; *p; ++p)
        e.carattere(QChar::fromLatin1(*p));
}

std::array<int, 21> stati(const EditorPronostico &e)
{
    // Slot 0 stays 0, so the index equals the number and whole grids can be compared.
    std::array<int, 21> s{};
    for (int n = 1; n <= 20; ++n)
        s[size_t(n)] = e.stato(n);
    return s;
}

} // namespace

TEST(EditorPronostico, GridPlacesNumbersRowByRow)
{
    EXPECT_EQ(EditorPronostico::numeroDi(0, 0), 1);
    // Row and column count from 0 and the number is row * 5 + column + 1: row 1, column 0 gives 6,
    // and row 3, column 4 gives 20.
    EXPECT_EQ(EditorPronostico::numeroDi(1, 0), 6);
    EXPECT_EQ(EditorPronostico::numeroDi(3, 4), 20);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(EditorPronostico::numeroDi(EditorPronostico::rigaDi(n), EditorPronostico::colonnaDi(n)), n);
}

TEST(EditorPronostico, TwoTypedDigitsCycleANumber)
{
    const struct
    {
        const char *digitato;
        int numero;        // 0: nothing changes
        int stato;         // state of numero afterwards
        const char *resto; // digits still waiting
    } casi[] = {
        {"07", 7, 1, ""}, {"0707", 7, 2, ""}, {"070707", 7, 0, ""}, {"20", 20, 1, ""},  {"25", 0, 0, ""},
        {"00", 0, 0, ""}, {"7a", 0, 0, ""},   {"1", 0, 0, "1"},     {"1x5", 0, 0, "5"}, {"11", 11, 1, ""},
    };
    for (const auto &c : casi) {
        EditorPronostico e;
        digita(e, c.digitato);
        auto atteso = std::array<int, 21>{};
        // A completed number also takes the cursor with it. Rejected input leaves all twenty
        // states at 0.
        if (c.numero) {
            atteso[size_t(c.numero)] = c.stato;
            EXPECT_EQ(e.rigaCursore(), EditorPronostico::rigaDi(c.numero)) << c.digitato;
            EXPECT_EQ(e.colonnaCursore(), EditorPronostico::colonnaDi(c.numero)) << c.digitato;
        }
        EXPECT_EQ(stati(e), atteso) << c.digitato;
        EXPECT_EQ(e.cifreDigitate(), QLatin1String(c.resto)) << c.digitato;
    }
}

TEST(EditorPronostico, TypedDigitsSurviveClicksAndCursorMoves)
{
    EditorPronostico e;
    e.carattere(u'1');
    e.spostaCursore(2, 3); // number 14
    e.selezione(2, 3);
    e.clic();
    EXPECT_EQ(e.stato(14), 1);
    // The 1 typed before the click is still waiting, so this 5 completes 15 rather than starting a
    // new number.
    e.carattere(u'5');
    EXPECT_EQ(e.stato(15), 1);
    EXPECT_EQ(e.cifreDigitate(), QString());
}

TEST(EditorPronostico, EnterBackspaceDotAndDeleteActOnTheCursor)
{
    const struct
    {
        int prima;
        QChar tasto; // QChar() stands for the Delete key's release
        int dopo;
    } casi[] = {{0, QChar(13), 1}, {1, QChar(13), 2}, {2, QChar(13), 0}, {1, QChar(8), 0},
                {2, QChar(8), 0},  {2, u'.', 0},      {1, QChar(), 0},   {2, u'x', 2}};
    for (const auto &c : casi) {
        EditorPronostico e;
        e.spostaCursore(1, 2); // number 8
        e.impostaStato(8, c.prima);
        // Leaves a digit waiting, to show that each of these keys empties the buffer. That
        // includes x, which changes no state, and the release of Delete.
        e.carattere(u'0');
        if (c.tasto.isNull())
            e.rilascioCancella();
        else
            e.carattere(c.tasto);
        EXPECT_EQ(e.stato(8), c.dopo) << c.prima << " " << int(c.tasto.unicode());
        EXPECT_TRUE(e.cifreDigitate().isEmpty());
    }
}

TEST(EditorPronostico, DraggedRectanglePutsItsNumbersInPlayAndTheEndingClickDoesNothing)
{
    EditorPronostico e;
    // One fixed number lies inside the coming rectangle and one outside. The drag lowers 6 from
    // fixed to in play, while 3 stays fixed and brings the count to five.
    e.impostaStato(6, EditorPronostico::Fisso);
    e.impostaStato(3, EditorPronostico::Fisso);
    e.spostaCursore(0, 0); // press on 1
    e.selezione(0, 0);
    e.selezione(1, 1); // drag to 7
    // If this click were not swallowed, it would cycle number 1, where the cursor still is, from 1
    // to 2.
    e.clic();
    EXPECT_TRUE(e.intervalloAttivo());
    for (int n : {1, 2, 6, 7})
        EXPECT_EQ(e.stato(n), 1) << n;
    EXPECT_EQ(e.stato(3), 2) << "outside the rectangle";
    EXPECT_EQ(e.numeriGiocati(), 5);

    // Dragging upwards and leftwards covers the same kind of rectangle.
    EditorPronostico su;
    // The cursor is on 20 and the selection ends on 14, so the corners come in reverse order and
    // have to be sorted.
    su.spostaCursore(3, 4);
    su.selezione(2, 3);
    for (int n : {14, 15, 19, 20})
        EXPECT_EQ(su.stato(n), 1) << n;
    EXPECT_EQ(su.numeriGiocati(), 4);

    // A later single-cell selection clears the flag, so the next click cycles again.
    e.spostaCursore(3, 4);
    e.selezione(3, 4);
    e.clic();
    EXPECT_FALSE(e.intervalloAttivo());
    EXPECT_EQ(e.stato(20), 1);
}

TEST(EditorPronostico, FunctionButtons)
{
    Casuale casuale;
    EditorPronostico e;
    e.impostaStato(4, EditorPronostico::Fisso);
    e.tuttiInGioco();
    EXPECT_EQ(e.numeriGiocati(), 20);
    EXPECT_EQ(e.numeriFissi(), 0);
    e.aggiungiCasuale(casuale); // nothing is out: nothing happens, and it ends
    EXPECT_EQ(e.numeriGiocati(), 20);
    e.tuttiFuori();
    EXPECT_EQ(e.numeriGiocati(), 0);
    // The count rises by exactly one per call up to 20, so a draw must land on a number that is
    // still out.
    for (int volte = 1; volte <= 20; ++volte) {
        e.aggiungiCasuale(casuale);
        EXPECT_EQ(e.numeriGiocati(), volte);
        EXPECT_EQ(e.numeriFissi(), 0);
    }
}

TEST(EditorPronostico, WeightedForecastDrawsOnlyWeightedNumbersWhenThereAreEnough)
{
    Casuale casuale;
    const struct
    {
        // Index 0 holds the weight of number 1, so the last three weights belong to 18, 19 and 20.
        std::array<int, 20> pesi;
        int quanti;
        int giocabiliMin, giocabiliMax; // numbers that may come out
    } casi[] = {
        {{}, 20, 1, 20},                                                           // all weights 0
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 1, 10}, // exactly enough
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 1, 20}, // one too few
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999, 999, 999}, 3, 18, 20},
    };
    for (const auto &c : casi) {
        // The draw is random, so each case is repeated and only properties that hold for every
        // outcome are checked.
        for (int prova = 0; prova < 20; ++prova) {
            EditorPronostico e;
            // Leftovers that the draw must wipe. A surviving 20 would break the second case, which
            // allows only 1 to 10, and a surviving 1 would break the last one, which allows only
            // 18 to 20.
            e.impostaStato(1, EditorPronostico::Fisso);
            e.impostaStato(20, EditorPronostico::Fisso);
            e.spostaCursore(2, 2);
            e.pronosticoPesato(c.pesi, c.quanti, casuale);
            EXPECT_EQ(e.numeriGiocati(), c.quanti);
            EXPECT_EQ(e.numeriFissi(), 0);
            EXPECT_EQ(e.rigaCursore(), 0);
            EXPECT_EQ(e.colonnaCursore(), 0);
            for (int n = 1; n <= 20; ++n)
                if (e.stato(n)) {
                    EXPECT_TRUE(n >= c.giocabiliMin && n <= c.giocabiliMax) << n;
                }
        }
    }
}

TEST(EditorPronostico, TwoStateGridTogglesWhereTheForecastCycles)
{
    const struct
    {
        const char *digitato; // then Enter on the cursor when invio is set
        bool invio;
        // With two states the cycle is 0, 1, 0. Typing 07 puts 7 in play, and Enter on the same
        // cell then takes it out again.
        int stato7;
    } casi[] = {{"07", false, 1}, {"0707", false, 0}, {"070707", false, 1}, {"07", true, 0}, {"", true, 1}};
    for (const auto &c : casi) {
        EditorPronostico e(2);
        digita(e, c.digitato);
        if (c.invio) {
            e.spostaCursore(1, 1);
            e.carattere(QChar(13));
        }
        EXPECT_EQ(e.stato(7), c.stato7) << c.digitato << c.invio;
    }
    EditorPronostico e(2);
    e.impostaStato(5, EditorPronostico::Fisso);
    EXPECT_EQ(e.stato(5), 0) << "a two-state grid has no fixed numbers";
    // Put in play beforehand to show that a rectangle sets its numbers instead of toggling them; a
    // toggle would switch 5 off.
    e.impostaStato(5, EditorPronostico::InGioco);
    e.spostaCursore(0, 0);
    e.selezione(1, 4); // a drag over 1..10 chooses them all, 5 included
    e.clic();
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(e.stato(n), 1) << n;
    e.spostaCursore(0, 4);
    // A single-cell selection ends the drag, then Backspace clears just the cell under the cursor
    // and leaves nine of the ten.
    e.selezione(0, 4);
    e.carattere(QChar(8));
    EXPECT_EQ(e.stato(5), 0);
    EXPECT_EQ(e.numeriGiocati(), 9);
}

TEST(EditorPronostico, LockedNumbersAndAGridWithoutRectanglesChangeOnlyWhereAllowed)
{
    EditorPronostico e(2);
    e.impostaRettangoli(false);
    e.impostaStato(3, EditorPronostico::InGioco);
    e.impostaBloccato(3, true);
    e.impostaBloccato(4, true);
    e.spostaCursore(0, 2);
    // Enter would toggle the number while Backspace and the dot would clear it, so all three ways
    // of changing a cell are tried on the locked 3.
    for (const QChar c : {QChar(13), QChar(8), QChar(u'.')})
        e.carattere(c);
    digita(e, "04");
    // Acts on 4, where the typing has just moved the cursor.
    e.rilascioCancella();
    EXPECT_EQ(e.stato(3), 1) << "a locked number keeps its state";
    EXPECT_EQ(e.stato(4), 0);
    EXPECT_EQ(e.rigaCursore() * 5 + e.colonnaCursore() + 1, 4) << "typing still moves the cursor";

    // Without rectangles a drag is no selection: the click toggles the cell it began on.
    e.spostaCursore(0, 0);
    e.selezione(3, 4);
    EXPECT_FALSE(e.intervalloAttivo());
    e.clic();
    // The two are the locked 3, still in play, and 1, which the click has just toggled.
    EXPECT_EQ(e.numeriGiocati(), 2);
    EXPECT_EQ(e.stato(1), 1);

    EditorPronostico r(2);
    r.impostaBloccato(2, true);
    r.spostaCursore(0, 0);
    r.selezione(0, 2);
    EXPECT_EQ(r.stato(1), 1);
    EXPECT_EQ(r.stato(2), 0) << "a rectangle passes over locked numbers";
    EXPECT_EQ(r.stato(3), 1);
    // Numbers outside 1 to 20 are answered with false.
    EXPECT_FALSE(r.bloccato(0));
    EXPECT_FALSE(r.bloccato(21));
}
