/*
 * Checks how a crossword's developed columns are cut into files. The fixture sets up a grid or a
 * figure and writes known columns to the crossword's temporary file; the save functions then slice
 * that file by the plan built from the crossword, so layout and directions must be set before the
 * plan is asked for. Each expected file is its slice of records followed by a tail: the union of
 * the system's numbers, the count of single columns, the constructor's three values and a grouping
 * flag. The temporary columns have nothing to do with the grid's numbers, so a wrong slice shows
 * up.
 */
#include "ColonneProva.h"
#include "core/Tabelle.h"
#include "model/LettoreFileColonne.h"
#include "shop/crossword/ColonneCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ColonneCruciverba : public testing::Test
{
protected:
    ColonneCruciverba()
    {
        cruciverba.setGiocataImporto(1);
        cruciverba.setGiocataVolte(4);
        cruciverba.setNumerone(9);
    }

    // Every cell numbered (row + column) wrapping within 1..20.
    void griglia(int righe, int colonne, int diagonali)
    {
        cruciverba.setFigura(1);
        cruciverba.setNumeriVerticale(righe);
        cruciverba.setNumeriOrizzontale(colonne);
        cruciverba.setDiagonali(diagonali);
        for (int r = 1; r <= righe; ++r)
            for (int c = 1; c <= colonne; ++c)
                cruciverba.setNumeri(r, c, (r + c) % 20 + 1);
    }
    // Direction 1 is the rows, 2 the columns, 3 the diagonals; `colonne` is how many columns each
    // line develops into and `numeri` how many numbers each of those holds.
    void direzione(int k, int32_t colonne, uint8_t numeri)
    {
        cruciverba.setMatriceColonne(k, colonne);
        cruciverba.setMatriceTipoGiocata(k, numeri);
    }
    // The temporary file: `quanti` records, record i the numbers i..i+9.
    std::vector<Colonna> temporaneo(int quanti)
    {
        std::vector<Colonna> colonne;
        for (int i = 0; i < quanti; ++i)
            colonne.push_back(colonnaDaCella(i));
        scrivi(cruciverba.TempFile(), recordDi(colonne));
        return colonne;
    }
    static Colonna colonnaDaCella(int i)
    {
        // Record 15 holds 16 to 20 and then 1 to 5. The pattern returns after 20 records, so
        // records 1 and 21 are equal.
        Colonna c = 0;
        for (int n = 0; n < 10; ++n)
            c |= bitNumero((i + n) % 20 + 1);
        return c;
    }
    // Walks `celle` cells from (r0, c0) by steps of (dr, dc) and merges their bits, so a repeated
    // number counts once. On the rising diagonal of a 12 by 12 grid row + column is 13 throughout,
    // which leaves the single number 14.
    Colonna numeriDi(int r0, int c0, int dr, int dc, int celle) const
    {
        Colonna u = 0;
        for (int i = 0; i < celle; ++i)
            u |= bitNumero(cruciverba.Numeri(r0 + i * dr, c0 + i * dc));
        return u;
    }
    QString percorso(const QString &nome) const { return cartella.path() + QLatin1Char('/') + nome; }
    QString file(int k) const { return percorso(QStringLiteral("Cru7_%1.Cvc").arg(k)); }

    QTemporaryDir cartella;
    clsCruciverba cruciverba;
};

} // namespace

TEST_F(ColonneCruciverba, GridRowsThenColumnsEachInItsOwnFile)
{
    griglia(12, 10, 0);
    direzione(1, 1, 10);
    direzione(2, 1, 12);
    // 12 rows and 10 columns with one column apiece: 22 records, one per file.
    const std::vector<Colonna> colonne = temporaneo(22);
    const PianoColonne piano = pianoColonneCruciverba(cruciverba);

    ASSERT_TRUE(salvaColonneSistemi(piano, cruciverba.TempFile(), percorso(QStringLiteral("Cru7.Cvc"))));
    // Counted before Tutto.Cvc is written to the same folder, which would make 23.
    EXPECT_EQ(QDir(cartella.path()).entryList({QStringLiteral("*.Cvc")}).size(), 22);
    EXPECT_EQ(contenuto(file(3)), record(colonne[2]) + coda(numeriDi(3, 1, 0, 1, 10), 1, 1, 4, 0, 9));
    // File 13 is the first grid column, after the 12 rows. One column of 12 numbers stands for 66
    // columns of ten (12 choose 10), hence the flag 1.
    EXPECT_EQ(contenuto(file(13)), record(colonne[12]) + coda(numeriDi(1, 1, 1, 0, 12), 66, 1, 4, 1, 9));
    EXPECT_EQ(contenuto(file(22)), record(colonne[21]) + coda(numeriDi(1, 10, 1, 0, 12), 66, 1, 4, 1, 9));

    ASSERT_TRUE(salvaColonneUnico(piano, cruciverba.TempFile(), percorso(QStringLiteral("Tutto.Cvc"))));
    Colonna tutti = 0;
    for (int r = 1; r <= 12; ++r)
        tutti |= numeriDi(r, 1, 0, 1, 10);
    // The single file adds up the systems: 12 rows x 1 + 10 columns x 66 = 672. The grouped
    // columns set the flag for the whole file.
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Tutto.Cvc"))),
              recordDi(colonne) + coda(tutti, 672, 1, 4, 1, 9));
}

TEST_F(ColonneCruciverba, ASquareGridWithDiagonalsEndsWithBothDiagonals)
{
    griglia(12, 12, 1);
    direzione(1, 14, 10);
    direzione(2, 1, 12);
    direzione(3, 1, 12);
    // 12 rows of 14 columns, 12 grid columns of one and two diagonals of one: 182 records.
    const std::vector<Colonna> colonne = temporaneo(12 * 14 + 12 + 2);
    ASSERT_TRUE(salvaColonneSistemi(pianoColonneCruciverba(cruciverba), cruciverba.TempFile(),
                                    percorso(QStringLiteral("Cru7.Cvc"))));

    const FileColonneLetto riga = leggiFileColonne(file(2));
    ASSERT_TRUE(riga.letto());
    // Row 2 starts after the 14 records of row 1, so it owns indexes 14 to 27.
    EXPECT_EQ(riga.colonne, std::vector<Colonna>(colonne.begin() + 14, colonne.begin() + 28));
    EXPECT_EQ(riga.coda.colonneSingole, 14);
    EXPECT_EQ(riga.coda.flagAccorpamento, 0);
    EXPECT_EQ(contenuto(file(25)),
              record(colonne[12 * 14 + 12]) + coda(numeriDi(1, 1, 1, 1, 12), 66, 1, 4, 1, 9));
    // The second diagonal climbs from the bottom left cell and takes the last record.
    EXPECT_EQ(contenuto(file(26)), record(colonne.back()) + coda(numeriDi(12, 1, -1, 1, 12), 66, 1, 4, 1, 9));
    EXPECT_FALSE(QFile::exists(file(27)));
}

TEST_F(ColonneCruciverba, FigureRowsAreOneColumnEachCountedByTheirLength)
{
    cruciverba.setFigura(2);
    const int righe = gFiguraRighe[2];
    // A figure's cells are one running list under second index 1, which the rows share out in
    // order; `cella` below follows the same walk.
    for (int n = 1; n <= gFiguraCaselle[2]; ++n)
        cruciverba.setNumeri(n, 1, n % 20 + 1);
    const std::vector<Colonna> colonne = temporaneo(righe);
    ASSERT_TRUE(salvaColonneSistemi(pianoColonneCruciverba(cruciverba), cruciverba.TempFile(),
                                    percorso(QStringLiteral("Cru7.Cvc"))));

    int cella = 0;
    for (int r = 1; r <= righe; ++r) {
        const int lunghezza = gFiguraNumeriRiga[2][size_t(r)];
        Colonna numeri = 0;
        for (int i = 0; i < lunghezza; ++i)
            numeri |= bitNumero(cruciverba.Numeri(++cella, 1));
        // Up to ten numbers make one single column; a longer row counts as its full integral
        // development and sets the flag.
        const int32_t singole = lunghezza <= 10 ? 1 : gColonneIntegrali[size_t(lunghezza)];
        EXPECT_EQ(contenuto(file(r)),
                  record(colonne[size_t(r - 1)]) + coda(numeri, singole, 1, 4, lunghezza > 10 ? 1 : 0, 9))
            << r;
    }
    EXPECT_FALSE(QFile::exists(file(righe + 1)));
}

TEST_F(ColonneCruciverba, ADevelopmentShorterOrLongerThanTheLayoutWritesNothing)
{
    griglia(10, 10, 0);
    direzione(1, 2, 10);
    direzione(2, 1, 10);
    // 10 rows x 2 + 10 columns x 1 = 30 records, the exact length the plan expects. The variants
    // lose four bytes, lose one byte or gain a record.
    const QByteArray dati = recordDi(std::vector<Colonna>(30, colonnaDaCella(1)));
    for (const QByteArray &prova :
         {dati.left(dati.size() - 4), dati.left(dati.size() - 1), dati + record(1)}) {
        scrivi(cruciverba.TempFile(), prova);
        EXPECT_FALSE(salvaColonneSistemi(pianoColonneCruciverba(cruciverba), cruciverba.TempFile(),
                                         percorso(QStringLiteral("Cru7.Cvc"))));
        EXPECT_FALSE(salvaColonneUnico(pianoColonneCruciverba(cruciverba), cruciverba.TempFile(),
                                       percorso(QStringLiteral("Cru7.Cvc"))));
        // An empty folder means the length is checked before any output file is left behind.
        EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
    }
}
