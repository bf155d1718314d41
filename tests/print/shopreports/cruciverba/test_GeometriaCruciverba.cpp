/*
 * Checks the arithmetic that sizes and places the crossword's parts on reports and coupons,
 * without drawing a page. One test compares computed lengths in twips with a table of expected
 * ones; the others check the rows of the figures, the marks on the grid's diagonals and the search
 * for the largest font size that fits. The functions take their inputs as arguments or callbacks,
 * so lambdas stand in for the stored cells and the font metrics. Some lambdas also note or count
 * their calls, which shows what was read or measured.
 */
#include "print/shopreports/GeometriaCruciverba.h"

#include "core/Tabelle.h"

#include <gtest/gtest.h>
#include <numeric>

TEST(GeometriaCruciverba, SizesAndRowStartsOfTheLayouts)
{
    struct Caso
    {
        const char *nome;
        double ottenuto, atteso;
    };
    const double cx = 5000;
    // The boxes of the longest row share 7500 twips with gaps of 50: 13 boxes leave 7500 - 12 * 50
    // = 6900, so 6900 / 13 = 530.769; 14 boxes leave 6850, so 489.286.
    const float euro = LatoCasellaProspetto(10000, 13, 14000, 11);
    const float abaco = LatoCasellaProspetto(10000, 14, 14000, 12);
    // The coupon's side is the smaller of what height and width allow. Ten cells in a height of
    // 16838 / 2 - 2600 = 5819 get 581.9. Twenty cells could have 290.95 by height, but the
    // narrower page allows 4000 / 20 = 200.
    const SpazioCedola grigliaAlta = SpazioCedolaCruciverba(9000, 16838, 2000, 300, 10);
    const SpazioCedola grigliaLarga = SpazioCedolaCruciverba(6000, 16838, 2000, 300, 20);
    const SpazioCedola figuraAlta = SpazioCedolaFigura(9000, 16838, 2000, 300, 13);
    const SpazioCedola figuraLarga = SpazioCedolaFigura(6000, 16838, 2000, 300, 14);
    // An offset is the distance from the centre cx back to the row's left edge. The abacus values
    // equal half of boxes * side + (boxes + 1) * longest row: (14 * 489.286 + 15 * 14) / 2 = 3530.
    // With no room the side comes out negative, 500 / 11 - 50 = -4.55, and is returned as it is.
    const Caso casi[] = {
        {"report cell, no pictures, 10 wide", LatoCellaProspetto(10000, 10, 0), 920},
        {"report cell, pictures, 10 wide", LatoCellaProspetto(10000, 10, 2), 800},
        {"report cell, 20 wide", LatoCellaProspetto(10000, 20, 0), 460},
        {"report cell, rectangular 12 x 15", LatoCellaProspetto(10000, 15, 0), 9200.0 / 15},
        {"euro box", euro, 530.769},
        // A page too low for the figure's rows at that size: the rows fill the page's body.
        {"euro box on a low page", LatoCasellaProspetto(10000, 13, 5500, 11), 5500.0 / 11 - 50},
        {"euro box on a page with no room", LatoCasellaProspetto(10000, 13, 500, 11), 500.0 / 11 - 50},
        {"large abacus box", abaco, 489.286},
        {"euro row 1 offset", cx - InizioRigaFigura(2, 1, 12, 13, cx, euro), 2919.23},
        {"euro row 5 offset", cx - InizioRigaFigura(2, 5, 13, 13, cx, euro), 8.5 * euro},
        {"euro row 11 offset", cx - InizioRigaFigura(2, 11, 12, 13, cx, euro), 5.5 * euro},
        {"euro figure height", AltoRigaFigura(0, 12, euro), 6388.46},
        {"abacus 14-box row offset", cx - InizioRigaFigura(3, 5, 14, 14, cx, abaco), 3530},
        {"abacus 10-box row offset", cx - InizioRigaFigura(3, 1, 10, 14, cx, abaco), 2523.43},
        {"small abacus 13-box row offset", cx - InizioRigaFigura(4, 4, 13, 13, cx, 400),
         (13.0 * 14 + 400 * 13) / 2},
        {"abacus 14-box row length", 14 * double(abaco) + 13 * 50, 7500},
        {"grid coupon room", grigliaAlta.altezza, 16838.0 / 2 - 2000 - 600},
        {"grid coupon cell from the room", grigliaAlta.lato, (16838.0 / 2 - 2600) / 10},
        {"grid coupon cell from the width", grigliaLarga.lato, 4000.0 / 20},
        {"figure coupon room", figuraAlta.altezza, 16838.0 / 2 - 2000 - 1800},
        {"figure coupon box from the room", figuraAlta.lato, (16838.0 / 2 - 3800 - 600) / 13},
        {"figure coupon box from the width", figuraLarga.lato, (3400.0 - 650) / 14},
        {"row 3 top", AltoRigaFigura(1000, 3, 400), 1900},
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(c.ottenuto, c.atteso, 0.05) << c.nome;
}

TEST(GeometriaCruciverba, FigureArrayTakesTheCellsRowByRow)
{
    const int attese[][2] = {{2, 11}, {3, 10}, {4, 8}};
    for (const auto &[figura, righe] : attese) {
        int letta = 0;
        const TabellaFigura t = RigheFigura(figura, [&letta](int cella) {
            letta = cella;
            return cella * 10;
        });
        // The table of row lengths counts rows from 1, hence r + 1 below. A wrong number of rows
        // stops the test here, before lengths are looked up for rows the figure does not have.
        ASSERT_EQ(int(t.size()), righe) << figura;
        int cella = 0;
        for (size_t r = 0; r < t.size(); ++r) {
            EXPECT_EQ(int(t[r].size()), gFiguraNumeriRiga[size_t(figura)][r + 1]);
            // Cells are numbered from 1 and run on from one row into the next, so the values go
            // 10, 20, 30 with no restart at a new row.
            for (const int32_t n : t[r])
                EXPECT_EQ(n, ++cella * 10);
        }
        EXPECT_EQ(letta, gFiguraCaselle[size_t(figura)]) << "only the figure's boxes are read";
    }
    // Figure numbers outside 2 to 4 give an empty array, not an error.
    for (const int senza : {-1, 0, 1, 5, 9})
        EXPECT_TRUE(RigheFigura(senza, [](int) { return 1; }).empty()) << senza;
}

TEST(GeometriaCruciverba, DiagonalMarks)
{
    struct Caso
    {
        int orizzontale, verticale;
        bool diagonali, fissa;
        int riga, colonna;
        bool grassetto, sfondo;
    };
    // In a square grid a diagonal cell has row = column or row + column = size + 1, as 5,1 in 5 x
    // 5. The 10 x 12 cases stay unmarked even at 1,1. With only fissa set, 2,2 is bold without a
    // background.
    const Caso casi[] = {
        {5, 5, true, false, 1, 1, true, true},      {5, 5, true, false, 3, 3, true, true},
        {5, 5, true, false, 5, 1, true, true},      {5, 5, true, false, 1, 5, true, true},
        {5, 5, true, false, 2, 3, false, false},    {5, 5, false, true, 2, 2, true, false},
        {5, 5, false, true, 5, 1, false, false},    {5, 5, true, true, 4, 4, true, true},
        {5, 5, false, false, 1, 1, false, false},   {10, 12, true, true, 1, 1, false, false},
        {10, 12, true, false, 10, 3, false, false}, {11, 11, true, false, 6, 6, true, true},
        {11, 11, true, false, 7, 6, false, false},
    };
    for (const Caso &c : casi) {
        const SegnoCella s =
            SegnoCellaGriglia(c.orizzontale, c.verticale, c.diagonali, c.fissa, c.riga, c.colonna);
        EXPECT_EQ(s.grassetto, c.grassetto)
            << c.orizzontale << 'x' << c.verticale << ' ' << c.riga << ',' << c.colonna;
        EXPECT_EQ(s.sfondo, c.sfondo)
            << c.orizzontale << 'x' << c.verticale << ' ' << c.riga << ',' << c.colonna;
    }
}

// "999" is 30 twips wide per point in these metrics.
TEST(GeometriaCruciverba, ProbeTakesTheLargestSizeStrictlyNarrower)
{
    const auto larghezza = [](int d) { return 30.0 * d; };
    // The width must stay below the room: at 300.0 size 10 is exactly 300 wide, so 9 is the
    // answer, while 300.01 allows 10. 0 means that not even size 1 fits, and 99 is the upper limit
    // however large the room.
    const std::pair<double, int> casi[] = {
        {300.0, 9}, {300.01, 10}, {299.99, 9},  {30.0, 0}, {30.01, 1},
        {0, 0},     {-50, 0},     {2970.0, 98}, {1e6, 99},
    };
    for (const auto &[spazio, atteso] : casi)
        EXPECT_EQ(DimensioneCheEntra(spazio, larghezza), atteso) << spazio;
}

TEST(GeometriaCruciverba, ProbeAnswerIsKeptPerFontAndRoom)
{
    MemoriaDimensioni memoria;
    int misure = 0;
    const auto larghezza = [&misure](int d) {
        ++misure;
        return 30.0 * d;
    };
    EXPECT_EQ(memoria.dimensione(QStringLiteral("Sans|r"), 300.5, larghezza), 10);
    const int prima = misure;
    EXPECT_EQ(memoria.dimensione(QStringLiteral("Sans|r"), 300.5, larghezza), 10);
    EXPECT_EQ(misure, prima);
    EXPECT_EQ(memoria.dimensione(QStringLiteral("Sans|r"), 600.5, larghezza), 20);
    EXPECT_GT(misure, prima);
    const int seconda = misure;
    // Same room as the call before but another font name, so an answer kept by room alone would
    // wrongly give 20. The measuring function is no part of the key: the name has to identify the
    // font fully.
    const auto piuLarga = [&misure](int d) {
        ++misure;
        return 60.0 * d;
    };
    EXPECT_EQ(memoria.dimensione(QStringLiteral("Serif|r"), 600.5, piuLarga), 10);
    EXPECT_GT(misure, seconda);
}
