/*
 * Covers two lists built from the matrix indexes: the table of the user's matrices with its
 * filters and deletion, and the printable list chosen by ranges and kinds. Each part has a fixture
 * that writes small indexes into a temporary folder, and its tests compare finished rows of text
 * with the records written there. In the first part deletion and compaction are two steps: a
 * deleted record stays in the index, marked with 0, until AllineaMatrici drops it. The last test
 * checks how the texts of the choice boxes become numbers.
 */
#include "LibreriaProva.h"

#include "shop/matrices/CompattaMatrici.h"
#include "shop/matrices/ElencoMatrici.h"
#include "shop/matrices/ElencoMatriciUtente.h"
#include "shop/matrices/clsMatrici.h"

#include <QTemporaryDir>

namespace {

class ElencoUtente : public testing::Test
{
protected:
    ElencoUtente()
    {
        // The condition text counts only for a conditioned record: "junk" must not show for matrix
        // 4, while " 1-2 " shows trimmed for matrix 2. The record with identifier 0 is an already
        // deleted one.
        scriviIndiceProva(cartella.path(), MatriceUtente,
                          {
                              recordProva(4, 10, 10, 9, 1, 16, 0, "junk", 12345),
                              recordProva(2, 10, 1, 1, 3, 12, 2, " 1-2 ", 7),
                              recordProva(9, 8, 8, 7, 1, 12, 0, {}, 20),
                              recordProva(0, 12, 0, 0, 1, 14, 0, {}, 1),
                          });
        for (int32_t id : {4, 2, 9})
            scriviMatriceProva(cartella.path(), MatriceUtente, id, {{1, 2, 3}});
    }

    // Returns one column of the filtered list, top to bottom, so a test can compare order and
    // content at once. The rows are kept in a local because the loop needs them to outlive the
    // call's temporary result.
    QStringList colonna(const FiltroMatrici &filtro, int c)
    {
        QStringList valori;
        const QList<QStringList> righe = ElencoMatriciUtente(cartella.path(), filtro).value();
        for (const QStringList &riga : righe)
            valori.append(riga[c]);
        return valori;
    }

    QTemporaryDir cartella;
};

} // namespace

TEST_F(ElencoUtente, RowsShowEveryRecordSortedByNumbers)
{
    const QList<QStringList> righe = ElencoMatriciUtente(cartella.path(), {}).value();
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0], (QStringList{"2", "12", "3 UNO con 1 estratto in DECINE", "2", "1-2", "7"}));
    EXPECT_EQ(righe[1], (QStringList{"9", "12", "1 SETTE con 8 estratti in OTTINE", "", "", "20"}));
    EXPECT_EQ(righe[2], (QStringList{"0", "14", "1 ZERO con 0 estratto in DODICINE", "", "", "1"}));
    EXPECT_EQ(righe[3], (QStringList{"4", "16", "1 NOVE con 10 estratti in DECINE", "", "", "12.345"}));
}

TEST_F(ElencoUtente, EachFilterValueNarrowsTheList)
{
    struct Caso
    {
        FiltroMatrici filtro;
        QStringList id;
    };
    // The parameters follow the order of the members of FiltroMatrici, which is filled by
    // position; reordering either one would silently filter by another field.
    auto filtro = [](uint8_t numeri, uint8_t garanzia, uint8_t estratti, uint8_t tipo, uint8_t vincite,
                     uint8_t condizionati) {
        return FiltroMatrici{numeri, garanzia, estratti, tipo, vincite, condizionati};
    };
    // A 0 leaves any of the first five fields unfiltered. The last one needs 255 for that, since 0
    // there asks for the unconditioned matrices: 9, 0 and 4. In the last case matrix 2 fails for
    // being conditioned and matrix 9 for being in groups of 8, so nothing is left.
    const Caso casi[] = {
        {filtro(12, 0, 0, 0, 0, 255), {"2", "9"}}, {filtro(0, 9, 0, 0, 0, 255), {"4"}},
        {filtro(0, 0, 8, 0, 0, 255), {"9"}},       {filtro(0, 0, 0, 10, 0, 255), {"2", "4"}},
        {filtro(0, 0, 0, 0, 3, 255), {"2"}},       {filtro(0, 0, 0, 0, 0, 0), {"9", "0", "4"}},
        {filtro(0, 0, 0, 0, 0, 2), {"2"}},         {filtro(12, 0, 0, 10, 0, 0), {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(colonna(c.filtro, 0), c.id);
}

TEST_F(ElencoUtente, DeletingMarksTheRecordRemovesItsFileAndTheCompactionDropsIt)
{
    EliminaMatriceUtente(cartella.path(), 9);
    // The record of 9 keeps its 12 numbers and so its place in the order: it is the first 0, and
    // the record deleted from the start, with 14 numbers, is the second.
    EXPECT_EQ(colonna({}, 0), (QStringList{"2", "0", "0", "4"})) << "marked, not yet dropped";
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella.path()).filePath("NUT9.MAT")));
    EXPECT_TRUE(QFileInfo::exists(QDir(cartella.path()).filePath("NUT4.MAT")));
    ASSERT_EQ(AllineaMatrici(cartella.path()), "");
    EXPECT_EQ(colonna({}, 0), (QStringList{"2", "4"}));

    // An identifier no record has changes no record; the missing file is passed over.
    const QByteArray prima = contenutoFile(percorsoIndice(cartella.path(), MatriceUtente));
    EliminaMatriceUtente(cartella.path(), 77);
    EXPECT_EQ(contenutoFile(percorsoIndice(cartella.path(), MatriceUtente)), prima);

    // Without an index the list reports failure, yet deletion still removes the matrix file and
    // does not create an index.
    QFile::remove(percorsoIndice(cartella.path(), MatriceUtente));
    EXPECT_FALSE(ElencoMatriciUtente(cartella.path(), {}));
    EliminaMatriceUtente(cartella.path(), 4);
    EXPECT_FALSE(QFileInfo::exists(percorsoIndice(cartella.path(), MatriceUtente)));
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella.path()).filePath("NUT4.MAT")));
}

namespace {

// Loads one user matrix and five distributed ones into a clsMatrici. Identifier 1 occurs in both
// indexes, so the rows also depend on the two kinds being kept apart. Init is checked with EXPECT
// because a fatal assertion cannot be used in a constructor.
class ElencoStampa : public testing::Test
{
protected:
    ElencoStampa()
    {
        scriviIndiceProva(cartella.path(), MatriceUtente, {recordProva(1, 10, 10, 9, 1, 15, 0, {}, 1500)});
        scriviIndiceProva(cartella.path(), MatriceDistribuita,
                          {
                              recordProva(1, 9, 9, 8, 1, 12, 0, {}, 30),
                              recordProva(5, 8, 8, 7, 1, 12, 0, {}, 30),
                              recordProva(2, 12, 10, 10, 1, 16, 0, {}, 40),
                              recordProva(3, 10, 10, 10, 1, 10, 0, {}, 1),
                              recordProva(4, 12, 10, 9, 1, 16, 4, "2", 50),
                          });
        EXPECT_TRUE(matrici.Init(cartella.path(), 10, 14, 20, 10, 3, 3));
    }

    // Joins the cells of each row with " | ", so that an expected row can be written as one
    // string.
    QStringList elenco(const SceltaElencoMatrici &scelta)
    {
        QStringList righe;
        for (const QStringList &r : RigheElencoMatrici(matrici, scelta))
            righe.append(r.join(" | "));
        return righe;
    }

    QTemporaryDir cartella;
    clsMatrici matrici;
};

// Expected rows, each made from one record of the fixture; the last cell is the column count with
// a dot between thousands.
const QString Integrale =
    QStringLiteral("10 Numeri in DECINE Garanzia 1 Dieci con 10 esatti Integrale assoluto | 1");
const QString Ridotto15 =
    QStringLiteral("15 Numeri in DECINE Garanzia 1 Nove con 10 esatti Ridotto assoluto | 1.500");
// The full guarantee, 10 out of 10, on groups of 12 is what separates this row from the reduced
// ones.
const QString Ortogonale =
    QStringLiteral("16 Numeri in DODICINE Garanzia 1 Dieci con 10 esatti Ortogonale assoluto | 40");
const QString Condizionato =
    QStringLiteral("16 Numeri in DODICINE Garanzia 1 Nove con 10 esatti Ridotto  2 punti su 4 numeri | 50");
// Fixed numbers are added to every size of the record: 12 numbers in groups of 9 guaranteeing 8
// out of 9 become, with 1 fixed, 13 in groups of 10 guaranteeing 9 out of 10. Fisse2 does the same
// with 2 on groups of 8.
const QString Fisse1 =
    QStringLiteral("13 Numeri in DECINE Garanzia 1 Nove con 10 esatti Ridotto 1 Fissa | 30");
const QString Fisse2 =
    QStringLiteral("14 Numeri in DECINE Garanzia 1 Nove con 10 esatti Ridotto 2 Fisse | 30");

} // namespace

TEST_F(ElencoStampa, RangesAndKindsChooseTheRows)
{
    struct Caso
    {
        const char *nome;
        SceltaElencoMatrici scelta;
        QStringList righe;
    };
    auto scelta = [](int nMin, int nMax, int fMin, int fMax, bool ridotti = true, bool ortogonali = true,
                     bool condizionati = true, int32_t cMin = 1, int32_t cMax = 999999) {
        SceltaElencoMatrici s;
        s.numeriMin = nMin;
        s.numeriMax = nMax;
        s.fisseMin = fMin;
        s.fisseMax = fMax;
        s.ridotti = ridotti;
        s.ortogonali = ortogonali;
        s.condizionati = condizionati;
        s.colonneMin = cMin;
        s.colonneMax = cMax;
        return s;
    };
    // Rows come in order of the numbers played, fixed ones included. A minimum above its maximum
    // is lowered to it, not swapped: 15 to 14 gives only the 14-number row, where a swap would
    // also bring in the one with 15. The full matrix passes whichever kinds are ticked, and
    // columns 2 to 1000 leave out the rows with 1 and 1.500.
    const std::vector<Caso> casi = {
        {"everything",
         scelta(10, 20, 0, 3),
         {Integrale, Fisse1, Fisse2, Ridotto15, Ortogonale, Condizionato}},
        {"at most 20 numbers",
         scelta(10, 25, 0, 3),
         {Integrale, Fisse1, Fisse2, Ridotto15, Ortogonale, Condizionato}},
        {"a minimum above its maximum", scelta(15, 14, 0, 3), {Fisse2}},
        {"fixed minimum above maximum", scelta(10, 20, 2, 1), {Fisse1}},
        {"orthogonal only", scelta(10, 20, 0, 0, false, true, false), {Integrale, Ortogonale}},
        {"reduced only", scelta(10, 20, 0, 0, true, false, false), {Integrale, Ridotto15}},
        // A conditioned reduced matrix is a reduced one too.
        {"conditioned only", scelta(10, 20, 0, 0, false, false, true), {Integrale}},
        {"columns 2 to 1000",
         scelta(10, 20, 0, 3, true, true, true, 2, 1000),
         {Fisse1, Fisse2, Ortogonale, Condizionato}},
        {"no columns", scelta(10, 20, 0, 3, true, true, true, 1, 0), {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(elenco(c.scelta), c.righe) << c.nome;
}

TEST(SceltaElencoMatrici, BoxesAreReadByTheirLeadingNumber)
{
    // The texts go in as column, number and fixed-number limits, minimum before maximum. What
    // follows the leading digits is ignored; empty, negative and non-numeric texts give 0, and so
    // does 300 as a limit on numbers, which is not cut down to some maximum.
    const SceltaElencoMatrici s = SceltaElencoMatrici::daTesti(" 12abc", "", "-3", "300", "2.5", "x");
    EXPECT_EQ(s.colonneMin, 12);
    EXPECT_EQ(s.colonneMax, 0);
    EXPECT_EQ(s.numeriMin, 0);
    EXPECT_EQ(s.numeriMax, 0);
    EXPECT_EQ(s.fisseMin, 2);
    EXPECT_EQ(s.fisseMax, 0);
}
