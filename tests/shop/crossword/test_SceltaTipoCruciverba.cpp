/*
 * Tests the choice of a grid's layout against a small matrix library written to a temporary
 * folder. Init reads the index, voci lists what a direction can use for a given count of numbers,
 * colonne gives the column count of one choice, and applica writes the choices into a
 * clsCruciverba, which annulla clears again. The folder path is a global, so it must point to the
 * library before Init is called.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "shop/crossword/SceltaTipoCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A library with: 12 numbers in tens guaranteeing one 9 (id 1, 5 columns); 11 stored numbers
// with one fixed (12 in all; id 2, 3 columns); 15 numbers (id 3, 40 columns); a conditioned one
// for 10 numbers (id 4).
class SceltaTipo : public testing::Test
{
protected:
    SceltaTipo()
    {
        gMatriciMinimoNonFissi = 3;
        // Set in the constructor so that it is in place before a test calls Init; the path has to
        // end with a slash.
        gMatriciPath = libreria.path() + QLatin1Char('/');
        // Record 2 is stored without its fixed number: 11 numbers, 9 to a column, guarantee 8.
        // Offered with the fixed one, each count grows by one, to 12 numbers, tens and a guarantee
        // of 9, which gives the same text as record 1.
        scriviIndiceProva(
            libreria.path(), MatriceDistribuita,
            {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 5), recordProva(2, 9, 9, 8, 1, 11, 0, {}, 3),
             recordProva(3, 10, 10, 8, 2, 15, 0, {}, 40), recordProva(4, 10, 10, 9, 1, 10, 2, "1", 2)});
    }

    static QStringList testi(const std::vector<SceltaTipoCruciverba::Voce> &voci)
    {
        QStringList t;
        for (const auto &v : voci)
            t << v.testo;
        return t;
    }

    QTemporaryDir libreria;
};

} // namespace

TEST_F(SceltaTipo, ListsOfferIntegralUpToFourteenAndMatricesWithoutConditions)
{
    SceltaTipoCruciverba scelta;
    ASSERT_TRUE(scelta.Init());
    // Record 4 also has 10 numbers, but it carries a condition and is left out.
    EXPECT_EQ(testi(scelta.voci(1, 10, 0)), QStringList{"INTEGRALI"});
    const auto dodici = scelta.voci(2, 12, 0);
    EXPECT_EQ(testi(dodici), QStringList({"INTEGRALI", "Garanzia 1 NOVE con 10 numeri esatti in DECINE"}));
    // The value -1 stands for the integral choice, counted in single columns: 12 numbers taken 10
    // at a time give 66.
    EXPECT_EQ(SceltaTipoCruciverba::testoColonne(scelta.colonne(2, 12, -1)), QStringLiteral("da 66 colonne"));
    EXPECT_EQ(SceltaTipoCruciverba::testoColonne(scelta.colonne(2, 12, dodici[1].dato)),
              QStringLiteral("da 5 colonne"));
    EXPECT_EQ(SceltaTipoCruciverba::testoColonne(scelta.colonne(1, 10, -1)), QStringLiteral("da 1 colonna"));
    // With the fixed number the counts include it, and no integral choice is offered.
    EXPECT_EQ(testi(scelta.voci(1, 12, 1)), QStringList{"Garanzia 1 NOVE con 10 numeri esatti in DECINE"});
    // Fifteen numbers are past the integral limit of 14, so only the matrix is offered; sixteen
    // have neither.
    EXPECT_EQ(testi(scelta.voci(3, 15, 0)), QStringList{"Garanzia 2 OTTO con 10 numeri esatti in DECINE"});
    EXPECT_TRUE(scelta.voci(1, 16, 0).empty());
}

TEST_F(SceltaTipo, OkWritesEachDirectionAndAnnullaLeavesNoLayout)
{
    SceltaTipoCruciverba scelta;
    ASSERT_TRUE(scelta.Init());
    clsCruciverba c;
    const auto colonne = scelta.voci(2, 12, 0);
    scelta.voci(1, 13, 0);
    // Slot 0 is unused, so that the direction is the index: rows integral, columns by the matrix,
    // diagonals integral. As 13 by 12 is not square, the diagonals are dropped and direction 3
    // keeps id 0 despite its -1.
    scelta.applica(c, 13, 12, SceltaTipoCruciverba::Diagonali, {0, -1, colonne[1].dato, -1});
    EXPECT_EQ(c.Figura(), 1);
    EXPECT_EQ(c.NumeriOrizzontale(), 13);
    EXPECT_EQ(c.NumeriVerticale(), 12);
    EXPECT_EQ(c.Diagonali(), 0);
    EXPECT_EQ(c.Fissa(), 0);
    EXPECT_EQ(c.MatriceID(1), -1);
    EXPECT_EQ(c.MatriceColonne(1), 1);
    EXPECT_EQ(c.MatriceNumeri(1), 13);
    EXPECT_EQ(c.MatriceTipoGiocata(1), 13);
    EXPECT_EQ(c.MatriceID(2), 1);
    EXPECT_EQ(c.MatriceTipo(2), MatriceDistribuita);
    EXPECT_EQ(c.MatriceColonne(2), 5);
    EXPECT_EQ(c.MatriceNumeri(2), 12);
    EXPECT_EQ(c.MatriceGaranzia(2), 9);
    EXPECT_EQ(c.MatriceID(3), 0);

    scelta.applica(c, 12, 12, SceltaTipoCruciverba::Fisse, {0, -1, -1, -1});
    EXPECT_EQ(c.Fissa(), 1);
    EXPECT_EQ(SceltaTipoCruciverba::opzioneIniziale(c), SceltaTipoCruciverba::Fisse);
    SceltaTipoCruciverba::annulla(c);
    EXPECT_EQ(c.Figura(), 0);
    EXPECT_EQ(c.NumeriOrizzontale(), 0);
}

TEST_F(SceltaTipo, AnEmptyLibraryCannotInit)
{
    // Points to a folder that was never made, so there is no index to read. The next test's
    // fixture sets the path again.
    gMatriciPath = libreria.filePath(QStringLiteral("vuota/"));
    SceltaTipoCruciverba scelta;
    EXPECT_FALSE(scelta.Init());
}
