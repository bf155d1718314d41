/*
 * Checks the two validations of a crossword's cells, one before development and one before
 * completion, along with the conversion between cell text and value. A table of cases runs each
 * layout and cell table through both validations and compares the first message found, an empty
 * one meaning that the table passes. Development wants every cell filled with 1 to 20; completion
 * tolerates gaps but still refuses repeats and too few usable numbers. Cells hold 0 when empty and
 * -1 when the text is a number that cannot be used.
 */
#include "CelleProva.h"

#include "shop/crossword/ControlliCruciverba.h"

#include <gtest/gtest.h>

namespace {

// A 10 by 10 square with distinct numbers on both diagonals: row r starts 2 (r - 1) further on.
TabellaCelle diagonaliDiverse()
{
    return celleLatine(formaGriglia(10, 10), 2);
}

// The same number along the main diagonal and nowhere else in its row or column.
TabellaCelle diagonaleFissa()
{
    TabellaCelle celle{};
    for (int r = 1; r <= 10; ++r) {
        // Off the diagonal c - r runs from -9 to 9 without 0, so the values fall in 2 to 19 and
        // never meet the 20. Adding 19 keeps the remainder from going negative: row 2, column 1
        // gives 18 + 1 = 19.
        for (int c = 1; c <= 10; ++c)
            celle[std::size_t(r)][std::size_t(c)] = r == c ? 20 : (c - r + 19) % 19 + 1;
    }
    return celle;
}

// `usabili` goes to the completion check alone; `sviluppo` and `completamento` are the messages
// expected from the two checks.
struct CasoControllo
{
    const char *nome;
    FormaCruciverba forma;
    TabellaCelle celle;
    int usabili;
    const char *sviluppo;
    const char *completamento;
};

} // namespace

TEST(ControlliCruciverba, FirstFailureAndItsWordingForDevelopmentAndCompletion)
{
    const FormaCruciverba g10 = formaGriglia(10, 10);
    const FormaCruciverba g12x10 = formaGriglia(12, 10);
    const CasoControllo casi[] = {
        {"complete grid", g10, celleLatine(g10), 20, "", ""},
        {"empty cell before a later repeat", g10, modificate(celleLatine(g10), {{2, 3, 0}, {5, 1, 6}}), 20,
         "Numero mancante oppure errato nella riga N. 2 alla colonna N. 3!",
         "Numeri ripetuti nella riga N.5"},
        {"unreadable cell", g10, modificate(celleLatine(g10), {{4, 7, -1}}), 20,
         "Numero mancante oppure errato nella riga N. 4 alla colonna N. 7!", ""},
        {"out of range", g10, modificate(celleLatine(g10), {{1, 1, 21}}), 20,
         "Numero mancante oppure errato nella riga N. 1 alla colonna N. 1!", ""},
        {"row before column", g10, modificate(celleLatine(g10), {{3, 1, 7}}), 20,
         "Numero ripetuto nella riga N. 3!", "Numeri ripetuti nella riga N.3"},
        {"column only", g10, modificate(celleLatine(g10), {{1, 2, 11}}), 20,
         "Numero ripetuto nella colonna N. 2!", "Numeri ripetuti nella colonna N.2"},
        {"too few usable numbers for the longer side", g12x10, celleLatine(g12x10), 11, "",
         "Numeri in pronostico insufficienti oppure picchetto con troppi valori a '0'"},
        {"diagonal systems repeat", formaGriglia(10, 10, true), celleLatine(g10), 20,
         "Numeri in diagonale ripetuti!", "Numeri in diagonale ripetuti!"},
        {"distinct diagonals", formaGriglia(10, 10, true), diagonaliDiverse(), 20, "", ""},
        {"fixed number not fixed", formaGriglia(10, 10, false, true), celleLatine(g10), 20,
         "Numero in diagonale non fisso!", "Numero in diagonale non fisso!"},
        {"fixed number held", formaGriglia(10, 10, false, true), diagonaleFissa(), 20, "", ""},
        {"fixed number partly typed", formaGriglia(10, 10, false, true),
         modificate(TabellaCelle{}, {{3, 3, 5}, {7, 7, 5}}), 20,
         "Numero mancante oppure errato nella riga N. 1 alla colonna N. 1!", ""},
        {"non-square grid checks no diagonal", formaGriglia(12, 10, true, true), celleLatine(g12x10), 20, "",
         ""},
        {"figure: cell by row and position", formaFigura(2),
         modificate(celleLatine(formaFigura(2)), {{5, 13, 0}}), 13,
         "Numero mancante oppure errato nella riga N. 5 alla colonna N. 13!", ""},
        {"figure: repeat in a row", formaFigura(4), modificate(celleLatine(formaFigura(4)), {{8, 10, 8}}), 13,
         "Numero ripetuto nella riga N. 8!", "Numeri ripetuti nella riga N.8"},
        {"figure: needs its longest row", formaFigura(3), celleLatine(formaFigura(3)), 13, "",
         "Numeri in pronostico insufficienti oppure picchetto con troppi valori a '0'"},
        {"figure: same number in several rows", formaFigura(4), celleLatine(formaFigura(4), 0), 13, "", ""},
    };
    for (const CasoControllo &caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ControlloSviluppo(caso.forma, caso.celle), QString::fromUtf8(caso.sviluppo));
        EXPECT_EQ(ControlloCompletamento(caso.forma, caso.celle, caso.usabili),
                  QString::fromUtf8(caso.completamento));
    }
}

TEST(ControlliCruciverba, CellTextsReadAsWholeNumbersOneToTwenty)
{
    const struct
    {
        const char *testo;
        // Reading stops at the first character that cannot continue a number: "12abc" is 12, "1e1"
        // is 10 and "abc" is 0, an empty cell. Numbers that are fractional, negative or above 20
        // give -1.
        int valore;
    } casi[] = {{"", 0},    {"  ", 0},   {"abc", 0}, {"7", 7},    {" 17", 17},   {"20", 20},
                {"21", -1}, {"7.5", -1}, {"-3", -1}, {"1e1", 10}, {"12abc", 12}, {"0", 0}};
    for (const auto &caso : casi)
        EXPECT_EQ(valoreCella(QString::fromUtf8(caso.testo)), caso.valore) << caso.testo;
    // A null QString equals an empty one, so either passes.
    EXPECT_EQ(testoCella(0), QString());
    EXPECT_EQ(testoCella(17), QStringLiteral("17"));
}
