/*
 * Exercises AllineaMatrici on the user's matrix index in temporary folders. The tests write an
 * index of 24-byte records, run the compaction and compare what is then on disk, both as
 * identifiers and as raw bytes. An empty string returned means success; after a failure it carries
 * the message for the user. No folder is shared between tests, so their order does not matter.
 */
#include "LibreriaProva.h"

#include "shop/matrices/CompattaMatrici.h"
#include "support/ChiamateRegistrate.h"

#include <QTemporaryDir>

namespace {

std::vector<int32_t> identificativi(const QString &cartella)
{
    std::vector<int32_t> id;
    // Held in a local so that the records outlive the loop; value() takes a readable index for
    // granted.
    const auto record = leggiIndiceMatrici(percorsoIndice(cartella, MatriceUtente)).value();
    for (const RecordMatrice &r : record)
        id.push_back(r.id);
    return id;
}

// The two strings are name filters, so the result holds whichever of the two files exists; an
// empty list means neither does.
QStringList avanzi(const QString &cartella)
{
    return QDir(cartella).entryList({"UTNumeri.RIP", "UTNumeri.BAK"}, QDir::Files);
}

} // namespace

TEST(AllineaMatrici, DeletedRecordsLeaveTheIndexAndTheOthersKeepTheirOrder)
{
    QTemporaryDir cartella;
    // An identifier of 0 or below marks a dropped record: of 3, 0, 7, 0 and -2 only 3 and 7 may
    // remain.
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(3, 10, 10, 9, 1, 15), recordProva(0, 8, 8, 7, 1, 12),
                       recordProva(7, 10, 10, 9, 1, 16), recordProva(0, 9, 9, 8, 1, 14),
                       recordProva(-2, 9, 9, 8, 1, 14)});
    const QByteArray prima = contenutoFile(percorsoIndice(cartella.path(), MatriceUtente));
    std::vector<int> progressi;
    EXPECT_EQ(AllineaMatrici(cartella.path(), [&](int p) { progressi.push_back(p); }), "");
    EXPECT_EQ(identificativi(cartella.path()), (std::vector<int32_t>{3, 7}));
    // At 24 bytes a record, 3 starts at offset 0 and 7 at offset 48; their bytes must arrive
    // unaltered.
    EXPECT_EQ(contenutoFile(percorsoIndice(cartella.path(), MatriceUtente)),
              prima.left(24) + prima.mid(48, 24));
    // Progress comes once per record, dropped ones included: the first of five gives 20, the last
    // 100.
    EXPECT_EQ(progressi, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(avanzi(cartella.path()).isEmpty());

    // An index without records compacts to zero bytes and counts as success; the progress function
    // may be left out.
    scriviIndiceProva(cartella.path(), MatriceUtente, {});
    EXPECT_EQ(AllineaMatrici(cartella.path()), "");
    EXPECT_EQ(contenutoFile(percorsoIndice(cartella.path(), MatriceUtente)), QByteArray());
}

// Files of someone else's at the names of the safety copies an earlier release made beside the index
// ("UTNumeri.RIP", "UTNumeri.BAK") stay as they are, and the index is compacted all the same.
TEST(AllineaMatrici, FilesAtTheNamesOfAnEarlierReleasesCopiesStay)
{
    QTemporaryDir cartella;
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(0, 10, 10, 9, 1, 15), recordProva(4, 8, 8, 7, 1, 12)});
    scriviFileProva(QDir(cartella.path()).filePath("UTNumeri.BAK"), "vecchio");
    scriviFileProva(QDir(cartella.path()).filePath("UTNumeri.RIP"), "vecchissimo");
    EXPECT_EQ(AllineaMatrici(cartella.path()), "");
    EXPECT_EQ(identificativi(cartella.path()), (std::vector<int32_t>{4}));
    EXPECT_EQ(contenutoFile(QDir(cartella.path()).filePath("UTNumeri.BAK")), "vecchio");
    EXPECT_EQ(contenutoFile(QDir(cartella.path()).filePath("UTNumeri.RIP")), "vecchissimo");
}

// A new index the disk refuses leaves the old one exactly as it was, and nothing beside it; the
// failure names the file and why.
TEST(AllineaMatrici, AFailureLeavesTheIndexExactlyAsItWas)
{
    QTemporaryDir cartella;
    const QString indice = percorsoIndice(cartella.path(), MatriceUtente);
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(0, 10, 10, 9, 1, 15), recordProva(4, 8, 8, 7, 1, 12)});
    const QByteArray prima = contenutoFile(indice);
    {
        // The recorder lives only in this block, so the comparisons below run after it is gone.
        ChiamateRegistrate chiamate;
        chiamate.guasta(QStringLiteral("write"), ENOSPC);
        const QString errore = AllineaMatrici(cartella.path());
        EXPECT_EQ(errore,
                  "Impossibile scrivere il file <" + indice +
                      ">.\r\n\r\nIl disco è pieno o il file supera la dimensione massima consentita.");
    }
    EXPECT_EQ(contenutoFile(indice), prima);
    // Hidden entries are listed too, so a temporary file left under a dotted name would also fail
    // the test.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"UTNumeri.DSC"});

    // Without an index nothing is made up.
    QTemporaryDir vuota;
    EXPECT_FALSE(AllineaMatrici(vuota.path()).isEmpty());
    EXPECT_TRUE(QDir(vuota.path()).isEmpty());
}
