/*
 * Checks how the matrix view loads the user's and the shipped index, and which matrices it offers
 * for a request. Init reads and filters the records; SettaNumeri then selects those that fit a
 * count of numbers and of fixed numbers, and the accessors describe the selected rows, counted
 * from 1. A new Init clears the request, so SettaNumeri has to follow it, and the tests also call
 * it again after TieniMatrice. The later tests cover shipped matrices replaced by newer ones,
 * indexes that fail to load, and the naming of the kinds.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "shop/matrices/clsMatrici.h"

#include <QTemporaryDir>

namespace {

// One user and one shipped index, with matrices that the load filter keeps and drops.
class LibreriaMatrici : public testing::Test
{
protected:
    // A record gives the ID, column size, exact count, guarantee, how many columns are guaranteed
    // and the numbers, then optionally the conditioned numbers, the condition and the number of
    // columns, all without fixed numbers. ID 5 stands in both indexes, with 30 and 40 columns, so
    // an ID names a matrix only together with its type.
    LibreriaMatrici()
    {
        gMatriciMinimoNonFissi = 3;
        scriviIndiceProva(cartella.path(), MatriceUtente,
                          {
                              recordProva(5, 10, 10, 9, 1, 15, 0, {}, 30),
                              recordProva(8, 8, 8, 7, 1, 12, 0, {}, 20),
                              recordProva(6, 2, 2, 2, 1, 12),     // fewer numbers than the minimum
                              recordProva(7, 10, 10, 6, 1, 15),   // four below the exact count
                              recordProva(11, 10, 8, 9, 1, 15),   // a guarantee above its exact count
                              recordProva(12, 10, 10, 10, 1, 10), // integral
                              recordProva(13, 15, 10, 9, 1, 20),  // too many numbers a column
                          });
        scriviIndiceProva(cartella.path(), MatriceDistribuita,
                          {
                              recordProva(5, 10, 10, 9, 2, 15, 0, {}, 40),
                              recordProva(9, 12, 10, 9, 1, 16, 4, " DA 2 A 3 ", 50),
                              recordProva(10, 11, 9, 9, 1, 13, 3, "1", 60),
                          });
    }

    QTemporaryDir cartella;
};

// One expected row of the selection, as the view shows it: column size, exact count and guarantee
// already include the fixed numbers. The file is a bare name, joined to the temporary folder when
// compared.
struct Attesa
{
    int32_t id;
    uint8_t tipo;
    const char *descrizione1, *descrizione2, *descrizione3, *file;
    int tipoGiocata, estratti, garanzia, colonne;
};

} // namespace

TEST_F(LibreriaMatrici, EachRequestSelectsTheFittingMatricesWithTheFixedNumbersAdded)
{
    clsMatrici m;
    ASSERT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    struct Caso
    {
        int numeri, fisse;
        std::vector<Attesa> attese;
    };
    // A record fits when its numbers plus the fixed ones make the request. For 14 numbers with 2
    // fixed, ID 8 stores 12 numbers, columns of 8, 8 exact and guarantee 7, and is shown as 14,
    // 10, 10 and 9. With both types in one selection the user's matrix comes first, as for 15
    // numbers.
    const std::vector<Caso> casi = {
        {15,
         0,
         {{5, 1, "15 Numeri in DECINE", "Garanzia 1 Nove con 10 esatti", "Ridotto assoluto", "NUT5.MAT", 10,
           10, 9, 30},
          {5, 2, "15 Numeri in DECINE", "Garanzia 2 Nove con 10 esatti", "Ridotto assoluto", "NQP5.MAT", 10,
           10, 9, 40}}},
        // Exact 10 plus one fixed number is more than ten exact numbers.
        {16, 1, {}},
        {14,
         2,
         {{8, 1, "14 Numeri in DECINE", "Garanzia 1 Nove con 10 esatti", "Ridotto 2 Fisse", "NUT8.MAT", 10,
           10, 9, 20}}},
        // Columns of 9 are below ten numbers.
        {13, 1, {}},
        {16,
         0,
         {{9, 2, "16 Numeri in DODICINE", "Garanzia 1 Nove con 10 esatti",
           "Ridotto  DA 2 A 3 punti su 4 numeri", "NQP9.MAT", 12, 10, 9, 50}}},
        {14,
         1,
         {{10, 2, "14 Numeri in DODICINE", "Garanzia 1 Dieci con 10 esatti",
           "Ortogonale 1 Fissa 1 punto su 3 numeri", "NQP10.MAT", 12, 10, 10, 60}}},
        {10,
         0,
         {{12, 1, "10 Numeri in DECINE", "Garanzia 1 Dieci con 10 esatti", "Integrale assoluto", "NUT12.MAT",
           10, 10, 10, 1}}},
        {5, 6, {}},
        {0, 0, {}},
    };
    for (const Caso &c : casi) {
        m.SettaNumeri(uint8_t(c.numeri), uint8_t(c.fisse));
        const QString quale = QStringLiteral("%1 numeri, %2 fisse").arg(c.numeri).arg(c.fisse);
        // The request is kept as given even when no matrix fits it, as with 5 numbers and 6 fixed.
        EXPECT_EQ(m.MatriciNumeri(), c.numeri) << quale.toStdString();
        EXPECT_EQ(m.MatriciFisse(), c.fisse) << quale.toStdString();
        // Stops here on a wrong count, because the loop below would otherwise index past the
        // expected rows.
        ASSERT_EQ(m.MatriciCount(), int32_t(c.attese.size())) << quale.toStdString();
        for (int32_t i = 1; i <= m.MatriciCount(); ++i) {
            const Attesa &a = c.attese[std::size_t(i - 1)];
            EXPECT_EQ(m.MatriciID(i), a.id) << quale.toStdString();
            EXPECT_EQ(m.MatriciTipo(i), a.tipo);
            EXPECT_EQ(m.MatriciDescrizione1(i), a.descrizione1);
            EXPECT_EQ(m.MatriciDescrizione2(i), a.descrizione2);
            EXPECT_EQ(m.MatriciDescrizione3(i), a.descrizione3);
            EXPECT_EQ(m.MatriciNomeFile(i), QDir(cartella.path()).filePath(a.file));
            EXPECT_EQ(m.MatriciTipoGiocata(i), a.tipoGiocata);
            EXPECT_EQ(m.MatriciEstratti(i), a.estratti);
            EXPECT_EQ(m.MatriciGaranzia(i), a.garanzia);
            EXPECT_EQ(m.MatriciColonne(i), a.colonne);
        }
    }
    m.SettaNumeri(16, 0);
    // The condition is stored with a blank on each side and comes back trimmed, while the third
    // description above keeps the leading one, hence its two blanks after "Ridotto".
    EXPECT_EQ(m.MatriciCondizione(1), "DA 2 A 3");
    EXPECT_EQ(m.MatriciNumeriCondizionati(1), 4);
    EXPECT_EQ(m.MatriciGaranziaNumero(1), 1);
}

TEST_F(LibreriaMatrici, TheViewKeepsWhatItLoadedAndRowsOutsideTheSelectionAreEmpty)
{
    clsMatrici m;
    ASSERT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    // The index goes away after loading, so the two matrices found next can only come from memory.
    QFile::remove(percorsoIndice(cartella.path(), MatriceUtente));
    m.SettaNumeri(15, 0);
    EXPECT_EQ(m.MatriciCount(), 2);
    // Two rows are selected, so 3 is the first one past the end; 0 is outside too, as rows start
    // at 1.
    for (const int32_t fuori : {0, 3, -1}) {
        EXPECT_EQ(m.MatriciID(fuori), 0);
        EXPECT_EQ(m.MatriciTipo(fuori), 0);
        EXPECT_EQ(m.MatriciColonne(fuori), 0);
        EXPECT_EQ(m.MatriciCondizione(fuori), "");
    }
    // Only a new Init reads the files again: now only the shipped matrices are there.
    ASSERT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    EXPECT_EQ(m.MatriciCount(), 0) << "Init clears the request";
    m.SettaNumeri(15, 0);
    ASSERT_EQ(m.MatriciCount(), 1);
    EXPECT_EQ(m.MatriciTipo(1), MatriceDistribuita);
    EXPECT_TRUE(m.MatriciNomeFile(1).endsWith("/NQP5.MAT"));
}

TEST_F(LibreriaMatrici, TheOptionOfNonFixedNumbersBoundsTheStoredColumnSize)
{
    clsMatrici m;
    gMatriciPath = cartella.path() + '/';
    // ID 8 stores columns of 8, one below this minimum, although its 2 fixed numbers would bring
    // them to 10. The records with columns of 10 still pass, so the load itself succeeds.
    gMatriciMinimoNonFissi = 9;
    ASSERT_TRUE(m.InitProgramma()) << "the program's own settings and folder";
    m.SettaNumeri(14, 2);
    EXPECT_EQ(m.MatriciCount(), 0) << "columns of 8 stored numbers are now too few";
    gMatriciMinimoNonFissi = 3;
    ASSERT_TRUE(m.InitProgramma());
    m.SettaNumeri(14, 2);
    EXPECT_EQ(m.MatriciCount(), 1);
}

// A shipped matrix followed by a better one for the same request is offered no more, but for
// the saved system that names it; the user's own matrices are all offered.
TEST(clsMatrici, AShippedMatrixReplacedByABetterOneIsOfferedOnlyToTheSystemThatNamesIt)
{
    QTemporaryDir cartella;
    gMatriciMinimoNonFissi = 3;
    scriviIndiceProva(
        cartella.path(), MatriceUtente,
        {recordProva(1, 10, 10, 9, 1, 17, 0, {}, 600), recordProva(2, 10, 10, 9, 1, 17, 0, {}, 600)});
    // 7 and 1007 answer the same request, and the later one needs 559 columns where the first
    // needs 572. 30 lies between them but guarantees 7 and not 9, so it is another request and
    // stays.
    scriviIndiceProva(cartella.path(), MatriceDistribuita,
                      {recordProva(7, 10, 10, 9, 1, 17, 0, {}, 572),
                       recordProva(30, 10, 10, 7, 1, 17, 0, {}, 9),
                       recordProva(1007, 10, 10, 9, 1, 17, 0, {}, 559)});
    // Pairs each ID with its type, since the same ID may belong to a user matrix and to a shipped
    // one.
    const auto offerte = [](const clsMatrici &m) {
        std::vector<std::pair<int32_t, int>> righe;
        for (int32_t i = 1; i <= m.MatriciCount(); ++i)
            righe.emplace_back(m.MatriciID(i), m.MatriciTipo(i));
        return righe;
    };
    using Offerte = std::vector<std::pair<int32_t, int>>;
    clsMatrici m;
    ASSERT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    m.SettaNumeri(17, 0);
    EXPECT_EQ(offerte(m), (Offerte{{1, 1}, {2, 1}, {30, 2}, {1007, 2}}));
    // The kept matrix shows up after the next SettaNumeri, in its place in the index and beside
    // the one that replaced it.
    m.TieniMatrice(7, MatriceDistribuita);
    m.SettaNumeri(17, 0);
    EXPECT_EQ(offerte(m), (Offerte{{1, 1}, {2, 1}, {7, 2}, {30, 2}, {1007, 2}}));
    // Naming another matrix drops the one kept before: the shipped 7 is gone again.
    m.TieniMatrice(7, MatriceUtente);
    m.SettaNumeri(17, 0);
    EXPECT_EQ(offerte(m), (Offerte{{1, 1}, {2, 1}, {30, 2}, {1007, 2}})) << "the user's 7 is another matrix";
}

// An offered shipped matrix knows every one of its request it replaced, through any number of
// editions; the user's matrices replace nothing, and another request's replacement is not its own.
TEST(clsMatrici, AnOfferedMatrixNamesTheShippedMatricesOfItsRequestItReplaced)
{
    QTemporaryDir cartella;
    gMatriciMinimoNonFissi = 3;
    scriviIndiceProva(cartella.path(), MatriceUtente, {recordProva(7, 10, 10, 9, 1, 17, 0, {}, 500)});
    // Two requests with their editions mixed: 7, 1007 and 2007 guarantee 9, while 30 and 1030
    // guarantee 7. 2007 has the same 559 columns as 1007 and still replaces it, so fewer columns
    // are not required. The user's 7 matches the first request but stays out of it.
    scriviIndiceProva(
        cartella.path(), MatriceDistribuita,
        {recordProva(7, 10, 10, 9, 1, 17, 0, {}, 572), recordProva(30, 10, 10, 7, 1, 17, 0, {}, 40),
         recordProva(1007, 10, 10, 9, 1, 17, 0, {}, 559), recordProva(1030, 10, 10, 7, 1, 17, 0, {}, 38),
         recordProva(2007, 10, 10, 9, 1, 17, 0, {}, 559)});
    clsMatrici m;
    ASSERT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    const auto sostituite = [&m] {
        std::vector<std::pair<int32_t, std::vector<int32_t>>> righe;
        for (int32_t i = 1; i <= m.MatriciCount(); ++i)
            righe.emplace_back(m.MatriciID(i), m.MatriciSostituite(i));
        return righe;
    };
    using Righe = std::vector<std::pair<int32_t, std::vector<int32_t>>>;
    m.SettaNumeri(17, 0);
    // The list reaches back over all editions, oldest first: 2007 names 7 as well as 1007, though
    // 1007 had already replaced 7.
    EXPECT_EQ(sostituite(), (Righe{{7, {}}, {1030, {30}}, {2007, {7, 1007}}}));
    // 1007 is now offered for its system, yet it stays in the list of 2007, and its own list is
    // empty although it came after 7.
    m.TieniMatrice(1007, MatriceDistribuita);
    m.SettaNumeri(17, 0);
    EXPECT_EQ(sostituite(), (Righe{{7, {}}, {1007, {}}, {1030, {30}}, {2007, {7, 1007}}}))
        << "a replaced matrix kept for its system replaced nothing";
    EXPECT_TRUE(m.MatriciSostituite(0).empty());
}

TEST(clsMatrici, NoIndexAnUnreadableIndexOrNothingThatPassesLoadsNothing)
{
    QTemporaryDir cartella;
    clsMatrici m;
    EXPECT_FALSE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    // A guarantee of 6 with 10 exact is four below and is filtered out. An index that leaves
    // nothing after the filter counts as a failed load, the same as no index at all.
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 6, 1, 15)});
    EXPECT_FALSE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 15)});
    EXPECT_TRUE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    // A folder with the name of the user index exists but cannot be read as a file. Init then
    // fails although the shipped index is good, and the matrix loaded before is not left in the
    // view.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(nomeIndiceMatriciUtente));
    EXPECT_FALSE(m.Init(cartella.path(), 10, 14, 20, 10, 3, 3)) << "a user index that cannot be read";
    m.SettaNumeri(15, 0);
    EXPECT_EQ(m.MatriciCount(), 0);
}

TEST(clsMatrici, KindsFollowTheExactCountTheColumnSizeAndTheGuarantee)
{
    struct Caso
    {
        int estratti, tipoGiocata, garanzia;
        clsMatrici::Genere genere;
    };
    using G = clsMatrici::Genere;
    // A guarantee equal to the exact count is Integrale when the column has that size too, and
    // Ortogonale when the column is larger, as for 10, 12, 10. A guarantee one lower is Ridotto
    // for 10 exact in columns of 12, but 9 exact with guarantee 8 still counts as Ortogonale.
    const Caso casi[] = {
        {10, 10, 9, G::Ridotto},  {10, 10, 10, G::Integrale},  {8, 8, 8, G::Integrale},
        {10, 12, 9, G::Ridotto},  {10, 12, 10, G::Ortogonale}, {9, 12, 8, G::Ortogonale},
        {12, 12, 11, G::Ridotto},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(clsMatrici::GenereMatrice(c.estratti, c.tipoGiocata, c.garanzia), c.genere)
            << c.estratti << ' ' << c.tipoGiocata << ' ' << c.garanzia;
}
