/*
 * Exercises the crossword document through its public setters and readers, from the values it
 * starts with to the price, the counts and the matrix file names it works out. The fixture fixes
 * the global paths and the column price first, because the expected paths and costs are built on
 * them. Two helpers bring a document to a known state: one lays out a grid with plain integral
 * lines, the other moves values away from their defaults so that a reset shows. Most tests then
 * walk a table of cases, with a fresh document for each case or one document carried through
 * ordered steps.
 */
#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "shop/crossword/clsCruciverba.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Cruciverba : public testing::Test
{
protected:
    // The price of 0.5 is a power of two, so the cost products are exact in float and can be
    // compared with EXPECT_EQ. The two paths are the ones the tests expect back, in
    // PercorsoSistema and in the matrix file names.
    Cruciverba()
    {
        gPathDefault = QStringLiteral("/sistemi/");
        gCostoColonnaTipo = 2;
        gCostoColonna = 0.5f;
        gMatriciPath = QStringLiteral("/matrici/");
    }
    // The price globals outlive the test, so they go back to 1 and 1 for whatever runs next in the
    // same process.
    ~Cruciverba() override
    {
        gCostoColonnaTipo = 1;
        gCostoColonna = 1;
    }
};

// A grid developed integrally in every direction: one column of the line's numbers each.
void grigliaIntegrale(clsCruciverba &c, int orizzontale, int verticale)
{
    // The kind comes first: changing it clears the layout, so sizes and matrices set before it
    // would be lost.
    c.setFigura(1);
    c.setNumeriOrizzontale(orizzontale);
    c.setNumeriVerticale(verticale);
    // Indexed by matrix number, so entry 0 is a filler. Matrix 1 serves the rows, 2 the columns
    // and 3 the diagonals, which are as long as a row. For 10 by 12 the three lengths are 10, 12
    // and 10.
    const int lati[] = {0, orizzontale, verticale, orizzontale};
    for (int k = 1; k <= 3; ++k) {
        // ID -1 marks a line developed integrally, unlike a positive ID such as 35, which names a
        // stored matrix.
        c.setMatriceID(k, -1);
        c.setMatriceColonne(k, 1);
        c.setMatriceTipoGiocata(k, uint8_t(lati[k]));
        c.setMatriceNumeri(k, uint8_t(lati[k]));
    }
}

// Every value of the document away from its default.
void cambiaTutto(clsCruciverba &c)
{
    c.setNomeSistema(QStringLiteral("Cru4"));
    c.setPercorsoSistema(QStringLiteral("/altrove"));
    // This must precede the diagonals, the fixed number, the cells and the shares: its change of
    // kind from 0 to 1 clears all of them.
    grigliaIntegrale(c, 10, 10);
    c.setDiagonali(1);
    c.setFissa(1);
    c.setNumeri(3, 4, 17);
    c.setQuote(3);
    c.setCostoQuota(1.5f);
    c.setPronostico(5, 0);
    c.setPicchetto(7);
    // Of the three associations this one alone is set, since setting another would put it back to
    // 0.
    c.setUmore(4);
    c.setUmoreImmagine(9);
    c.setMercanteImmagine(9);
    // 0 and 8 are accepted values at the two ends; the association test shows 9 and -1 being
    // refused.
    c.setZodiacoImmagineLeft(0);
    c.setZodiacoImmagineRight(8);
    c.setGiocataImporto(1);
    c.setGiocataVolte(3);
    c.setNumerone(12);
}

} // namespace

TEST_F(Cruciverba, ANewDocumentHoldsTheNewSystemValuesAndATemporaryFileOfItsOwn)
{
    // Declared outside the block so that the name outlives the document and the file's removal can
    // be checked after the destructor has run.
    QString file;
    {
        const clsCruciverba c;
        file = c.TempFile();
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(cartellaDati()).absolutePath());
        EXPECT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(c.Figura(), 0);
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(c.Pronostico(i), 1);
        EXPECT_EQ(c.Picchetto(), 1);
        EXPECT_EQ(c.ZodiacoImmagineLeft(), 5);
        EXPECT_EQ(c.ZodiacoImmagineRight(), 6);
        EXPECT_EQ(c.UmoreImmagine(), 1);
        EXPECT_EQ(c.MercanteImmagine(), 1);
        EXPECT_EQ(c.Associazione(), 0);
        EXPECT_EQ(c.NumeriInFigura(), 0);
        EXPECT_EQ(c.MaxNumeriRigaColonna(), 0);
        EXPECT_EQ(c.GiocataImporto(), 2);
        EXPECT_EQ(c.Quote(), 0);
        EXPECT_EQ(c.NomeSistema(), "");
        // The starting folder is the fixture's gPathDefault, not an empty path.
        EXPECT_EQ(c.PercorsoSistema(), "/sistemi/");
    }
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(Cruciverba, IndicesOutsideTheirTablesReadZeroAndTakeNothing)
{
    clsCruciverba c;
    c.setPicchetto(7);
    EXPECT_EQ(c.Picchetto(), 7);
    // Predictions run from 1 to 20, so these are the two nearest misses and a negative index.
    for (int i : {0, 21, -1}) {
        c.setPronostico(i, 0);
        EXPECT_EQ(c.Pronostico(i), 0) << i;
    }
    // One miss on each side of the 124 by 20 table, with the other index kept valid. The 9 written
    // must not be read back.
    for (auto [r, k] : {std::pair{0, 1}, {125, 1}, {1, 0}, {1, 21}}) {
        c.setNumeri(r, k, 9);
        EXPECT_EQ(c.Numeri(r, k), 0) << r << "," << k;
    }
    // The far corner is still inside, which pins the upper limits as inclusive.
    c.setNumeri(124, 20, 9);
    EXPECT_EQ(c.Numeri(124, 20), 9);
    // There are three matrices, numbered from 1, so 0 and 4 are the nearest indices outside.
    for (int k : {0, 4}) {
        c.setMatriceID(k, 9);
        c.setMatriceColonne(k, 9);
        c.setMatriceTipoGiocata(k, 9);
        EXPECT_EQ(c.MatriceID(k), 0) << k;
        EXPECT_EQ(c.MatriceColonne(k), 0) << k;
        EXPECT_EQ(c.MatriceTipoGiocata(k), 0) << k;
    }
}

TEST_F(Cruciverba, EachResetClearsWhatItOwnsAndKeepsTheRest)
{
    // The three flags say which group of values the action is expected to clear: the layout, the
    // play data, or the name and folder. A false flag means that the values of cambiaTutto must
    // still be there.
    struct Caso
    {
        const char *nome;
        std::function<void(clsCruciverba &)> azione;
        int32_t figura;
        bool layout, dati, nome_;
    };
    // The resets widen down the table. Choosing the same kind again clears nothing, another kind
    // clears the layout, AzzeraFigura does so while keeping kind 1, AzzeraDati adds the play data
    // and returns the kind to 0, and AzzeraSistema adds the name and folder.
    const Caso casi[] = {
        {"the same kind again", [](clsCruciverba &c) { c.setFigura(1); }, 1, false, false, false},
        {"another kind", [](clsCruciverba &c) { c.setFigura(2); }, 2, true, false, false},
        {"AzzeraFigura", [](clsCruciverba &c) { c.AzzeraFigura(); }, 1, true, false, false},
        {"AzzeraDati", [](clsCruciverba &c) { c.AzzeraDati(); }, 0, true, true, false},
        {"AzzeraSistema", [](clsCruciverba &c) { c.AzzeraSistema(); }, 0, true, true, true},
    };
    for (const Caso &caso : casi) {
        clsCruciverba c;
        const QString file = c.TempFile();
        cambiaTutto(c);
        caso.azione(c);
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(c.NumeriOrizzontale(), caso.layout ? 0 : 10);
        EXPECT_EQ(c.Diagonali(), caso.layout ? 0 : 1);
        EXPECT_EQ(c.Fissa(), caso.layout ? 0 : 1);
        EXPECT_EQ(c.Numeri(3, 4), caso.layout ? 0 : 17);
        EXPECT_EQ(c.MatriceID(2), caso.layout ? 0 : -1);
        EXPECT_EQ(c.MatriceTipoGiocata(3), caso.layout ? 0 : 10);
        EXPECT_EQ(c.Quote(), caso.layout ? 0 : 3);
        EXPECT_EQ(c.CostoQuota(), caso.layout ? 0.0f : 1.5f);
        EXPECT_EQ(c.Figura(), caso.figura);
        // Cleared does not always mean zero: predictions, the peg and two of the images go back to
        // 1, the zodiac images to 5 and 6, and the amount to 2.
        EXPECT_EQ(c.Pronostico(5), caso.dati ? 1 : 0);
        EXPECT_EQ(c.Picchetto(), caso.dati ? 1 : 7);
        EXPECT_EQ(c.Umore(), caso.dati ? 0 : 4);
        EXPECT_EQ(c.UmoreImmagine(), caso.dati ? 1 : 9);
        EXPECT_EQ(c.MercanteImmagine(), caso.dati ? 1 : 9);
        EXPECT_EQ(c.ZodiacoImmagineLeft(), caso.dati ? 5 : 0);
        EXPECT_EQ(c.ZodiacoImmagineRight(), caso.dati ? 6 : 8);
        EXPECT_EQ(c.GiocataImporto(), caso.dati ? 2 : 1);
        EXPECT_EQ(c.GiocataVolte(), caso.dati ? 0 : 3);
        EXPECT_EQ(c.Numerone(), caso.dati ? 0 : 12);
        EXPECT_EQ(c.NomeSistema(), caso.nome_ ? "" : "Cru4");
        EXPECT_EQ(c.PercorsoSistema(), caso.nome_ ? "/sistemi/" : "/altrove");
        // No reset may change the temporary file, whose name belongs to the document for its whole
        // life.
        EXPECT_EQ(c.TempFile(), file);
    }
}

TEST_F(Cruciverba, OneAssociationAtATimeThroughTheCheckedSetters)
{
    // A step holds an action and the whole state expected after it. The steps act on one document,
    // so a row also depends on those above it and cannot be moved alone.
    struct Passo
    {
        std::function<void(clsCruciverba &)> azione;
        int32_t zodiaco, left, right, umore, mercante, associazione;
    };
    // Umore 4 gives association 2; zodiac 3 then clears it and gives 1. Zodiac 13 and images 9 and
    // -1 are refused, leaving the state as it was. Merchant 12 clears the zodiac but keeps images
    // 0 and 8. Zodiac 0 leaves no association. Umore -2 is stored yet counts as association 0, and
    // merchant 5 still clears it.
    const std::vector<Passo> passi = {
        {[](clsCruciverba &c) { c.setUmore(4); }, 0, 5, 6, 4, 0, 2},
        {[](clsCruciverba &c) { c.setZodiaco(3); }, 3, 5, 6, 0, 0, 1},
        {[](clsCruciverba &c) { c.setZodiaco(13); }, 3, 5, 6, 0, 0, 1},
        {[](clsCruciverba &c) { c.setZodiacoImmagineLeft(9); }, 3, 5, 6, 0, 0, 1},
        {[](clsCruciverba &c) { c.setZodiacoImmagineRight(-1); }, 3, 5, 6, 0, 0, 1},
        {[](clsCruciverba &c) { c.setZodiacoImmagineLeft(0); }, 3, 0, 6, 0, 0, 1},
        {[](clsCruciverba &c) { c.setZodiacoImmagineRight(8); }, 3, 0, 8, 0, 0, 1},
        {[](clsCruciverba &c) { c.setMercante(12); }, 0, 0, 8, 0, 12, 3},
        {[](clsCruciverba &c) { c.setZodiaco(2); }, 2, 0, 8, 0, 0, 1},
        {[](clsCruciverba &c) { c.setZodiaco(0); }, 0, 0, 8, 0, 0, 0},
        {[](clsCruciverba &c) { c.setUmore(-2); }, 0, 0, 8, -2, 0, 0},
        {[](clsCruciverba &c) { c.setMercante(5); }, 0, 0, 8, 0, 5, 3},
    };
    clsCruciverba c;
    for (std::size_t i = 0; i < passi.size(); ++i) {
        const Passo &p = passi[i];
        p.azione(c);
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Zodiaco(), p.zodiaco);
        EXPECT_EQ(c.ZodiacoImmagineLeft(), p.left);
        EXPECT_EQ(c.ZodiacoImmagineRight(), p.right);
        EXPECT_EQ(c.Umore(), p.umore);
        EXPECT_EQ(c.Mercante(), p.mercante);
        EXPECT_EQ(c.Associazione(), p.associazione);
    }
}

TEST_F(Cruciverba, TheCostCountsEverySubSystemsSingleColumns)
{
    struct Caso
    {
        const char *nome;
        std::function<void(clsCruciverba &)> prepara;
        float singole;
    };
    // The expected figure is the number of single 10-number columns. The plain 10 by 10 grid has
    // 10 rows and 10 columns at one each, so two diagonals make 22, while the fixed number adds
    // nothing to 20. The last three kinds drop the grid prepared before them and have a total of
    // their own.
    const Caso casi[] = {
        {"10 by 10 with diagonals", [](clsCruciverba &c) { c.setDiagonali(1); }, 22},
        {"10 by 10 with the fixed number", [](clsCruciverba &c) { c.setFissa(1); }, 20},
        {"10 by 12 asks no diagonals",
         [](clsCruciverba &c) {
             // The 12 rows of 10 numbers cost one column each. The 10 columns of 12 numbers cost
             // 66 each, the ways to take 10 out of 12. The total is 12 + 660 = 672, and the
             // diagonals add nothing because the grid is not square.
             grigliaIntegrale(c, 10, 12);
             c.setDiagonali(1);
         },
         12 + 10 * 66},
        {"a row matrix of 14 columns",
         [](clsCruciverba &c) {
             // The row matrix is used once per row: 10 rows by 14 columns make 140, then 10 for
             // the integral columns and 2 for the diagonals.
             c.setMatriceID(1, 35);
             c.setMatriceColonne(1, 14);
             c.setDiagonali(1);
         },
         140 + 10 + 2},
        {"diagonals through a matrix of 12-number columns",
         [](clsCruciverba &c) {
             // A 13-number line holds 286 single columns, and there are 13 rows and 13 columns.
             // Each of the two diagonals uses 3 columns of 12 numbers, worth 66 singles apiece:
             // 7436 + 396 = 7832.
             grigliaIntegrale(c, 13, 13);
             c.setDiagonali(1);
             c.setMatriceColonne(3, 3);
             c.setMatriceTipoGiocata(3, 12);
         },
         13 * 286 * 2 + 2 * 3 * 66},
        {"EURO", [](clsCruciverba &c) { c.setFigura(2); }, 841},
        {"PALLOTTOLIERE", [](clsCruciverba &c) { c.setFigura(3); }, 2730},
        {"PICCOLO PALLOTTOLIERE", [](clsCruciverba &c) { c.setFigura(4); }, 728},
    };
    for (const Caso &caso : casi) {
        for (int32_t importo : {1, 2}) {
            clsCruciverba c;
            grigliaIntegrale(c, 10, 10);
            caso.prepara(c);
            c.setGiocataImporto(importo);
            // With 22 singles at 0.5, amount 1 costs 11 and amount 2 costs 22.
            EXPECT_EQ(c.CostoSistema(), caso.singole * 0.5f * float(importo)) << caso.nome << " " << importo;
        }
    }
}

TEST_F(Cruciverba, DistinctNumbersAndTheLongestLineFollowTheLayout)
{
    clsCruciverba c;
    grigliaIntegrale(c, 12, 15);
    // Row 2 is left empty. The sums in the other rows still reach all the remainders of 20, so the
    // numbers 1 to 20 each appear at least once.
    for (int r = 1; r <= 15; ++r)
        for (int k = 1; k <= 12; ++k)
            c.setNumeri(r, k, r == 2 ? 0 : (r + k) % 20 + 1);
    c.setNumeri(16, 1, 99); // outside the grid
    // Neither the zeros of row 2 nor the 99 below the grid count as numbers.
    EXPECT_EQ(c.NumeriInFigura(), 20);
    // The longest line comes from the grid's sizes and not from its filled cells: with row 2 empty
    // a column holds 14 numbers, yet the answer is 15.
    EXPECT_EQ(c.MaxNumeriRigaColonna(), 15);
    for (int r = 1; r <= 15; ++r)
        for (int k = 1; k <= 12; ++k)
            c.setNumeri(r, k, k <= 3 ? k : 0);
    EXPECT_EQ(c.NumeriInFigura(), 3);

    // Indexed by kind; entries 0 and 1 are fillers, since kind 1 takes its length from the grid.
    const int32_t lineaPiuLunga[] = {0, 0, 13, 14, 13};
    for (int32_t figura = 2; figura <= 4; ++figura) {
        // The change of kind empties the cells, so the count below starts from nothing.
        c.setFigura(figura);
        EXPECT_EQ(c.MaxNumeriRigaColonna(), lineaPiuLunga[figura]);
        // These kinds keep their boxes in column 1. The 7 sits in the last box and counts; the 8
        // one box further and the 9 in column 2 do not, which leaves 1.
        c.setNumeri(gFiguraCaselle[std::size_t(figura)], 1, 7);
        c.setNumeri(gFiguraCaselle[std::size_t(figura)] + 1, 1, 8);
        c.setNumeri(1, 2, 9);
        EXPECT_EQ(c.NumeriInFigura(), 1) << figura;
    }
}

TEST_F(Cruciverba, TheMatrixFileIsNamedAsTheStoreNamesIt)
{
    clsCruciverba c;
    c.setMatriceID(2, 35);
    // Type 1 gives the NUT prefix of the user's matrices. The loop below shows that other values,
    // even an unexpected 7, fall back to NQP.
    c.setMatriceTipo(2, 1);
    EXPECT_EQ(c.FileMatrice(2), "/matrici/NUT35.MAT");
    for (uint8_t tipo : {0, 2, 7}) {
        c.setMatriceTipo(2, tipo);
        EXPECT_EQ(c.FileMatrice(2), "/matrici/NQP35.MAT");
    }
}
