// The update record's reader and writer: its bytes, and every damaged file read safely.
#include "core/avvio/RecordAggiornamenti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

QByteArray doppio(double d)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &d, 8); // the test machines are little-endian, as the file is
    return b;
}

// A record as the program leaves it: the last check, then the three items downloaded.
QByteArray recordVero()
{
    // Setting record 550 right after record 1 fills the gap with zeros. With eight bytes per
    // record, the 552 records take 4416 bytes.
    RecordAggiornamenti r;
    r.impostaData(1, 46367.4375);
    r.impostaData(550, 46300.5);
    r.impostaData(551, 46360.25);
    r.impostaData(552, 46361.0);
    return r.byte();
}

} // namespace

TEST(RecordAggiornamenti, RecordsAreLittleEndianDaysNumberedFromOne)
{
    RecordAggiornamenti r(doppio(2.5) + doppio(0) + doppio(46000.75));
    EXPECT_EQ(r.data(1), 2.5);
    EXPECT_EQ(r.data(2), 0);
    EXPECT_EQ(r.data(3), 46000.75);
    EXPECT_EQ(r.data(4), 0) << "beyond the end";
    EXPECT_EQ(r.data(0), 0);

    // The record has three dates, so writing the fifth adds a zero fourth one: 5 times 8 gives the
    // 40 bytes checked below.
    EXPECT_TRUE(r.impostaData(5, 1.25));
    EXPECT_EQ(r.byte(), doppio(2.5) + doppio(0) + doppio(46000.75) + doppio(0) + doppio(1.25));
    // Numbers start at one and end at RecordMassimo. A number outside that range is refused and
    // the bytes stay as they were.
    EXPECT_FALSE(r.impostaData(0, 1));
    EXPECT_FALSE(r.impostaData(RecordAggiornamenti::RecordMassimo + 1, 1));
    EXPECT_EQ(r.byte().size(), 40);
}

TEST(RecordAggiornamenti, ARecordThatIsNoDateReadsAsNone)
{
    for (double d : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300, -4.0e6})
        EXPECT_EQ(RecordAggiornamenti(doppio(d)).data(1), 0) << d;
    // Seven bytes are one short of a record, so the date in them is not read in part.
    EXPECT_EQ(RecordAggiornamenti(doppio(7.5).left(7)).data(1), 0) << "a cut record";
}

TEST(RecordAggiornamenti, ReadsOnlyARegularFileOfBoundedSizeAndNeverCreatesIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Update.dat"));
    RecordAggiornamenti r;
    EXPECT_FALSE(r.leggi(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(r.leggi(dir.path()));

    QFile grande(file);
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    grande.write(doppio(3.0));
    // The first eight bytes still hold a good date, 3.0, so a refusal can come from the size
    // alone. Nothing of the file may be kept, as the zero read afterwards shows.
    ASSERT_TRUE(grande.resize(RecordAggiornamenti::DimensioneMassima + 1));
    grande.close();
    EXPECT_FALSE(r.leggi(file));
    EXPECT_EQ(r.data(1), 0);

    // Saves over the oversized file, so this also covers replacing a file that could not be read.
    ASSERT_TRUE(RecordAggiornamenti(recordVero()).scrivi(file));
    ASSERT_TRUE(r.leggi(file));
    EXPECT_EQ(r.byte(), recordVero());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Update.dat")})
        << "the save leaves no temporary file";
}

TEST(RecordAggiornamenti, EveryTruncationAndRandomMutationReadsSafely)
{
    const QByteArray vero = recordVero();
    for (qsizetype n = 0; n <= vero.size(); ++n) {
        const RecordAggiornamenti r(vero.left(n));
        // Record 552 is the last one, so losing even one byte at the end makes it read as 0.
        EXPECT_EQ(r.data(552), n == vero.size() ? 46361.0 : 0) << n;
    }
    // A fixed seed repeats the same damage on every run, so the number printed on failure leads
    // back to the case.
    std::mt19937 caso(3);
    for (int prova = 0; prova < 2000; ++prova) {
        QByteArray b = vero;
        for (int m = 0; m < 8; ++m)
            b[std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso)] =
                char(std::uniform_int_distribution<int>(0, 255)(caso));
        const RecordAggiornamenti r(b);
        for (int n : {1, 550, 551, 552}) {
            const double d = r.data(n);
            // Random bytes may well form a valid date, so the value itself is not checked, just
            // that it is finite and within 3 million days of zero.
            ASSERT_TRUE(std::isfinite(d) && std::fabs(d) <= 3.0e6) << prova;
        }
    }
}
