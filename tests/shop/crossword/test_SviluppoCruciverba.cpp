/*
 * Develops crosswords into their temporary file and compares the bytes written. Each record is one
 * column of numbers in 4 bytes, and a grid writes its rows first, then its columns, then the two
 * diagonals. The fixture's integrale and matrice set how each direction of c is played, and
 * sviluppa runs the development on a table of cells. The matrix tests also write a matrix file
 * into a temporary library, which the global path must point to.
 */
#include "CelleProva.h"
#include "LibreriaProva.h"

#include "core/Casuale.h"
#include "core/Colonna.h"
#include "core/Globali.h"
#include "shop/crossword/SviluppoCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray recordDi(const std::vector<int> &numeri)
{
    // A column is a set of bits, so the order of the numbers is lost; it is stored as two 16-bit
    // words, the first word first, both little-endian.
    Colonna c = 0;
    for (const int n : numeri)
        c |= bitNumero(n);
    QByteArray b(4, '\0');
    qToLittleEndian(primaParola(c), b.data());
    qToLittleEndian(secondaParola(c), b.data() + 2);
    return b;
}

QByteArray record(std::initializer_list<int> numeri)
{
    return recordDi(numeri);
}

class Sviluppo : public testing::Test
{
protected:
    Sviluppo() { gMatriciPath = libreria.path() + QLatin1Char('/'); }

    void integrale(int direzione, int lunghezza)
    {
        c.setMatriceID(direzione, -1);
        c.setMatriceColonne(direzione, 1);
        c.setMatriceTipoGiocata(direzione, uint8_t(lunghezza));
    }

    // Direction d through shipped matrix 7, positions from 1 over the line less its fixed number.
    void matrice(int direzione, int tipoGiocata, const std::vector<RigaMatrice> &righe)
    {
        // The id and type set here must match the file written below, and the column count must be
        // the number of rows given, since the development reads the file through these settings.
        c.setMatriceID(direzione, 7);
        c.setMatriceTipo(direzione, MatriceDistribuita);
        c.setMatriceTipoGiocata(direzione, uint8_t(tipoGiocata));
        c.setMatriceColonne(direzione, int32_t(righe.size()));
        scriviMatriceProva(libreria.path(), MatriceDistribuita, 7, righe);
    }

    EsitoSviluppo sviluppa(const FormaCruciverba &forma, const TabellaCelle &celle)
    {
        return SviluppaCelle(c, forma, celle, percorso());
    }

    // The crossword's own temporary file, which the window develops it into.
    QString percorso() const { return c.TempFile(); }

    QTemporaryDir libreria;
    clsCruciverba c;
};

std::vector<int> riga(const TabellaCelle &celle, int r, int n)
{
    // Cells are indexed from 1 in both directions, so the unused first element is skipped.
    return {celle[std::size_t(r)].begin() + 1, celle[std::size_t(r)].begin() + 1 + n};
}

} // namespace

TEST_F(Sviluppo, IntegralGridWritesRowsColumnsThenBothDiagonals)
{
    const FormaCruciverba forma = formaGriglia(10, 10, true);
    const TabellaCelle celle = celleLatine(forma, 2);
    for (int d = 1; d <= 3; ++d)
        integrale(d, 10);
    const EsitoSviluppo esito = sviluppa(forma, celle);
    ASSERT_TRUE(esito.riuscito) << esito.errore.toStdString();
    // Ten rows, ten columns and two diagonals, with one record each.
    EXPECT_EQ(esito.colonne, 22);

    QByteArray atteso;
    for (int r = 1; r <= 10; ++r)
        atteso += recordDi(riga(celle, r, 10));
    for (int col = 1; col <= 10; ++col) {
        std::vector<int> colonna;
        for (int r = 1; r <= 10; ++r)
            colonna.push_back(celle[std::size_t(r)][std::size_t(col)]);
        atteso += recordDi(colonna);
    }
    std::vector<int> principale;
    std::vector<int> secondaria;
    for (int k = 1; k <= 10; ++k) {
        principale.push_back(celle[std::size_t(k)][std::size_t(k)]);
        // The second diagonal runs from the bottom left corner, {10, 1}, up to {1, 10}.
        secondaria.push_back(celle[std::size_t(11 - k)][std::size_t(k)]);
    }
    atteso += recordDi(principale) + recordDi(secondaria);
    EXPECT_EQ(contenutoFile(percorso()), atteso);
}

TEST_F(Sviluppo, NonSquareGridWithTwelveAcrossGivesMultipleRowColumnsAndNoDiagonal)
{
    // Diagonals are asked for, but 12 by 10 is not square, so only the 10 rows and 12 columns are
    // written.
    const FormaCruciverba forma = formaGriglia(12, 10, true);
    const TabellaCelle celle = celleLatine(forma);
    integrale(1, 12);
    integrale(2, 10);
    const EsitoSviluppo esito = sviluppa(forma, celle);
    ASSERT_TRUE(esito.riuscito);
    EXPECT_EQ(esito.colonne, 22);
    const QByteArray dati = contenutoFile(percorso());
    EXPECT_EQ(dati.left(4), record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Skips the ten row records of 4 bytes to reach the first column, which has 10 numbers against
    // the row's 12.
    EXPECT_EQ(dati.mid(10 * 4, 4), record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Sviluppo, RowMatrixTakesTheFixedNumberOutAndPutsItInEveryColumn)
{
    const FormaCruciverba forma = formaGriglia(10, 10, false, true);
    TabellaCelle celle{};
    for (int r = 1; r <= 10; ++r) {
        // The fixed 20 sits on the diagonal, and the other cells run through 1 to 19. Adding 19
        // keeps the remainder from going negative: row 3, column 1 is (1 - 3 + 19) % 19 + 1 = 18.
        for (int col = 1; col <= 10; ++col)
            celle[std::size_t(r)][std::size_t(col)] = r == col ? 20 : (col - r + 19) % 19 + 1;
    }
    // Two columns of 9 positions: the first nine and the last nine of the line without the 20.
    matrice(1, 10, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}});
    // The columns stay integral, so their ten numbers, 20 included, go into one record each.
    integrale(2, 10);
    const EsitoSviluppo esito = sviluppa(forma, celle);
    ASSERT_TRUE(esito.riuscito) << esito.errore.toStdString();
    EXPECT_EQ(esito.colonne, 10 * 2 + 10);
    // Each row gives two records, so row 3 starts after 2 x 2 records of 4 bytes.
    const QByteArray dati = contenutoFile(percorso());
    // Row 3: 18 19 20 2 3 ... 8; without the 20 the list is 18 19 2 3 4 5 6 7 8.
    EXPECT_EQ(dati.mid(2 * 2 * 4, 4), record({18, 19, 2, 3, 4, 5, 6, 7, 8, 20}));
    // The first 20 records are those of the rows. The matrix has only 9 positions, so the 20 they
    // hold was added to each column.
    for (int j = 0; j < 20; ++j)
        EXPECT_TRUE(contieneNumero(colonnaDaParole(qFromLittleEndian<uint16_t>(dati.constData() + j * 4),
                                                   qFromLittleEndian<uint16_t>(dati.constData() + j * 4 + 2)),
                                   20));
}

TEST_F(Sviluppo, DiagonalMatrixUsesTheWholeLine)
{
    const FormaCruciverba forma = formaGriglia(10, 10, true);
    const TabellaCelle celle = celleLatine(forma, 2);
    integrale(1, 10);
    integrale(2, 10);
    // One column of ten positions for lines of ten numbers: with no fixed number nothing is taken
    // out, and each diagonal gives a single record.
    matrice(3, 10, {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}});
    const EsitoSviluppo esito = sviluppa(forma, celle);
    ASSERT_TRUE(esito.riuscito);
    const QByteArray dati = contenutoFile(percorso());
    ASSERT_EQ(dati.size(), 22 * 4);
    std::vector<int> secondaria;
    for (int k = 1; k <= 10; ++k)
        secondaria.push_back(celle[std::size_t(11 - k)][std::size_t(k)]);
    EXPECT_EQ(dati.right(4), recordDi(secondaria));
}

TEST_F(Sviluppo, FigureRowsAreOneIntegralColumnEach)
{
    for (const int figura : {2, 3, 4}) {
        // No direction is set in c: the rows of a figure are developed without any matrix
        // settings, each with its own length.
        const FormaCruciverba forma = formaFigura(figura);
        const TabellaCelle celle = celleLatine(forma, 3);
        const EsitoSviluppo esito = sviluppa(forma, celle);
        ASSERT_TRUE(esito.riuscito);
        QByteArray atteso;
        for (int r = 1; r <= forma.righe(); ++r)
            atteso += recordDi(riga(celle, r, forma.lunghezzaRiga(r)));
        EXPECT_EQ(contenutoFile(percorso()), atteso) << figura;
    }
}

TEST_F(Sviluppo, AMatrixFileThatDoesNotFitFailsAndLeavesNoFile)
{
    const FormaCruciverba forma = formaGriglia(10, 10);
    const TabellaCelle celle = celleLatine(forma);
    integrale(2, 10);
    const std::vector<RigaMatrice> righe = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}};
    matrice(1, 10, righe);
    // A good run first, which proves that the settings fit and leaves a temporary file that the
    // first failure has to remove.
    ASSERT_TRUE(sviluppa(forma, celle).riuscito);
    const QString file = c.FileMatrice(1);
    const QByteArray buono = contenutoFile(file);

    const auto fallisce = [&](const QByteArray &dati, const char *caso) {
        scriviFileProva(file, dati);
        const EsitoSviluppo esito = sviluppa(forma, celle);
        EXPECT_FALSE(esito.riuscito) << caso;
        EXPECT_EQ(esito.errore, QStringLiteral("Matrici errate!")) << caso;
        EXPECT_FALSE(QFile::exists(percorso())) << caso;
    };
    for (qsizetype n = 0; n < buono.size(); ++n)
        fallisce(buono.left(n), "truncated");
    QByteArray fuori = buono;
    // The fourth position of the first column. The line has 10 numbers and positions start from 1,
    // so 11 and 0 are the nearest values on either side that don't fit.
    fuori[3] = char(11);
    fallisce(fuori, "position past the line");
    fuori[3] = 0;
    fallisce(fuori, "no position");
    QFile::remove(file);
    fallisce({}, "missing");

    // Random bytes either fit (every position 1..10) or fail; never anything else.
    Casuale casuale;
    // A fixed seed, so that the same changes are made on each run.
    casuale.riavvia(29);
    for (int prova = 0; prova < 200; ++prova) {
        QByteArray mutato = buono;
        // scelta counts from 1, hence the - 1 on both the index and the byte value.
        mutato[casuale.scelta(int(mutato.size())) - 1] = char(casuale.scelta(256) - 1);
        scriviFileProva(file, mutato);
        bool adatto = true;
        for (int j = 0; j < 2; ++j) {
            for (int b = 0; b < 10; ++b) {
                // A column takes 15 bytes in the file, but only the first 10 are used here. A
                // change in the other five does no harm, and the development must still succeed.
                const int p = uint8_t(mutato[j * 15 + b]);
                adatto = adatto && p >= 1 && p <= 10;
            }
        }
        const EsitoSviluppo esito = sviluppa(forma, celle);
        EXPECT_EQ(esito.riuscito, adatto);
        // The temporary file exists exactly when the development succeeded, so its presence can be
        // taken as a sign of success.
        EXPECT_EQ(QFile::exists(percorso()), adatto);
    }
}

// Columns that cannot go to the temporary file say why.
TEST_F(Sviluppo, ATemporaryFileThatCannotBeMadeSaysWhy)
{
    const FormaCruciverba forma = formaGriglia(10, 10, true);
    for (int d = 1; d <= 3; ++d)
        integrale(d, 10);
    // The folder "manca" is never made, so the file can't be created; the error must give both the
    // path and the reason.
    const QString altrove = libreria.filePath(QStringLiteral("manca/colonne.tmp"));
    const EsitoSviluppo esito = SviluppaCelle(c, forma, celleLatine(forma, 2), altrove);
    EXPECT_FALSE(esito.riuscito);
    EXPECT_EQ(esito.errore,
              "Impossibile creare il file temporaneo <" + altrove + ">!\r\n\r\nLa cartella non esiste.");
}
