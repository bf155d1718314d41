/*
 * Checks how a draw turns into bytes and back, and how an archive of such records is read from
 * disk. Records built in memory are encoded with codifica, joined end to end and written to a
 * temporary folder by the fixture. They are then read through LettoreArchivio, record by record,
 * or LeggiEstrazioni, all at once. The number of draws depends on the file's length alone, so
 * damaged content still reads, and the record's own accessors turn bytes outside 1 to 20 into 0.
 */
#include "archive/LettoreArchivio.h"
#include "archive/RecordEstrazione.h"
#include "core/StatisticheArchivio.h"
#include "support/FileOstili.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The draw of 21 January 2013 as the archive stores it, byte for byte.
const QByteArray kEstrazione2013 =
    QByteArray::fromHex("010000001501dd070c03040508090d0f1011140a00000000003d8a01"
                        "4314ae57410000004066666666169cd6400000000000000000"
                        "48e1254285eb8141");

// The same draw as kEstrazione2013, built field by field, so that encoding and decoding are each
// checked against an independent form.
RecordEstrazione estrazione2013()
{
    RecordEstrazione r;
    r.Numero = 1;
    r.Giorno = 21;
    r.Mese = 1;
    r.Anno = 2013;
    r.Ora = 12;
    const uint8_t numeri[] = {3, 4, 5, 8, 9, 13, 15, 16, 17, 20, 10};
    // Entries run from 1 to 11 and entry 0 keeps its default. The last one, 10 here, is the
    // Numerone, apart from the ten drawn numbers.
    for (int i = 1; i <= 11; ++i)
        r.Numeri[std::size_t(i)] = numeri[i - 1];
    r.Vincita9 = 129.54f;
    r.Vincita8 = 13.48f;
    r.Vincita7 = 2.00f;
    r.Montepremi = 23152.35;
    r.Vincita8Piu = 41.47f;
    r.Vincita7Piu = 16.24f;
    return r;
}

// Draws numbered 1..n, each with its own bytes in every field.
QByteArray archivio(int n)
{
    QByteArray b;
    for (int k = 1; k <= n; ++k) {
        RecordEstrazione r = estrazione2013();
        r.Numero = 1000 + k;
        r.Giorno = uint8_t(k);
        r.Numeri[1] = uint8_t(k);
        r.Montepremi = 100.25 * k;
        r.Vincita7Piu = float(k) / 4;
        b += r.codifica();
    }
    return b;
}

class Archivio : public ::testing::Test
{
protected:
    QString scrivi(const QByteArray &contenuto)
    {
        const QString percorso = dir.filePath(QStringLiteral("Estrazioni.dat"));
        QFile f(percorso);
        // Truncate matters because tests rewrite the same path with shorter content. The file
        // closes on return, so the bytes are written out before the caller opens the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        return percorso;
    }

    QTemporaryDir dir;
};

} // namespace

TEST(RecordEstrazione, TheFieldsLieAtTheirOffsetsAndReadBackUnchanged)
{
    const RecordEstrazione r = estrazione2013();
    EXPECT_EQ(r.codifica().toHex(), kEstrazione2013.toHex());
    EXPECT_EQ(RecordEstrazione::leggi(kEstrazione2013.constData()), r);

    // Every byte of a record survives a read and a write, whatever it holds.
    QByteArray qualsiasi(RecordEstrazione::Lunghezza, '\0');
    // Steps of 3 do not repeat a byte within 256 positions: i = 42 gives 254 and i = 43 wraps to
    // 1. Two swapped bytes would therefore show.
    for (int i = 0; i < qualsiasi.size(); ++i)
        qualsiasi[i] = char(0x80 + i * 3);
    // Bytes are compared rather than records, since a floating-point field that happens to hold
    // NaN would not equal itself.
    EXPECT_EQ(RecordEstrazione::leggi(qualsiasi.constData()).codifica(), qualsiasi);
}

TEST(RecordEstrazione, BytesThatAreNoNumberCountAsEmpty)
{
    RecordEstrazione r;
    const struct
    {
        uint8_t byte;
        int estratto;
    } casi[] = {{0, 0}, {1, 1}, {20, 20}, {21, 0}, {255, 0}};
    for (const auto &c : casi) {
        r.Numeri[1] = c.byte;
        r.Numeri[11] = c.byte;
        EXPECT_EQ(r.Estratto(1), c.estratto) << int(c.byte);
        EXPECT_EQ(r.Estratto(11), c.estratto) << int(c.byte);
        // Entry 11 holds the same byte, yet the set must come from the drawn entries; an empty
        // result is 0, with no bit set.
        EXPECT_EQ(r.NumeriEstratti(), c.estratto ? bitNumero(c.estratto) : 0u) << int(c.byte);
    }
    // Entry 0 gets a valid number to show that the index itself is refused: Estratto answers for 1
    // to 11 and gives 0 outside.
    r.Numeri[0] = 5;
    EXPECT_EQ(r.Estratto(0), 0);
    EXPECT_EQ(r.Estratto(12), 0);

    // The Numerone is no drawn number of the set.
    r.Numeri = {0, 3, 3, 0, 20, 0, 0, 0, 0, 0, 0, 7};
    // The two 3s share one bit, the zeros add none, and the 7 in entry 11 stays out.
    EXPECT_EQ(r.NumeriEstratti(), bitNumero(3) | bitNumero(20));
}

TEST(RecordEstrazione, TheFirstNumberThatAnEarlierEntryHoldsIsTheRepeatedOne)
{
    // In 3, 5, 5, 3 the scan meets the second 5 before the second 3, so 5 is the answer. Zeros and
    // 21 never count as repeats, and a Numerone equal to a drawn number does not either.
    const struct
    {
        std::array<uint8_t, 12> numeri;
        int ripetuto;
    } casi[] = {
        {{0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},       {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0},
        {{0, 3, 5, 5, 3, 0, 0, 0, 0, 0, 0, 0}, 5},        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 20}, 0},
        {{0, 4, 0, 0, 9, 0, 0, 0, 0, 0, 0, 4}, 0},        {{0, 21, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 18, 0}, 18}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto &c : casi) {
        RecordEstrazione r;
        r.Numeri = c.numeri;
        EXPECT_EQ(r.NumeroRipetuto(), c.ripetuto) << testing::PrintToString(c.numeri);
    }
}

TEST_F(Archivio, DrawsComeInFileOrderAndAPartialRecordIsNoDraw)
{
    const QByteArray intero = archivio(4);
    for (qsizetype lunghezza = 0; lunghezza <= intero.size(); ++lunghezza) {
        const QString percorso = scrivi(intero.left(lunghezza));
        LettoreArchivio lettore(percorso);
        ASSERT_TRUE(lettore.apri());
        // The division drops a partial tail: one byte short of two records gives one draw. An
        // empty file opens and holds zero draws, which is not a failure.
        const int attese = int(lunghezza / RecordEstrazione::Lunghezza);
        EXPECT_EQ(lettore.NumeroEstrazioni(), attese) << lunghezza;

        const std::optional<std::vector<RecordEstrazione>> tutte = LeggiEstrazioni(percorso);
        ASSERT_TRUE(tutte.has_value());
        ASSERT_EQ(int(tutte->size()), attese);
        for (int k = 0; k < attese; ++k)
            EXPECT_EQ((*tutte)[std::size_t(k)].codifica(),
                      intero.mid(k * RecordEstrazione::Lunghezza, RecordEstrazione::Lunghezza));
    }
}

TEST_F(Archivio, AMissingFileFailsAndIsNotCreated)
{
    const QString percorso = dir.filePath(QStringLiteral("Estrazioni.dat"));
    LettoreArchivio lettore(percorso);
    EXPECT_FALSE(lettore.apri());
    RecordEstrazione r;
    // Reading after a failed open must simply report that there is no draw.
    EXPECT_FALSE(lettore.prossima(r));
    EXPECT_FALSE(LeggiEstrazioni(percorso).has_value());
    EXPECT_FALSE(QFileInfo::exists(percorso));

    for (FileOstile tipo : fileOstili()) {
        creaFileOstile(percorso, tipo, EstrazioniMassimeArchivio * RecordEstrazione::Lunghezza + 1);
        EXPECT_FALSE(LettoreArchivio(percorso).apri()) << nomeFileOstile(tipo);
        EXPECT_FALSE(LeggiEstrazioni(percorso).has_value()) << nomeFileOstile(tipo);
    }
}

TEST_F(Archivio, AnyBytesReadAsDrawsWithoutFailing)
{
    // The fixed seed repeats the same damage on each run.
    QRandomGenerator casuale(16);
    const QByteArray intero = archivio(20);
    for (int prova = 0; prova < 200; ++prova) {
        QByteArray guasto = intero;
        for (int k = 0; k < 8; ++k)
            guasto[casuale.bounded(int(guasto.size()))] = char(casuale.bounded(256));
        const std::optional<std::vector<RecordEstrazione>> tutte = LeggiEstrazioni(scrivi(guasto));
        ASSERT_TRUE(tutte.has_value());
        ASSERT_EQ(tutte->size(), 20u);
        // Indices 0 and 12 are asked for as well, so the range check is exercised along with the
        // damaged bytes.
        for (const RecordEstrazione &r : *tutte)
            for (int i = 0; i <= 12; ++i)
                EXPECT_LE(r.Estratto(i), 20);
    }
}

TEST_F(Archivio, LargeArchivesAreReadAcrossSeveralBlocks)
{
    const int n = 20000;
    QByteArray b;
    RecordEstrazione r;
    for (int k = 1; k <= n; ++k) {
        r.Numero = k;
        b += r.codifica();
    }
    LettoreArchivio lettore(scrivi(b));
    ASSERT_TRUE(lettore.apri());
    int atteso = 0;
    while (lettore.prossima(r))
        EXPECT_EQ(r.Numero, ++atteso);
    EXPECT_EQ(atteso, n);
    // prossima returns false both at the end and on failure; errore tells the two apart.
    EXPECT_FALSE(lettore.errore());
}
