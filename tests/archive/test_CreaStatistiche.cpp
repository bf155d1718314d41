/*
 * Checks the rebuild of the archive's statistics by running it on small archives and comparing the
 * files it writes with values worked out apart from it. An oracle applies the update rule the
 * plain way to each draw inside the season filter, then lays out each table as bytes. Other tests
 * pin hand-counted delays, the history files, the progress steps and the handling of empty,
 * missing or damaged archives. The usual order is to write the archive, rebuild, and only then
 * read the results.
 */
#include "ArchivioProva.h"

#include "archive/CalcoloStatistiche.h"
#include "archive/CreaStatistiche.h"
#include "core/Avanzamento.h"
#include "core/StatisticheArchivio.h"
#include "core/avvio/ControlliAvvio.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>

namespace {

// The rebuild's update rule written out step by step, family by family, as an oracle.
struct Riferimento
{
    // Running figures of one table, one slot per possible event: draws since it last came out, the
    // longest such wait and the number of appearances. The event's own value is the index, so slot
    // 0 exists even where no event 0 does.
    struct Famiglia
    {
        explicit Famiglia(int n) : rit(std::size_t(n)), max(std::size_t(n)), freq(std::size_t(n)) {}
        std::vector<int32_t> rit, max, freq;

        // Takes one draw's events. All delays grow before those that came out go back to 0, so the
        // longest wait leaves out the draw of the appearance: an event seen in draws 1 and 5 has
        // waited 3. An empty list still lengthens every delay, and an event listed twice counts
        // twice.
        void estrazione(const std::vector<int> &eventi)
        {
            for (int32_t &r : rit)
                ++r;
            for (int e : eventi) {
                rit[std::size_t(e)] = 0;
                ++freq[std::size_t(e)];
            }
            for (std::size_t s = 0; s < rit.size(); ++s)
                max[s] = std::max(max[s], rit[s]);
        }
        // Packs a slot into 16 little-endian bytes: delay, longest delay, frequency and the cycle
        // as a float. The cycle is draws per appearance, so 2 appearances in 100 draws give 50; a
        // slot that never came out gets 0 instead of a division by zero.
        QByteArray record(int s, int32_t n) const
        {
            QByteArray b(16, '\0');
            qToLittleEndian(rit[std::size_t(s)], b.data());
            qToLittleEndian(max[std::size_t(s)], b.data() + 4);
            qToLittleEndian(freq[std::size_t(s)], b.data() + 8);
            const float ciclo = freq[std::size_t(s)] ? float(double(n) / freq[std::size_t(s)]) : 0.0f;
            qToLittleEndian(ciclo, b.data() + 12);
            return b;
        }
    };

    Famiglia numeri{21}, numerone{21}, ambi{191}, pari{11}, seriePari{11}, serieDispari{11}, cons{11},
        somma{156};
    int32_t n = 0;

    // Feeds each family exactly once per draw, even with no event, so that all delays stay in step
    // with n.
    void aggiungi(const RecordEstrazione &r)
    {
        ++n;
        int e[10];
        for (int i = 0; i < 10; ++i) {
            const int v = r.Numeri[std::size_t(i + 1)];
            e[i] = v <= 20 ? v : 0;
        }
        std::vector<int> evNumeri, evAmbi;
        for (int i = 0; i < 10; ++i) {
            if (e[i])
                evNumeri.push_back(e[i]);
            // Pairs are numbered 1 to 190 by their lower number: (1,2) is 0 + 1 = 1, (2,3) is 1 *
            // 38 / 2 + 1 = 20, (19,20) is 18 * 21 / 2 + 1 = 190. Equal numbers make no pair, but a
            // repeated number pairs again with each different one.
            for (int j = i + 1; j < 10; ++j)
                if (e[i] && e[j] && e[i] != e[j])
                    evAmbi.push_back((std::min(e[i], e[j]) - 1) * (40 - std::min(e[i], e[j])) / 2 +
                                     std::abs(e[i] - e[j]));
        }
        numeri.estrazione(evNumeri);
        ambi.estrazione(evAmbi);
        const int nn = r.Numeri[11] <= 20 ? r.Numeri[11] : 0;
        numerone.estrazione(nn ? std::vector<int>{nn} : std::vector<int>{});
        // Exchange sort, empty entries first.
        for (int i = 0; i < 9; ++i)
            for (int j = i + 1; j < 10; ++j)
                if (e[i] > e[j])
                    std::swap(e[i], e[j]);
        // The runs need the sorted entries. From 1 2 3 7 8 10 12 13 14 15 come 5 even numbers, an
        // even run of 3 (8 10 12), an odd run of 2 (3 7) and 4 consecutive numbers (12 to 15).
        int contaPari = 0, runP = 0, runD = 0, maxP = 0, maxD = 0, run = 1, maxC = 1, s = 0;
        for (int i = 0; i < 10; ++i) {
            s += e[i];
            // Zero is tested apart because 0 % 2 is 0, and an empty entry has to fall on the odd
            // side.
            if (e[i] != 0 && e[i] % 2 == 0) {
                ++contaPari;
                runD = 0;
                maxP = std::max(maxP, ++runP);
            } else {
                runP = 0;
                maxD = std::max(maxD, ++runD);
            }
            if (i > 0) {
                // Only a step of exactly 1 continues the run, so a repeat breaks it: 1 2 2 3 gives
                // 2.
                run = e[i] - e[i - 1] == 1 ? run + 1 : 1;
                maxC = std::max(maxC, run);
            }
        }
        pari.estrazione({contaPari});
        seriePari.estrazione({maxP});
        serieDispari.estrazione({maxD});
        cons.estrazione({maxC});
        // Ten different numbers add up to at most 11 + ... + 20 = 155, the last slot. A larger sum
        // needs repeats; it is no event and would index past the family.
        somma.estrazione(s <= 155 ? std::vector<int>{s} : std::vector<int>{});
    }

    // Builds the whole expected file for a table name. Pari.dat and Dispari.dat interleave two
    // families, 22 records in all: a count, then a longest run. Odd entries are not counted
    // separately: c odd ones means 10 - c even ones, hence the reversed index.
    QByteArray file(const QString &nome) const
    {
        QByteArray b;
        auto tutti = [&](const Famiglia &f, int da, int a) {
            for (int s = da; s <= a; ++s)
                b += f.record(s, n);
        };
        if (nome == QLatin1String("Ambate.dat"))
            tutti(numeri, 1, 20);
        else if (nome == QLatin1String("Numerone.dat"))
            tutti(numerone, 1, 20);
        else if (nome == QLatin1String("Ambi.dat"))
            tutti(ambi, 1, 190);
        else if (nome == QLatin1String("Cons.dat"))
            tutti(cons, 1, 10);
        else if (nome == QLatin1String("Somma.dat"))
            tutti(somma, 1, 155);
        else
            for (int c = 0; c <= 10; ++c) {
                const bool p = nome == QLatin1String("Pari.dat");
                b += pari.record(p ? c : 10 - c, n);
                b += (p ? seriePari : serieDispari).record(c, n);
            }
        return b;
    }
};

const QStringList kTabelle = {QStringLiteral("Ambate.dat"),  QStringLiteral("Numerone.dat"),
                              QStringLiteral("Ambi.dat"),    QStringLiteral("Pari.dat"),
                              QStringLiteral("Dispari.dat"), QStringLiteral("Cons.dat"),
                              QStringLiteral("Somma.dat")};

struct Registro final : Avanzamento
{
    std::vector<std::pair<int64_t, int64_t>> passi;
    void progresso(int64_t fatto, int64_t totale) override { passi.emplace_back(fatto, totale); }
    bool annullato() const override { return false; }
};

// Decodes one record, counted from 1, so record 17 starts at byte 256. The file must be long
// enough, as its size is not checked.
RecordStatistica statistica(const QByteArray &file, int record)
{
    const char *p = file.constData() + (record - 1) * 16;
    return {qFromLittleEndian<int32_t>(p), qFromLittleEndian<int32_t>(p + 4),
            qFromLittleEndian<int32_t>(p + 8), qFromLittleEndian<float>(p + 12)};
}

RecordEstrazione casuale(QRandomGenerator &g, int anno)
{
    RecordEstrazione r = estrazione(1, 1 + int(g.bounded(28)), 1 + int(g.bounded(12)), anno, {});
    for (int i = 1; i <= 11; ++i) {
        const quint32 caso = g.bounded(100);
        // Mostly numbers, some empty entries, repeats and bytes that are no number.
        r.Numeri[std::size_t(i)] = uint8_t(caso < 85   ? 1 + g.bounded(20)
                                           : caso < 93 ? 0
                                                       : 21 + g.bounded(235));
    }
    return r;
}

class Statistiche : public CartellaArchivio
{
protected:
    // Rebuilds for the seasons da to a, where 0 leaves that end open. Steps pile up in registro
    // over repeated calls.
    bool crea(int32_t da = 0, int32_t a = 0) { return CreaStatistiche(FiltroStagioni(da, a), registro); }
    Registro registro;
};

} // namespace

// Checks single draws against results worked out by hand, without the oracle. With entries 1 2 3,
// seven zeros sort in front: they and the 1 make an odd run of 8, and 0 1 2 3 makes 4 consecutive.
TEST(CalcoloStatistiche, EventsOfOneDraw)
{
    struct Caso
    {
        const char *nome;
        RecordEstrazione r;
        int pari, seriePari, serieDispari, consecutivi, somma;
    };
    const Caso casi[] = {
        {"worked example", estrazione(1, 1, 1, 2024, {14, 2, 7, 1, 13, 10, 3, 15, 8, 12}), 5, 3, 2, 4, 85},
        {"all even", estrazione(1, 1, 1, 2024, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}), 10, 10, 0, 1, 110},
        {"all odd and consecutive pairs", estrazione(1, 1, 1, 2024, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}), 0,
         0, 10, 1, 100},
        // Empty entries sort first and are not even; 0 then 1 is a step of one.
        {"empty entries", estrazione(1, 1, 1, 2024, {0, 0, 1, 2, 3}), 1, 1, 8, 4, 6},
        {"bytes that are no number are empty", estrazione(1, 1, 1, 2024, {21, 255, 2}), 1, 1, 9, 1, 2},
        {"repeats", estrazione(1, 1, 1, 2024, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}), 10, 10, 0, 1, 200},
    };
    for (const Caso &c : casi) {
        const CalcoloStatistiche::Eventi e = CalcoloStatistiche::eventi(c.r);
        EXPECT_EQ(e.pari, c.pari) << c.nome;
        EXPECT_EQ(e.seriePari, c.seriePari) << c.nome;
        EXPECT_EQ(e.serieDispari, c.serieDispari) << c.nome;
        EXPECT_EQ(e.consecutivi, c.consecutivi) << c.nome;
        EXPECT_EQ(e.somma, c.somma) << c.nome;
    }
}

// Draw years run from 2013 to 2016 while the filter takes 2014 and 2015, so the archive also holds
// draws that must leave no trace in delays or cycles. The fixed seed makes a failing archive come
// back on the next run.
TEST_F(Statistiche, EveryTableMatchesTheRuleWrittenOutOnRandomArchives)
{
    QRandomGenerator g(11);
    for (int prova = 0; prova < 20; ++prova) {
        std::vector<RecordEstrazione> v;
        Riferimento rif;
        const int n = 1 + int(g.bounded(60));
        for (int k = 0; k < n; ++k) {
            v.push_back(casuale(g, 2013 + int(g.bounded(4))));
            if (v.back().Anno >= 2014 && v.back().Anno <= 2015)
                rif.aggiungi(v.back());
        }
        scriviArchivio(v);
        ASSERT_TRUE(crea(2014, 2015));
        EXPECT_TRUE(gArchivioCreato);
        for (const QString &nome : kTabelle)
            ASSERT_EQ(leggi(nome).toHex(), rif.file(nome).toHex())
                << nome.toStdString() << " prova " << prova;
    }
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());
}

// Number 1 comes out 25 times, last in draw 97, so its delay is 3 and its cycle 100 / 25 = 4.
// Number 3 last came out in draw 10: delay 90, cycle 100 / 2 = 50. A number never drawn has waited
// all 100 draws and has cycle 0.
TEST_F(Statistiche, DelaysCyclesAndTheNumeroneOfSmallArchives)
{
    // 100 draws; number 1 every fourth draw from the first, number 2 never, the Numerone only
    // in the last draw, number 3 in draws 2 and 10 only.
    std::vector<RecordEstrazione> v;
    for (int k = 1; k <= 100; ++k) {
        std::vector<int> e = {5, 6, 7, 8, 9, 10, 11, 12, 13};
        e.push_back(k % 4 == 1 ? 1 : (k == 2 || k == 10) ? 3 : 14);
        RecordEstrazione r = estrazione(k, 1, 1, 2020, {});
        for (int i = 0; i < 10; ++i)
            r.Numeri[std::size_t(i + 1)] = uint8_t(e[std::size_t(i)]);
        r.Numeri[11] = k == 100 ? 17 : 0;
        v.push_back(r);
    }
    scriviArchivio(v);
    ASSERT_TRUE(crea());
    const QByteArray ambate = leggi(QStringLiteral("Ambate.dat"));
    EXPECT_EQ(statistica(ambate, 1), (RecordStatistica{3, 3, 25, 4.0f}));
    EXPECT_EQ(statistica(ambate, 2), (RecordStatistica{100, 100, 0, 0.0f}));
    EXPECT_EQ(statistica(ambate, 3), (RecordStatistica{90, 90, 2, 50.0f}));
    EXPECT_EQ(statistica(ambate, 5), (RecordStatistica{0, 0, 100, 1.0f}));
    const QByteArray numerone = leggi(QStringLiteral("Numerone.dat"));
    EXPECT_EQ(statistica(numerone, 17), (RecordStatistica{0, 99, 1, 100.0f}));
    EXPECT_EQ(statistica(numerone, 1), (RecordStatistica{100, 100, 0, 0.0f}));
    // Pair (1,5) follows number 1; pair (3,5) came out twice, nine draws apart.
    const QByteArray ambi = leggi(QStringLiteral("Ambi.dat"));
    EXPECT_EQ(statistica(ambi, gIndiceAmbo[1][5]).Frequenza, 25);
    EXPECT_EQ(statistica(ambi, gIndiceAmbo[3][5]), (RecordStatistica{90, 90, 2, 50.0f}));
    EXPECT_EQ(statistica(ambi, gIndiceAmbo[1][3]), (RecordStatistica{100, 100, 0, 0.0f}));
}

// The filter starts after it ends, so no season fits. With no draw counted every figure is 0, yet
// the tables keep their full length.
TEST_F(Statistiche, AFilterThatSelectsNothingGivesZeroTablesAndAnEmptyHistory)
{
    scriviArchivio({estrazione(1, 1, 1, 2020, {1, 2, 3}, 4), estrazione(2, 2, 1, 2021, {5, 6}, 7)});
    ASSERT_TRUE(crea(2022, 2019));
    EXPECT_TRUE(gArchivioCreato);
    for (const QString &nome : kTabelle) {
        const QByteArray b = leggi(nome);
        EXPECT_FALSE(b.isEmpty()) << nome.toStdString();
        EXPECT_EQ(b.count('\0'), b.size()) << nome.toStdString();
    }
    EXPECT_EQ(leggi(QStringLiteral("Ambi.dat")).size(), 190 * 16);
    EXPECT_EQ(leggi(QStringLiteral("Somma.dat")).size(), 155 * 16);
    EXPECT_TRUE(QFileInfo::exists(percorso(QStringLiteral("Storico.dat"))));
    EXPECT_TRUE(leggi(QStringLiteral("Storico.dat")).isEmpty());
    EXPECT_TRUE(leggi(QStringLiteral("StoricoN.dat")).isEmpty());
}

// A draw takes 36 bytes: two 16-bit masks, for 1 to 10 and 11 to 20, then eight 4-byte values.
// Numbers 1 and 10 set bits 0 and 9, giving 0x0201, stored low byte first as 0102. Entries 0 and
// 30 set no bit. The 2019 draw is filtered out, so two records make 72 bytes.
TEST_F(Statistiche, TheHistoryHoldsTheAnalysedDrawsAndReadsBack)
{
    RecordEstrazione a = estrazione(1, 1, 1, 2019, {1, 2});
    RecordEstrazione b = estrazione(2, 1, 1, 2020, {1, 10, 11, 20, 0, 30}, 9);
    b.Vincita10 = 1.5f;
    b.Vincita9 = 2.5f;
    b.Vincita8 = 3.5f;
    b.Vincita7 = 4.5f;
    b.Riservato = 77;
    b.Vincita9Piu = 5.5f;
    b.Vincita8Piu = 6.5f;
    b.Vincita7Piu = 7.5f;
    RecordEstrazione c = estrazione(3, 1, 1, 2020, {3}, 40);
    scriviArchivio({a, b, c});
    ASSERT_TRUE(crea(2020, 0));
    const QByteArray storico = leggi(QStringLiteral("Storico.dat"));
    ASSERT_EQ(storico.size(), 72);
    EXPECT_EQ(storico.left(36).toHex(), QByteArray("0102"
                                                   "0102"
                                                   "0000c03f"
                                                   "00002040"
                                                   "00006040"
                                                   "00009040"
                                                   "4d000000"
                                                   "0000b040"
                                                   "0000d040"
                                                   "0000f040"));
    // One byte per draw: the 9 is kept, while 40 is no number and becomes 0.
    EXPECT_EQ(leggi(QStringLiteral("StoricoN.dat")), QByteArray::fromHex("0900"));

    // Reading back reverses the file's order and counts from 1, so b, first in the file, lands at
    // index 2.
    std::vector<uint16_t> prime, seconde;
    ASSERT_EQ(CaricaStorico(prime, seconde), 2);
    EXPECT_EQ(prime[1], 0x0004); // newest first: the draw holding 3
    EXPECT_EQ(prime[2], 0x0201);
    EXPECT_EQ(seconde[2], 0x0201);
}

// No draw passes the filter, yet progress moves through all 250: a step every 100 draws, one at
// the last, then two more of 100 up to 250 + 200 = 450.
TEST_F(Statistiche, ProgressRunsToTheDrawsPlusTwoHundredAndOutsideDrawsMoveIt)
{
    std::vector<RecordEstrazione> v(250, estrazione(1, 1, 1, 2014, {1}));
    scriviArchivio(v);
    ASSERT_TRUE(crea(2020, 0));
    const std::vector<std::pair<int64_t, int64_t>> attesi = {{0, 450},   {100, 450}, {200, 450},
                                                             {250, 450}, {350, 450}, {450, 450}};
    EXPECT_EQ(registro.passi, attesi);
}

TEST_F(Statistiche, AMissingArchiveLeavesTheStatisticsNotBuilt)
{
    // Set beforehand so that the check below sees the failed rebuild clear it.
    gArchivioCreato = true;
    EXPECT_FALSE(crea());
    EXPECT_FALSE(gArchivioCreato);
    EXPECT_FALSE(QFileInfo::exists(archivio()));
    // Saying so is the rebuild window's.
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());
}

TEST_F(Statistiche, DeletingRemovesTheNineFilesOnly)
{
    for (const QString &nome : FileStatistiche())
        scrivi(nome, "x");
    scrivi(QStringLiteral("Estrazioni.dat"), "y");
    CancellaStatistiche();
    for (const QString &nome : FileStatistiche())
        EXPECT_FALSE(QFileInfo::exists(percorso(nome))) << nome.toStdString();
    EXPECT_TRUE(QFileInfo::exists(archivio()));
}

// Part of a record at the end is dropped, so StoricoN.dat gets one byte per whole record. An
// archive of length 0 still builds, unlike a missing one.
TEST_F(Statistiche, TruncatedAndMutatedArchivesStillBuild)
{
    QRandomGenerator g(3);
    std::vector<RecordEstrazione> v;
    for (int k = 0; k < 6; ++k)
        v.push_back(casuale(g, 2015));
    const QByteArray intero = codifica(v);
    // A cut matters only by the whole records it leaves: each count, and a cut just past and
    // just before a record's end.
    for (qsizetype r = 0; r <= qsizetype(v.size()); ++r)
        for (qsizetype l : {r * RecordEstrazione::Lunghezza - 1, r * RecordEstrazione::Lunghezza,
                            r * RecordEstrazione::Lunghezza + 1}) {
            if (l < 0 || l > intero.size())
                continue;
            scrivi(QStringLiteral("Estrazioni.dat"), intero.left(l));
            ASSERT_TRUE(crea()) << l;
            EXPECT_EQ(leggi(QStringLiteral("StoricoN.dat")).size(), l / RecordEstrazione::Lunghezza);
        }
    for (int prova = 0; prova < 40; ++prova) {
        QByteArray guasto = intero;
        for (int k = 0; k < 10; ++k)
            guasto[g.bounded(int(guasto.size()))] = char(g.bounded(256));
        scrivi(QStringLiteral("Estrazioni.dat"), guasto);
        ASSERT_TRUE(crea());
        EXPECT_TRUE(StatisticheComplete(gArchivioPath));
    }
}
