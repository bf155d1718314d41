/*
 * Checks the rankings and the draw history read from binary archive files, which the tests build
 * byte by byte in a temporary folder. The fixture points gArchivioPath at that folder, so a test
 * writes its file first and then calls the reader; it also installs a scripted prompter that
 * records the messages shown. Rankings and the two word vectors of CaricaStorico count from 1,
 * with entry 0 holding no data. CaricaStorico gives the newest draw first, while LeggiStorico
 * gives records oldest first and tells failures through an error value.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/StatisticheArchivio.h"
#include "support/FileOstili.h"

#include "support/StoricoProva.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// The fields in the order of the file. A ranking row gives them in another order: number, delay,
// frequency, maximum delay, rounded cycle.
struct Statistica
{
    int32_t ritardo, ritardoMassimo, frequenza;
    float ciclo;
};

// Fixes the byte order to little-endian whatever the host: three 32-bit integers at offsets 0, 4
// and 8, the float at 12.
QByteArray record(const Statistica &s)
{
    QByteArray b(16, '\0');
    qToLittleEndian(s.ritardo, b.data());
    qToLittleEndian(s.ritardoMassimo, b.data() + 4);
    qToLittleEndian(s.frequenza, b.data() + 8);
    qToLittleEndian(s.ciclo, b.data() + 12);
    return b;
}

class Statistiche : public ::testing::Test
{
protected:
    // QTemporaryDir::path() has no closing slash, so it is added here.
    void SetUp() override { gArchivioPath = dir.path() + u'/'; }

    // Replaces a file of the same name whole, since WriteOnly truncates it. The QFile closes as it
    // leaves scope, so the bytes are written out before the caller reads them. A failed ASSERT
    // leaves only this helper, and the test goes on.
    void scrivi(const QString &nome, const QByteArray &byte)
    {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }

    // An "Ambate.dat" whose number n has Ritardo r[n-1] and Frequenza 100 - n.
    void ambate(const std::vector<int32_t> &ritardi)
    {
        // Needs at least 20 delays. The other fields depend on n too, so that a misplaced field
        // shows: number 12 has maximum delay 62, frequency 88 and cycle 12.5.
        QByteArray b;
        for (int n = 1; n <= 20; ++n)
            b += record({ritardi[std::size_t(n - 1)], 50 + n, 100 - n, float(n) + 0.5f});
        scrivi(QStringLiteral("Ambate.dat"), b);
    }

    QTemporaryDir dir;
    PrompterScriptatoInstallato installato;
};

// Takes field k of the rows from 1 on; the result counts from 0, so its first entry belongs to row
// 1.
std::vector<int32_t> colonna(const Classifica &c, int k)
{
    std::vector<int32_t> v;
    for (std::size_t r = 1; r < c.size(); ++r)
        v.push_back(c[r][std::size_t(k)]);
    return v;
}

} // namespace

TEST_F(Statistiche, RowsHoldTheFieldsInReportOrderAndCycleRoundedToEven)
{
    std::vector<int32_t> ritardi(20, 0);
    ritardi[11] = 9; // number 12 is the most delayed
    ambate(ritardi);
    const Classifica c = ClassificaAmbateDecrescente();
    ASSERT_EQ(c.size(), 21u);
    EXPECT_EQ(c[1], (RigaClassifica{12, 9, 88, 62, 12})); // cycle 12.5 -> 12
    EXPECT_EQ(c[2], (RigaClassifica{2, 0, 98, 52, 2}));   // 2.5 -> 2
    EXPECT_EQ(c[3][4], 4);                                // 3.5 -> 4
    EXPECT_EQ(c[12][0], 1);                               // swapped with the first row
    // A file that reads well shows no message.
    EXPECT_TRUE(installato.prompter.testiMessaggi().isEmpty());
}

TEST_F(Statistiche, TheExchangeSortDecidesTheOrderOfEqualKeys)
{
    // Every Ritardo equal: no swap happens, so the file order stays.
    ambate(std::vector<int32_t>(20, 4));
    std::vector<int32_t> ordine(20);
    std::iota(ordine.begin(), ordine.end(), 1);
    EXPECT_EQ(colonna(ClassificaAmbateDecrescente(), 0), ordine);
    // Frequenza 99..80 ascending: fully reversed.
    std::reverse(ordine.begin(), ordine.end());
    EXPECT_EQ(colonna(ClassificaAmbateCrescente(), 0), ordine);

    // Keys 2, 2, 3 on the first three rows come out as the third, second, first row.
    std::vector<int32_t> ritardi(20, 0);
    ritardi[0] = 2;
    ritardi[1] = 2;
    ritardi[2] = 3;
    ambate(ritardi);
    // The first row stays against the second, 2 against 2, then changes places with the third, 3
    // against 2, which gives 3, 2, 1. A stable sort would give 3, 1, 2, so replacing the algorithm
    // changes the ranking.
    const std::vector<int32_t> numeri = colonna(ClassificaAmbateDecrescente(), 0);
    EXPECT_EQ(std::vector<int32_t>(numeri.begin(), numeri.begin() + 3), (std::vector<int32_t>{3, 2, 1}));

    // Pair k has frequency 190 - k, so the ascending ranking runs from pair 190 with 0 to pair 1
    // with 189. The delays k % 7 repeat, so only the extremes are checked there: 6 first and 0
    // last.
    QByteArray ambi;
    for (int k = 1; k <= 190; ++k)
        ambi += record({k % 7, 0, 190 - k, 1.0f});
    scrivi(QStringLiteral("Ambi.dat"), ambi);
    const Classifica crescente = ClassificaAmbiCrescente();
    EXPECT_EQ(crescente[1][0], 190);
    EXPECT_EQ(crescente[190][0], 1);
    const Classifica decrescente = ClassificaAmbiDecrescente();
    EXPECT_EQ(decrescente[1][1], 6);
    EXPECT_EQ(decrescente[190][1], 0);
}

TEST_F(Statistiche, UnreadableFilesGiveTheMessageAndZeroRows)
{
    // A good file is 190 records of 16 bytes, 3040 in all. Two cases miss that by one byte, 3039
    // and 3041; the damaged one has the right size but a NaN in its last record, which a check of
    // the size alone would let through.
    const struct
    {
        const char *caso;
        QByteArray contenuto;
        bool presente;
    } casi[] = {{"missing", {}, false},
                {"short", QByteArray(190 * 16 - 1, '\0'), true},
                {"damaged cycle", QByteArray(189 * 16, '\0') + record({1, 1, 1, std::nanf("")}), true},
                {"longer than its records", QByteArray(190 * 16 + 1, '\0'), true}};
    // Callers still get a table of full size, so they can index it after a failure; the user is
    // told exactly once.
    const auto controlla = [&](const std::string &caso) {
        const Classifica t = ClassificaAmbiDecrescente();
        ASSERT_EQ(t.size(), 191u) << caso;
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](const RigaClassifica &r) {
            return r == RigaClassifica{};
        })) << caso;
        EXPECT_EQ(installato.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Impossibile leggere gli archivi.")})
            << caso;
    };
    for (FileOstile tipo : fileOstili()) {
        creaFileOstile(dir.filePath(QStringLiteral("Ambi.dat")), tipo, 1024 * 1024);
        // Messages left from the case before would break the check for a single one.
        installato.prompter.azzera();
        controlla(nomeFileOstile(tipo));
    }
    for (const auto &c : casi) {
        // The missing case must not find what the loop above left under this name.
        QFile::remove(dir.filePath(QStringLiteral("Ambi.dat")));
        if (c.presente)
            scrivi(QStringLiteral("Ambi.dat"), c.contenuto);
        installato.prompter.azzera();
        controlla(c.caso);
    }
}

TEST_F(Statistiche, HistoryLoadsTheNewestDrawsFirstUpToThirtyThousand)
{
    const auto storico = [&](int quante, int avanzo) {
        QByteArray b;
        for (int k = 1; k <= quante; ++k) {
            QByteArray r(36, '\x55');
            // Splits the draw's own number over the two words, ten bits in the first and the rest
            // in the second: 35000 becomes 184 and 34. The six high bits set in the second word
            // are noise that the reader has to drop.
            qToLittleEndian(uint16_t(k & 0x3FF), r.data());
            qToLittleEndian(uint16_t(0xFC00 | (k >> 10)), r.data() + 2);
            b += r;
        }
        scrivi(QStringLiteral("Storico.dat"), b + QByteArray(avanzo, '\x01'));
    };
    storico(35000, 0);
    std::vector<uint16_t> prime;
    std::vector<uint16_t> seconde;
    EXPECT_EQ(NumeroEstrazioniStorico(), 30000);
    ASSERT_EQ(CaricaStorico(prime, seconde), 30000);
    ASSERT_EQ(prime.size(), 30001u);
    // Joins the two words again, 184 | 34 << 10 = 35000. The vectors are captured by reference, so
    // it reads the latest load.
    const auto numeroDraw = [&](std::size_t k) { return int(prime[k]) | (int(seconde[k]) << 10); };
    EXPECT_EQ(numeroDraw(1), 35000);
    // Of 35000 draws the 30000 newest are kept, so the last one is 35000 - 30000 + 1.
    EXPECT_EQ(numeroDraw(30000), 5001);

    storico(3, 20); // a record cut short at the end is no draw
    EXPECT_EQ(NumeroEstrazioniStorico(), 3);
    EXPECT_EQ(CaricaStorico(prime, seconde), 3);
    EXPECT_EQ(numeroDraw(1), 3);
    EXPECT_EQ(numeroDraw(3), 1);

    // One byte less than a record: no draw at all.
    storico(0, 35);
    EXPECT_EQ(CaricaStorico(prime, seconde), 0);
    for (FileOstile tipo : fileOstili()) {
        creaFileOstile(dir.filePath(QStringLiteral("Storico.dat")), tipo,
                       EstrazioniMassimeArchivio * 36 + 36);
        EXPECT_EQ(NumeroEstrazioniStorico(), 0) << nomeFileOstile(tipo);
        EXPECT_EQ(CaricaStorico(prime, seconde), 0) << nomeFileOstile(tipo);
    }
    QFile::remove(dir.filePath(QStringLiteral("Storico.dat")));
    EXPECT_EQ(NumeroEstrazioniStorico(), 0);
    EXPECT_EQ(CaricaStorico(prime, seconde), 0);
    // A history that can't be read is told by the count 0 alone, without a message.
    EXPECT_TRUE(installato.prompter.testiMessaggi().isEmpty());
}

TEST_F(Statistiche, FullHistoryRecordsCarryPrizesAndNumeroniOldestFirst)
{
    const EstrazioneStoricoProva prima{
        {1, 2, 3, 4, 5, 11, 12, 13, 14, 20}, 7, {1e6f, 900, 80, 7, 950, 85, 7.5f}};
    const EstrazioneStoricoProva seconda{{6, 7, 8, 9, 10, 15, 16, 17, 18, 19}, 0, {}};
    ASSERT_TRUE(scriviStoricoProva(dir.path(), {prima, seconda}));
    const StoricoLetto tutto = LeggiStorico(true);
    ASSERT_TRUE(tutto.letto());
    ASSERT_EQ(tutto.estrazioni.size(), 2u);
    const RecordStorico &r = tutto.estrazioni[0];
    // Numbers 1 to 5 fill the low five bits of the first word. In the second, 11 to 14 give 0xF
    // and 20 gives 0x200.
    EXPECT_EQ(r.Parola1, 0x1F);
    EXPECT_EQ(r.Parola2, 0x20F);
    EXPECT_EQ(r.Numerone, 7);
    EXPECT_EQ((std::array<float, 7>{r.Vincita10, r.Vincita9, r.Vincita8, r.Vincita7, r.Vincita9Piu,
                                    r.Vincita8Piu, r.Vincita7Piu}),
              prima.premi);
    EXPECT_EQ(tutto.estrazioni[1].numeri(), colonnaDaParole(0x3E0, 0x1F0));

    // The limit counts from the newest end, so 1 gives the second draw, not the first.
    const StoricoLetto ultima = LeggiStorico(true, 1);
    ASSERT_EQ(ultima.estrazioni.size(), 1u);
    EXPECT_EQ(ultima.estrazioni[0].numeri(), tutto.estrazioni[1].numeri());

    // The Numeroni must match the draws one for one; without them the draws alone are read.
    scrivi(QStringLiteral("StoricoN.dat"), QByteArray(3, '\x05'));
    EXPECT_EQ(LeggiStorico(true).errore, ErroreStorico::ConteggiDiversi);
    EXPECT_TRUE(LeggiStorico(true).estrazioni.empty());
    EXPECT_EQ(LeggiStorico(false).estrazioni.size(), 2u);
    // The Numeroni go first, while the draws are still there; otherwise the missing history would
    // be the error reported.
    QFile::remove(dir.filePath(QStringLiteral("StoricoN.dat")));
    EXPECT_EQ(LeggiStorico(true).errore, ErroreStorico::NumeroniMancanti);
    QFile::remove(dir.filePath(QStringLiteral("Storico.dat")));
    EXPECT_EQ(LeggiStorico(false).errore, ErroreStorico::StoricoMancante);
    EXPECT_FALSE(descrizioneErroreStorico(ErroreStorico::ConteggiDiversi).isEmpty());
}
