/*
 * Checks the crossword's cell-editing rules, its cell numbering, the placement of grids and
 * figures on screen, and the summary texts. The first four tests are plain tables of input and
 * expected result over shapes from formaGriglia and formaFigura. The last one takes a single
 * clsCruciverba through a series of settings and rebuilds the summary after each, so its steps
 * build on one another and must stay in order. Cells are written as {row, column}, both from 1.
 */
#include "CelleProva.h"

#include "core/Globali.h"
#include "shop/crossword/GeometriaCruciverba.h"
#include "shop/crossword/RegoleCruciverba.h"
#include "shop/crossword/RiepilogoCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace GeometriaCruciverba;

TEST(RegoleCruciverba, GridDigitsEnterAndShares)
{
    // A key is taken only if the cell then holds a number from 1 to 20. "1" and '7' give "17",
    // while "2" and '5' would make 25, so the cell stays "2". A leading zero, a letter and a point
    // also leave the text as it was.
    const struct
    {
        const char *prima;
        char tasto;
        const char *dopo;
    } cifre[] = {{"", '2', "2"},    {"2", '5', "2"},   {"1", '0', "10"}, {"1", '7', "17"}, {"", '0', ""},
                 {"20", '0', "20"}, {"17", '1', "17"}, {"", 'a', ""},    {"7", '.', "7"}};
    for (const auto &c : cifre)
        EXPECT_EQ(RegoleCruciverba::cifraInCella(QString::fromLatin1(c.prima), QLatin1Char(c.tasto)),
                  QString::fromLatin1(c.dopo))
            << c.prima << c.tasto;

    // formaGriglia takes the numbers across first, so this shape has 10 rows of 12. Enter moves
    // along the row, goes from the last cell of row 3 to the start of row 4, and from the last
    // cell of all back to {1, 1}.
    const FormaCruciverba forma = formaGriglia(12, 10);
    EXPECT_EQ(RegoleCruciverba::dopoInvio(forma, {1, 1}), (Cella{1, 2}));
    EXPECT_EQ(RegoleCruciverba::dopoInvio(forma, {3, 12}), (Cella{4, 1}));
    EXPECT_EQ(RegoleCruciverba::dopoInvio(forma, {10, 12}), (Cella{1, 1}));

    // Text that is empty, zero or negative counts as 1. A half rounds to the even neighbour: 2.5
    // gives 2, but 3.5 gives 4.
    const struct
    {
        const char *testo;
        int quote;
    } quote[] = {{"", 1}, {"0", 1}, {"-4", 1}, {"2.5", 2}, {"3.5", 4}, {"7", 7}};
    for (const auto &q : quote)
        EXPECT_EQ(RegoleCruciverba::quoteDaTesto(QString::fromLatin1(q.testo)), q.quote) << q.testo;
}

TEST(RegoleCruciverba, FixedNumberCellsAndFigureNumbering)
{
    // The last flag asks for a fixed number, whose cells in a grid lie on the main diagonal; with
    // ten rows the entry at index 9 is {10, 10}.
    const auto diagonale = RegoleCruciverba::celleFissa(formaGriglia(10, 10, false, true));
    ASSERT_EQ(diagonale.size(), 10u);
    EXPECT_EQ(diagonale[9], (Cella{10, 10}));
    const FormaCruciverba euro = formaFigura(2);
    const auto primi = RegoleCruciverba::celleFissa(euro);
    ASSERT_EQ(primi.size(), 11u);
    std::vector<int> indici;
    for (const Cella &c : primi)
        indici.push_back(euro.indiceFigura(c));
    // Numbers run on from 1, row after row. Number 57 is {5, 13}, so 45 is {5, 1}; number 124 is
    // {11, 12}, so 113 is {11, 1}. Both 45 and 113 are in the expected list.
    EXPECT_EQ(indici, (std::vector<int>{1, 13, 25, 35, 45, 58, 68, 81, 91, 101, 113}));
    EXPECT_EQ(euro.cellaFigura(124), (Cella{11, 12}));
    EXPECT_EQ(euro.cellaFigura(57), (Cella{5, 13}));
    EXPECT_EQ(formaFigura(3).caselle(), 120);
    EXPECT_EQ(formaFigura(4).lineaMassima(), 13);
}

TEST(GeometriaCruciverba, GridSizesScrollBarsAndCentre)
{
    // A cell takes 330 units, so ten make 3300. The area is centred on (6800, 2950): 5150 + 1650
    // and 1300 + 1650. The 4950 wide area below has the same centre, 4325 + 2475 and 475 + 2475.
    EXPECT_EQ(griglia(10, 10).area, (Rettangolo{5150, 1300, 3300, 3300}));
    EXPECT_FALSE(griglia(10, 10).barre);
    EXPECT_EQ(griglia(20, 20).area, (Rettangolo{4325, 475, 4950, 4950}));
    EXPECT_TRUE(griglia(20, 20).barre);
    // Here the rows come first, unlike in formaGriglia: 12 rows keep their full height, and 18
    // columns are cut to the 15 that can be seen at once.
    EXPECT_EQ(griglia(12, 18).area.larghezza, 15 * 330);
    EXPECT_EQ(griglia(12, 18).area.altezza, 12 * 330);
    EXPECT_TRUE(griglia(12, 18).barre);
    // One side over 15 is enough to bring the scroll bars, even though the visible area is the
    // same as for 15 by 15, which has none.
    EXPECT_EQ(griglia(16, 15).area, (Rettangolo{4325, 475, 4950, 4950}));
    EXPECT_TRUE(griglia(16, 15).barre);
    EXPECT_FALSE(griglia(15, 15).barre);
    // The units are 1440 to the inch, so a pixel count is the value times the dpi over 1440: 15 at
    // 96 dpi is 1, 22.5 is 1.5 and rounds to 2, and 3300 at 144 dpi is 330.
    EXPECT_EQ(pixel(15, 96), 1);
    EXPECT_EQ(pixel(22.5, 96), 2);
    EXPECT_EQ(pixel(3300, 144), 330);
}

TEST(GeometriaCruciverba, FigureRowsStartWhereTheTablesSay)
{
    const struct
    {
        int figura;
        // Top left corner of the first cell of each row, from row 1. Rows are 315 apart. In
        // figures 3 and 4 the start moves by half of that, 157.5, or stays where it was; figure 2
        // departs from this around rows 5 to 7, so its starts can't be worked out from a single
        // step.
        std::vector<std::pair<double, double>> inizi;
    } figure[] = {
        {2,
         {{5400, 1100},
          {5242.5, 1415},
          {5085, 1730},
          {4927.5, 2045},
          {4485, 2360},
          {4642.5, 2675},
          {4485, 2990},
          {4927.5, 3305},
          {5085, 3620},
          {5242.5, 3935},
          {5400, 4250}}},
        {3,
         {{5200, 1395},
          {5042.5, 1710},
          {4885, 2025},
          {4727.5, 2340},
          {4570, 2655},
          {4570, 2970},
          {4727.5, 3285},
          {4885, 3600},
          {5042.5, 3915},
          {5200, 4230}}},
        {4,
         {{5400, 1680},
          {5242.5, 1995},
          {5085, 2310},
          {4927.5, 2625},
          {4927.5, 2940},
          {5085, 3255},
          {5242.5, 3570},
          {5400, 3885}}},
    };
    for (const auto &f : figure) {
        const FormaCruciverba forma = formaFigura(f.figura);
        const auto caselle = caselleFigura(f.figura);
        // Stops the test on a wrong count, since the loop below indexes this vector without a
        // check.
        ASSERT_EQ(int(caselle.size()), forma.caselle());
        for (int r = 1; r <= forma.righe(); ++r) {
            // Figure cells are numbered from 1 and the vector from 0, hence the - 1.
            const Rettangolo &primo = caselle[std::size_t(forma.indiceFigura({r, 1}) - 1)];
            // The doubles can be compared exactly, because whole numbers and halves have an exact
            // binary form.
            EXPECT_EQ(std::make_pair(primo.x, primo.y), f.inizi[std::size_t(r - 1)])
                << f.figura << " row " << r;
            const Rettangolo &secondo = caselle[std::size_t(forma.indiceFigura({r, 2}) - 1)];
            // Cells are 315 apart and 285 wide, which leaves a gap of 30 between neighbours.
            EXPECT_EQ(secondo.x, primo.x + 315);
            EXPECT_EQ(primo.larghezza, 285);
        }
    }
    // Kind 1 is the grid, which is placed by griglia and has no figure cells.
    EXPECT_TRUE(caselleFigura(1).empty());
}

namespace {

// Makes direction d integral: id -1 stands for no matrix, and the whole line is played as one
// multiple column of `lunghezza` numbers.
void integrale(clsCruciverba &c, int d, int lunghezza)
{
    c.setMatriceID(d, -1);
    c.setMatriceColonne(d, 1);
    c.setMatriceTipoGiocata(d, uint8_t(lunghezza));
}

} // namespace

TEST(RiepilogoCruciverba, TextsAndButtonsForTypicalSettings)
{
    // The cost text ends with the currency name, so both globals are set before a summary is
    // built.
    gValuta = QStringLiteral("Euro");
    gValutaDecimali = 2;
    clsCruciverba c;
    // A new object has no layout yet, which gives the invitation to choose one and no cost.
    RiepilogoCruciverba r = RiepilogoCruciverba::da(c);
    EXPECT_FALSE(r.conTipo);
    EXPECT_TRUE(r.or1.startsWith(
        QStringLiteral("NESSUN CRUCIVERBA IMPOSTATO\r\n\r\nScegliere il tipo di cruciverba "
                       "dalla lista posizionata sopra ed impostare gli importi e le ruote.")));
    EXPECT_TRUE(r.costo.isEmpty());

    c.setFigura(1);
    c.setNumeriOrizzontale(10);
    c.setNumeriVerticale(10);
    c.setDiagonali(1);
    // Direction 1 is the rows, 2 the columns and 3 the diagonals.
    for (int d = 1; d <= 3; ++d)
        integrale(c, d, 10);
    r = RiepilogoCruciverba::da(c);
    EXPECT_EQ(QStringList({r.or1, r.or2, r.ve1, r.ve2, r.di1, r.di2}),
              QStringList({"10 Sistemi in ORIZZONTALE di 10 numeri.", "INTEGRALI in DECINE",
                           "10 Sistemi in VERTICALE di 10 numeri.", "INTEGRALI in DECINE",
                           "2 Sistemi in DIAGONALE di 10 numeri.", "INTEGRALI in DECINE"}));
    EXPECT_TRUE(r.conTipo);
    EXPECT_FALSE(r.inserisciFissa);
    EXPECT_TRUE(r.costo.startsWith(QStringLiteral("COSTO SISTEMA: ")));
    EXPECT_TRUE(r.costo.endsWith(QStringLiteral(" Euro")));

    c.setDiagonali(0);
    c.setFissa(1);
    // The summary is a copy of the state at the time of the call, so it has to be built again
    // after each change to c.
    r = RiepilogoCruciverba::da(c);
    // The fixed number takes the place of the diagonal systems in di1, and the button for entering
    // it becomes available.
    EXPECT_EQ(r.di1, QStringLiteral("NUMERO IN DIAGONALE FISSO"));
    EXPECT_TRUE(r.di2.isEmpty());
    EXPECT_TRUE(r.inserisciFissa);

    c.setFissa(0);
    c.setDiagonali(1);
    // Now 16 rows of 12 and 12 columns of 16. Diagonals are still switched on, but the grid is no
    // longer square, so both diagonal texts are expected empty.
    c.setNumeriOrizzontale(12);
    c.setNumeriVerticale(16);
    integrale(c, 1, 12);
    // Direction 2 goes through a matrix instead: the line has 16 numbers, but they are played in
    // tens, so the text says DECINE, taken from the play type and not from the length of the line.
    c.setMatriceID(2, 4);
    c.setMatriceGaranziaNumero(2, 1);
    c.setMatriceGaranzia(2, 4);
    c.setMatriceEstratti(2, 5);
    c.setMatriceTipoGiocata(2, 10);
    r = RiepilogoCruciverba::da(c);
    EXPECT_EQ(QStringList({r.or1, r.or2, r.ve1, r.ve2, r.di1, r.di2}),
              QStringList({"16 Sistemi in ORIZZONTALE di 12 numeri.", "INTEGRALI in DODICINE",
                           "12 Sistemi in VERTICALE di 16 numeri.",
                           "Garanzia 1 QUATERNA con 5 esatti in DECINE", "", ""}));
    // A count above 1 needs the plural, TERNI rather than TERNO.
    c.setMatriceGaranziaNumero(2, 2);
    c.setMatriceGaranzia(2, 3);
    EXPECT_EQ(RiepilogoCruciverba::testoSviluppo(c, 2),
              QStringLiteral("Garanzia 2 TERNI con 5 esatti in DECINE"));

    // A figure has only row systems. The matrix settings of directions 1 and 2 are still in c, yet
    // or2 and the other texts must be empty, and the fixed number can be entered although Fissa is
    // 0.
    c.setFigura(2);
    r = RiepilogoCruciverba::da(c);
    EXPECT_EQ(r.or1, QStringLiteral(
                         "11 SISTEMI INTEGRALI\r\n\r\nSono validi soltanto i sistemi orizzontali, ogni riga "
                         "della figura compone un sistema INTEGRALE."));
    EXPECT_TRUE(r.or2.isEmpty() && r.ve1.isEmpty() && r.di1.isEmpty());
    EXPECT_TRUE(r.inserisciFissa);
}
