/*
 * Checks how clsBancoTipo2 turns the matrix library into catalogue rows and what it tells the user
 * when no row results. The constructor does all the work: it reads the index under gMatriciPath,
 * pairs matrices with the counts of fixed numbers they can take, and sorts the result. The tests
 * therefore set the globals and write the index first, construct the catalogue, and only then read
 * its rows and the prompter's messages.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <QTemporaryDir>

namespace {

class CatalogoAutomatico : public testing::Test
{
protected:
    CatalogoAutomatico()
    {
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = cartella.path() + QLatin1Char('/');
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
};

struct RigaAttesa
{
    int32_t id;
    int tipo, tipoGiocata, estratti, garanzia, vincite, numeri, condizionati, fisse;
    int32_t colonne;
    // In the expected rows genere follows from three figures. It is Integrale when play, drawn
    // numbers and guarantee are equal (10, 10, 10), Ortogonale when drawn and guarantee are equal
    // but below the play (10, 9, 9), and Ridotto when the guarantee is below the drawn numbers
    // (10, 10, 9).
    const char *condizione, *file, *descrizione1, *descrizione2, *descrizione3, *genere;
};

} // namespace

TEST_F(CatalogoAutomatico, RowsFollowNumbersThenFixedNumbersThenTheLibrarysOrder)
{
    // The records are out of order on purpose. ID 5 is in both libraries with 12 numbers and none
    // fixed, so those two rows tie and the user's matrix must come before the distributed one.
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {
                          recordProva(5, 10, 10, 9, 1, 12, 0, {}, 30),
                          recordProva(20, 8, 7, 7, 2, 9, 0, {}, 12),
                          recordProva(8, 8, 8, 7, 1, 12, 0, {}, 20),
                      });
    // The spaces around " DA 2 A 3 " must not reach Condizione, which gives "DA 2 A 3". A
    // condition of "1" also tests the singular punto in the description.
    scriviIndiceProva(cartella.path(), MatriceDistribuita,
                      {
                          recordProva(5, 10, 10, 9, 2, 12, 0, {}, 40),
                          recordProva(9, 12, 10, 9, 1, 16, 4, " DA 2 A 3 ", 50),
                          recordProva(10, 11, 9, 9, 1, 13, 3, "1", 60),
                          recordProva(12, 10, 10, 10, 1, 10, 0, {}, 1),
                          recordProva(21, 9, 9, 8, 3, 12, 0, {}, 7),
                      });
    // Fixed numbers are added to the play, the drawn numbers, the guarantee and the numbers, while
    // the columns stay the same. Matrix 20 is stored as 8, 7, 7 and 9 with 12 columns; 2 fixed
    // numbers make it 10, 9, 9 and 11, and 3 make it 11, 10, 10 and 12.
    const RigaAttesa attese[] = {
        {12, 2, 10, 10, 10, 1, 10, 0, 0, 1, "", "NQP12.MAT", "10 Numeri in Decine",
         "garanzia 1 Dieci con 10 esatti", "Integrale ", "Integrale"},
        // A matrix of 9 stored numbers stands once for each count of fixed numbers it takes.
        {20, 1, 10, 9, 9, 2, 11, 0, 2, 12, "", "NUT20.MAT", "11 Numeri in Decine",
         "garanzia 2 Nove con 9 esatti", "Ortogonale 2 Fisse", "Ortogonale"},
        {5, 1, 10, 10, 9, 1, 12, 0, 0, 30, "", "NUT5.MAT", "12 Numeri in Decine",
         "garanzia 1 Nove con 10 esatti", "Ridotto ", "Ridotto"},
        {5, 2, 10, 10, 9, 2, 12, 0, 0, 40, "", "NQP5.MAT", "12 Numeri in Decine",
         "garanzia 2 Nove con 10 esatti", "Ridotto ", "Ridotto"},
        {20, 1, 11, 10, 10, 2, 12, 0, 3, 12, "", "NUT20.MAT", "12 Numeri in Undicine",
         "garanzia 2 Dieci con 10 esatti", "Ortogonale 3 Fisse", "Ortogonale"},
        {10, 2, 11, 9, 9, 1, 13, 3, 0, 60, "1", "NQP10.MAT", "13 Numeri in Undicine",
         "garanzia 1 Nove con 9 esatti", "Ortogonale  1 punto su 3 numeri", "Ortogonale"},
        {21, 2, 10, 10, 9, 3, 13, 0, 1, 7, "", "NQP21.MAT", "13 Numeri in Decine",
         "garanzia 3 Nove con 10 esatti", "Ridotto 1 Fissa", "Ridotto"},
        {10, 2, 12, 10, 10, 1, 14, 3, 1, 60, "1", "NQP10.MAT", "14 Numeri in Dodicine",
         "garanzia 1 Dieci con 10 esatti", "Ortogonale 1 Fissa 1 punto su 3 numeri", "Ortogonale"},
        {8, 1, 10, 10, 9, 1, 14, 0, 2, 20, "", "NUT8.MAT", "14 Numeri in Decine",
         "garanzia 1 Nove con 10 esatti", "Ridotto 2 Fisse", "Ridotto"},
        {9, 2, 12, 10, 9, 1, 16, 4, 0, 50, "DA 2 A 3", "NQP9.MAT", "16 Numeri in Dodicine",
         "garanzia 1 Nove con 10 esatti", "Ridotto  DA 2 A 3 punti su 4 numeri", "Ridotto"},
    };

    const clsBancoTipo2 catalogo;
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    // Stops the test on a wrong count, because the loop indexes attese by the catalogue's own
    // number of rows and could run past its end.
    ASSERT_EQ(catalogo.Righe(), int32_t(std::size(attese)));
    for (int32_t r = 1; r <= catalogo.Righe(); ++r) {
        const RigaAttesa &a = attese[r - 1];
        SCOPED_TRACE(r);
        EXPECT_EQ(catalogo.ID(r), a.id);
        EXPECT_EQ(catalogo.Tipo(r), a.tipo);
        EXPECT_EQ(catalogo.TipoGiocata(r), a.tipoGiocata);
        EXPECT_EQ(catalogo.Estratti(r), a.estratti);
        EXPECT_EQ(catalogo.Garanzia(r), a.garanzia);
        EXPECT_EQ(catalogo.GaranziaNumero(r), a.vincite);
        EXPECT_EQ(catalogo.Numeri(r), a.numeri);
        EXPECT_EQ(catalogo.NumeriCondizionati(r), a.condizionati);
        EXPECT_EQ(catalogo.Fisse(r), a.fisse);
        EXPECT_EQ(catalogo.Colonne(r), a.colonne);
        EXPECT_EQ(catalogo.Condizione(r), a.condizione);
        EXPECT_EQ(catalogo.FileMatrice(r), gMatriciPath + a.file);
        EXPECT_EQ(catalogo.MatriciDescrizione1(r), a.descrizione1);
        EXPECT_EQ(catalogo.MatriciDescrizione2(r), a.descrizione2);
        EXPECT_EQ(catalogo.MatriciDescrizione3(r), a.descrizione3);
        EXPECT_EQ(catalogo.MatriciDescrizioneTipo(r), a.genere);
    }
    // Rows count from 1, so 0 and one past the last are the nearest invalid ones; they read as
    // zero or an empty string.
    for (int32_t fuori : {0, catalogo.Righe() + 1}) {
        EXPECT_EQ(catalogo.ID(fuori), 0);
        EXPECT_EQ(catalogo.Colonne(fuori), 0);
        EXPECT_EQ(catalogo.Condizione(fuori), QString());
    }
}

TEST_F(CatalogoAutomatico, ALibraryThatGivesNoRowIsToldAndLeavesTheCatalogueEmpty)
{
    struct Caso
    {
        const char *nome;
        bool conIndice;
        const char *testo, *titolo;
        int icona;
    };
    // A library without an index is only worth a notice, while an index from which no row can be
    // made is a critical error. The matrix used has columns of 5 and would need 5 fixed numbers to
    // reach 10, the smallest play in the rows above.
    const Caso casi[] = {
        {"no index at all", false, "Nessuna matrice disponibile!", "ATTENZIONE!", Prompter::Informazione},
        {"a matrix no request selects", true, "Impossibile caricare le matrici", "ERRORE!",
         Prompter::Critico},
    };
    for (const Caso &c : casi) {
        // Each case has a folder of its own, so an index written for one cannot be found by the
        // other.
        QTemporaryDir libreria;
        gMatriciPath = libreria.path() + QLatin1Char('/');
        if (c.conIndice)
            scriviIndiceProva(libreria.path(), MatriceDistribuita, {recordProva(3, 5, 5, 5, 1, 8)});
        // Clears the messages of the case before, so that the count of 1 below belongs to this
        // catalogue alone.
        p.prompter.azzera();
        const clsBancoTipo2 catalogo;
        EXPECT_EQ(catalogo.Righe(), 0) << c.nome;
        ASSERT_EQ(p.prompter.domande().size(), 1) << c.nome;
        EXPECT_EQ(p.prompter.domande()[0].testo, c.testo);
        EXPECT_EQ(p.prompter.domande()[0].titolo, c.titolo);
        EXPECT_EQ(p.prompter.domande()[0].icona, c.icona);
    }
}
