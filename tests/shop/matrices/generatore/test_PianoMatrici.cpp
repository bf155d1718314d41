/*
 * Checks the reader of the matrix plan, a text with one matrix per line and eight whole numbers in
 * each. The tests go from a small plan through single bad lines to the shipped plan, cut short or
 * changed at random. A plan reads whole or not at all: on an error the entries are empty, and the
 * result carries the number of the faulty line and a message. The last test checks the order of
 * the shipped entries.
 */
#include "shop/matrices/generatore/PianoMatrici.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

TEST(PianoMatrici, ReadsEveryFieldSkippingCommentsAndBlankLines)
{
    // The two entries differ in leading blanks, a tab and a carriage return before the newline,
    // none of which may reach a value: the 263 right before "\r\n" must still read as 263.
    const PianoLetto piano = leggiPianoMatrici("# ID N k m t vincite fisse obiettivo\n"
                                               "\n"
                                               "  12 16 10 10 9 1 0 263\r\n"
                                               "131\t11 9 9 7 1 1 1\n");
    ASSERT_TRUE(piano.errore.isEmpty()) << piano.errore.toStdString();
    ASSERT_EQ(piano.voci.size(), 2u);
    const VoceMatrice &v = piano.voci[1];
    EXPECT_EQ(std::vector<int64_t>(
                  {v.id, v.numeri, v.perRiga, v.estratti, v.punti, v.vincite, v.fisse, v.obiettivo}),
              std::vector<int64_t>({131, 11, 9, 9, 7, 1, 1, 1}));
    EXPECT_EQ(piano.voci[0].obiettivo, 263);
}

TEST(PianoMatrici, ABadLineIsNamedAndNothingIsRead)
{
    // Each row breaks one rule. For example "1 16 10 10 6 1 0 263" asks for 10 exact numbers and 6
    // points, a gap of 4 where 3 is the most allowed.
    const struct
    {
        const char *riga;
        const char *perche;
    } casi[] = {
        {"1 16 10 10 9 1 0", "servono 8 numeri"},
        {"1 16 10 10 9 1 0 263 4", "servono 8 numeri"},
        {"1 16 10 10 nove 1 0 263", "\"nove\" non è un numero intero valido"},
        {"1 16 10 10 9 1 0 -3", "\"-3\" non è un numero intero valido"},
        {"1 16 10 10 9 1 0 99999999999", "\"99999999999\" non è un numero intero valido"},
        {"0 16 10 10 9 1 0 263", "l'ID deve essere maggiore di 0"},
        {"1 21 10 10 9 1 0 263", "le posizioni devono essere da 1 a 20"},
        {"1 9 10 10 9 1 0 263", "le posizioni per riga devono essere da 3 a 15"},
        {"1 16 10 17 9 1 0 263", "gli esatti devono essere da 1 alle posizioni"},
        {"1 16 10 10 11 1 0 263", "i punti devono essere da 1"},
        {"1 16 10 10 6 1 0 263", "gli esatti superano i punti di più di 3"},
        {"1 16 10 10 9 2 0 263", "le vincite garantite devono essere 1"},
        {"1 16 10 10 9 1 4 263", "le fisse devono essere da 0 a 3"},
        {"1 16 10 10 9 1 1 263", "con le sue fisse la matrice non sarebbe mai proposta"},
        {"1 16 9 9 8 1 0 263", "con le sue fisse la matrice non sarebbe mai proposta"},
        {"1 16 10 10 9 1 0 0", "l'obiettivo deve essere almeno 1 riga"},
        {"3 16 10 10 9 1 0 263", "l'ID 3 è già usato"},
    };
    for (const auto &c : casi) {
        const QByteArray testo =
            QByteArray("# piano\n3 12 10 10 9 1 0 6\n") + c.riga + "\n4 13 10 10 9 1 0 13\n";
        const PianoLetto piano = leggiPianoMatrici(testo);
        EXPECT_TRUE(piano.voci.empty()) << c.riga;
        EXPECT_EQ(piano.rigaErrata, 3) << c.riga;
        EXPECT_TRUE(piano.errore.startsWith("Piano delle matrici, riga 3: ")) << piano.errore.toStdString();
        EXPECT_TRUE(piano.errore.contains(QString::fromUtf8(c.perche))) << piano.errore.toStdString();
    }
    EXPECT_FALSE(leggiFilePianoMatrici(QDir::temp().filePath("nessun-piano.txt")).errore.isEmpty());
}

// The shipped plan reads whole; every truncation and random change of it either still reads
// (each line checked) or names the line that went wrong, and reads nothing.
TEST(PianoMatrici, TruncationsAndChangesOfTheShippedPlanReadWholeOrNameALine)
{
    const PianoLetto distribuito = leggiFilePianoMatrici(QStringLiteral(CV_MATRICI_DATA "/piano.txt"));
    ASSERT_TRUE(distribuito.errore.isEmpty()) << distribuito.errore.toStdString();
    ASSERT_GT(distribuito.voci.size(), 100u);
    QFile f(QStringLiteral(CV_MATRICI_DATA "/piano.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray intero = f.readAll();
    const auto righe = intero.count('\n');

    // An ASSERT in this lambda leaves only the lambda, so after a failure the loops below go on
    // with their next text.
    const auto prova = [&](const QByteArray &testo) {
        const PianoLetto piano = leggiPianoMatrici(testo);
        if (piano.errore.isEmpty()) {
            for (const VoceMatrice &v : piano.voci)
                ASSERT_TRUE(v.id > 0 && v.numeri <= 20 && v.punti <= v.estratti && v.obiettivo > 0);
        } else {
            ASSERT_TRUE(piano.voci.empty());
            ASSERT_GE(piano.rigaErrata, 1);
            ASSERT_LE(piano.rigaErrata, righe + 1);
            ASSERT_TRUE(piano.errore.contains(QStringLiteral("riga %1:").arg(piano.rigaErrata)));
        }
    };
    // A step of 7 bytes cuts lines at varying places, starting from the empty text.
    for (qsizetype n = 0; n <= intero.size(); n += 7)
        prova(intero.left(n));
    // The fixed seed repeats the same changes on every run with the same standard library.
    std::mt19937 caso(25);
    for (int i = 0; i < 500; ++i) {
        QByteArray b = intero;
        // The literal has 15 characters, so index 15 picks its closing zero and a NUL byte can
        // land in the plan too.
        for (int m = 0; m < 3; ++m)
            b[std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso)] =
                "0123456789 \n#x-"[std::uniform_int_distribution<int>(0, 15)(caso)];
        prova(b);
    }
}

// A saved automatic system loads its rows by position in the catalogue, which follows the plan:
// a matrix that replaces another must stand right after it, or the rows of every saved system
// would shift onto other matrices.
TEST(PianoMatrici, EveryShippedReplacementStandsRightAfterTheMatrixItReplaces)
{
    const PianoLetto piano =
        leggiFilePianoMatrici(QDir(QStringLiteral(CV_MATRICI_DATA)).filePath("piano.txt"));
    ASSERT_TRUE(piano.errore.isEmpty()) << piano.errore.toStdString();
    int sostituzioni = 0;
    for (std::size_t i = 0; i < piano.voci.size(); ++i) {
        // An ID from 1000 up marks a replacement and is the replaced ID plus 1000: 1016 must
        // directly follow 16.
        if (piano.voci[i].id < 1000)
            continue;
        ++sostituzioni;
        // Without this stop, a replacement in first place would make i - 1 wrap around.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(piano.voci[i - 1].id, piano.voci[i].id - 1000) << piano.voci[i].id;
    }
    // Keeps the test from passing on a plan with no replacements, where the loop would check
    // nothing.
    EXPECT_GT(sostituzioni, 0);
}
