/*
 * Checks how matrix indexes and matrix rows are stored on disk, and which index records are
 * superseded by others. The file tests work in temporary folders: raw bytes are put down with
 * scrivi or fetched with contenuto, so readers and writers are compared with the bytes themselves
 * and not just with each other. record supplies one base record that the tests vary. The last test
 * needs no files and works on a list in memory.
 */
#include "engine/riduzione/IndiceMatrici.h"

#include "FixtureMatrici.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison with
// an empty file fails when the file is missing.
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// A failed open returns from this helper alone; the calling test records the failure and goes on.
// The bytes are flushed when f is destroyed, before the caller opens the path again.
void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// The default condition has 8 characters, two fewer than its field, and 70000 does not fit in 16
// bits, so both the padding and the full width of colonne are exercised.
RecordMatrice record(int32_t id, const QByteArray &condizione = "DA 2 A 3")
{
    RecordMatrice r;
    r.id = id;
    r.tipoGiocata = 9;
    r.estratti = 10;
    r.garanzia = 8;
    r.garanziaNumero = 2;
    r.numeri = 12;
    r.numeriCondizionati = 4;
    r.condizione = condizione;
    r.colonne = 70000;
    return r;
}

} // namespace

TEST(IndiceMatrici, ARecordIsItsTwentyFourBytesWithTheConditionPaddedOrCut)
{
    QByteArray atteso = byteRecord({-7, 9, 10, 8, 2, 12, 4, 70000});
    // Bytes 0 to 3 hold the id, 10 to 19 the condition and 20 to 23 colonne. byteRecord is given
    // no condition, so it is put in here with its two padding spaces.
    atteso.replace(10, 10, "DA 2 A 3  ");
    EXPECT_EQ(record(-7).inByte(), atteso);
    const RecordMatrice riletto = RecordMatrice::daByte(atteso.constData());
    EXPECT_EQ(riletto.inByte(), atteso);
    EXPECT_EQ(riletto.id, -7);
    EXPECT_EQ(riletto.colonne, 70000);
    // The padding is kept on reading: a record read back has a longer condizione than the one it
    // was written from, though their bytes agree.
    EXPECT_EQ(riletto.condizione, "DA 2 A 3  ");

    EXPECT_EQ(record(1, "0123456789ABC").inByte().mid(10, 10), "0123456789");
    EXPECT_EQ(record(1, "").inByte().mid(10, 10), QByteArray(10, ' '));
}

TEST(IndiceMatrici, AnIndexIsCountedInWholeRecordsOrRoundedHalfToEven)
{
    struct Caso
    {
        int interi;
        int avanzo;
        std::size_t soloInteri;
        std::size_t arrotondato;
    };
    // With 24 bytes a record, 2 records and 12 bytes are 2.5 and round to 2, while 1 record and 12
    // bytes are 1.5 and also round to 2. With 13 bytes over, the half is passed and 2 becomes 3.
    const Caso casi[] = {
        {2, 0, 2, 2}, {2, 11, 2, 2}, {2, 12, 2, 2}, {1, 12, 1, 2}, {2, 13, 2, 3}, {0, 23, 0, 1}, {0, 0, 0, 0},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("UTNumeri.DSC");
        QByteArray dati;
        for (int i = 1; i <= c.interi; ++i)
            dati += record(i).inByte();
        // A filler other than 0 tells bytes taken from the file apart from those supplied for the
        // missing part.
        dati += QByteArray(c.avanzo, '\x05');
        scrivi(percorso, dati);
        const auto interi = leggiIndiceMatrici(percorso);
        const auto arrotondato = leggiIndiceMatrici(percorso, ConteggioIndice::ArrotondatoPari);
        ASSERT_TRUE(interi && arrotondato);
        EXPECT_EQ(interi->size(), c.soloInteri) << c.interi << '+' << c.avanzo;
        ASSERT_EQ(arrotondato->size(), c.arrotondato) << c.interi << '+' << c.avanzo;
        if (c.arrotondato > std::size_t(c.interi)) {
            // The bytes the file lacks read as 0.
            const RecordMatrice &ultimo = arrotondato->back();
            // The cases that round up have at least 12 bytes over, so the id is complete. 23 bytes
            // reach three of the four bytes of colonne, low byte first; 12 or 13 reach none.
            EXPECT_EQ(ultimo.id, 0x05050505);
            EXPECT_EQ(ultimo.colonne, c.avanzo > 20 ? 0x00050505 : 0);
        }
    }
}

TEST(IndiceMatrici, MissingFoldersAndFilesAreNeitherReadNorCreated)
{
    QTemporaryDir cartella;
    EXPECT_FALSE(leggiIndiceMatrici(cartella.filePath("QPNumeri.DSC")));
    EXPECT_FALSE(leggiIndiceMatrici(cartella.path()));
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
    EXPECT_FALSE(scriviIndiceMatrici(cartella.filePath("manca/UTNumeri.DSC"), {record(1)}));

    const RigheMatriceLette mancante = leggiTutteLeRigheMatrice(cartella.filePath("NUT1.MAT"), 5, 10);
    EXPECT_EQ(mancante.errore, ErroreRigheMatrice::NonApribile);
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

TEST(IndiceMatrici, WritingAnIndexReplacesTheWholeFile)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("UTNumeri.DSC");
    // The 100 old bytes are more than the 48 written next, so a file not emptied first would keep
    // a visible tail.
    scrivi(percorso, QByteArray(100, 'x'));
    ASSERT_TRUE(scriviIndiceMatrici(percorso, {record(3), record(9)}));
    EXPECT_EQ(contenuto(percorso), record(3).inByte() + record(9).inByte());
    ASSERT_TRUE(scriviIndiceMatrici(percorso, {}));
    EXPECT_EQ(contenuto(percorso), QByteArray());
}

TEST(IndiceMatrici, RowsAreWrittenAsFifteenBytesAndReadBackWhole)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("NUT4.MAT");
    ASSERT_TRUE(scriviRigheMatrice(percorso, {{1, 2, 3}, {2, 4, 5}}));
    // The length 30 is given because the literal holds zero bytes, at the first of which
    // QByteArray would otherwise stop.
    EXPECT_EQ(contenuto(percorso), QByteArray("\1\2\3\0\0\0\0\0\0\0\0\0\0\0\0"
                                              "\2\4\5\0\0\0\0\0\0\0\0\0\0\0\0",
                                              30));
    const RigheMatriceLette lette = leggiTutteLeRigheMatrice(percorso, 3, 5);
    EXPECT_EQ(lette.errore, ErroreRigheMatrice::Nessuno);
    EXPECT_EQ(lette.righe, (std::vector<RigaMatrice>{{1, 2, 3}, {2, 4, 5}}));
    // Fewer positions read only the first bytes of each row; none gives empty rows.
    EXPECT_EQ(leggiTutteLeRigheMatrice(percorso, 2, 5).righe, (std::vector<RigaMatrice>{{1, 2}, {2, 4}}));
    EXPECT_EQ(leggiTutteLeRigheMatrice(percorso, 0, 5).righe, (std::vector<RigaMatrice>{{}, {}}));

    ASSERT_TRUE(scriviRigheMatrice(percorso, {}));
    const RigheMatriceLette vuota = leggiTutteLeRigheMatrice(percorso, 3, 5);
    EXPECT_EQ(vuota.errore, ErroreRigheMatrice::Nessuno);
    EXPECT_TRUE(vuota.righe.empty());

    // A row of more than 15 positions cannot be stored: the old file stays.
    ASSERT_TRUE(scriviRigheMatrice(percorso, {{1, 2, 3}}));
    EXPECT_FALSE(scriviRigheMatrice(percorso, {RigaMatrice(16, 1)}));
    EXPECT_EQ(contenuto(percorso).size(), 15);
}

TEST(IndiceMatrici, DamagedMatrixFilesAreRefusedWhole)
{
    struct Caso
    {
        const char *nome;
        QByteArray dati;
        int posizioni;
    };
    const QByteArray buona("\1\2\3\0\0\0\0\0\0\0\0\0\0\0\0", 15);
    // A sound row is written before these bytes, so refusing the file must also drop rows that
    // could be read. The first four cases spoil what follows, for example with a 6 where the
    // highest number is 5; the last two keep both rows sound and pass an impossible count of
    // positions.
    const Caso casi[] = {
        {"partial row", buona + QByteArray(14, '\0'), 3},
        {"position 0", QByteArray("\1\0\3", 3) + QByteArray(12, '\0'), 3},
        {"position above N", QByteArray("\1\2\6", 3) + QByteArray(12, '\0'), 3},
        {"position repeated", QByteArray("\1\2\2", 3) + QByteArray(12, '\0'), 3},
        {"more positions than a row", buona, 16},
        {"negative positions", buona, -1},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("NUT1.MAT");
        scrivi(percorso, buona + c.dati);
        const RigheMatriceLette lette = leggiTutteLeRigheMatrice(percorso, c.posizioni, 5);
        EXPECT_EQ(lette.errore, ErroreRigheMatrice::Danneggiato) << c.nome;
        EXPECT_TRUE(lette.righe.empty()) << c.nome;
    }
}

// Of the records making the same request only the one with the fewest rows, the later among
// equals, is offered; a record differing in any field of the request stands alone.
TEST(IndiceMatrici, AMatrixIsReplacedByALaterOneOfNoMoreRowsForTheSameRequest)
{
    const auto conRighe = [](int32_t id, int32_t colonne) {
        RecordMatrice r = record(id);
        r.colonne = colonne;
        return r;
    };
    // One row is fewer than records 1 to 5 have, so if the changed field were left out of the
    // comparison this record would replace them and the flags would differ.
    const auto diverso = [&](int32_t id, const std::function<void(RecordMatrice &)> &cambia) {
        RecordMatrice r = conRighe(id, 1);
        cambia(r);
        return r;
    };
    const std::vector<RecordMatrice> indice = {
        conRighe(1, 50), // replaced by 2, then by 4
        conRighe(2, 40),
        conRighe(3, 30), // replaced by 4, of as many rows and later
        conRighe(4, 30),
        conRighe(5, 35), // later, but larger than 4: replaced
        diverso(6, [](RecordMatrice &r) { r.tipoGiocata = 10; }),
        diverso(7, [](RecordMatrice &r) { r.estratti = 9; }),
        diverso(8, [](RecordMatrice &r) { r.garanzia = 7; }),
        diverso(9, [](RecordMatrice &r) { r.garanziaNumero = 1; }),
        diverso(10, [](RecordMatrice &r) { r.numeri = 13; }),
        diverso(11, [](RecordMatrice &r) { r.numeriCondizionati = 5; }),
        diverso(12, [](RecordMatrice &r) { r.condizione = "DA 1 A 3"; }),
    };
    EXPECT_EQ(matriciSuperate(indice), (std::vector<bool>{true, true, true, false, true, false, false, false,
                                                          false, false, false, false}));
    EXPECT_TRUE(matriciSuperate({}).empty());
}
