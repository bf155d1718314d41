/*
 * Checks the combination generator and the two archive analyses, AnalisiSpia and
 * AnalisiCombinazioni, largely by comparing them with slow, direct reference versions. The random
 * tests write an archive to disk for the tested code and hand the same records in memory to the
 * oracle, then attendi compares the two results field by field. Result tables are 1-based, with
 * entry 0 holding totals or a filler. Other tests use small archives worked out by hand, cancel at
 * chosen progress steps, or feed missing, cut and altered files.
 */
#include "ArchivioProva.h"

#include "archive/AnalisiCombinazioni.h"
#include "archive/AnalisiSpia.h"
#include "archive/GeneratoreCombinazioni.h"
#include "core/Avanzamento.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

using Stati = std::array<int16_t, 21>;

// Indexed by the number itself, so index 0 is spare: 0 is out of play, 1 is free, 2 is fixed. The
// fixed list is applied last, so a number given in both lists ends up fixed.
Stati stati(std::initializer_list<int> inGioco, std::initializer_list<int> fissi = {})
{
    Stati s{};
    for (int n : inGioco)
        s[std::size_t(n)] = 1;
    for (int n : fissi)
        s[std::size_t(n)] = 2;
    return s;
}

// Takes the generator by value, so running it to the end does not advance the caller's copy.
// Numeri() is read from index 1 for Giocata() entries.
std::vector<std::vector<int>> tutte(GeneratoreCombinazioni g)
{
    std::vector<std::vector<int>> v;
    while (g.prossima())
        v.emplace_back(g.Numeri().begin() + 1, g.Numeri().begin() + 1 + g.Giocata());
    return v;
}

// ---- The Parts written out plainly, as oracles -------------------------------------------

// Every choice of free places in lexicographic order, laid out largest free number first.
void sceltePlain(const std::vector<int> &liberi, const std::vector<int> &fissi, int posti, std::size_t da,
                 std::vector<int> &presi, std::vector<std::vector<int>> &uscita)
{
    // presi grows in ascending order, so reading it backwards puts the largest free number first;
    // the fixed numbers follow unreversed. With free 3, 7, 12, fixed 20 and two places, presi {3,
    // 7} becomes {7, 3, 20}.
    if (int(presi.size()) == posti) {
        std::vector<int> c(presi.rbegin(), presi.rend());
        c.insert(c.end(), fissi.begin(), fissi.end());
        uscita.push_back(c);
        return;
    }
    for (std::size_t i = da; i < liberi.size(); ++i) {
        presi.push_back(liberi[i]);
        // Going on from i + 1 keeps each choice ascending and free of repeats, which is also what
        // yields the lexicographic order.
        sceltePlain(liberi, fissi, posti, i + 1, presi, uscita);
        presi.pop_back();
    }
}

std::vector<std::vector<int>> combinazioniPlain(const Stati &s, int giocata)
{
    std::vector<int> liberi, fissi;
    for (int n = 1; n <= 20; ++n) {
        if (s[std::size_t(n)] == 1)
            liberi.push_back(n);
        if (s[std::size_t(n)] == 2)
            fissi.push_back(n);
    }
    std::vector<std::vector<int>> uscita;
    std::vector<int> presi;
    // Fixed numbers use up places first. Three fixed in a play of two leave -1 places and no
    // combination; three fixed in a play of three leave 0 places and exactly one combination, the
    // fixed numbers alone.
    const int posti = giocata - int(fissi.size());
    if (posti >= 0 && posti <= int(liberi.size()))
        sceltePlain(liberi, fissi, posti, 0, presi, uscita);
    return uscita;
}

// Keeps the draws whose year lies in da..a, both included, in archive order. An upper year of 0
// means no upper limit, and a lower year of 0 lets any year from 0 on through.
std::vector<std::array<int, 10>> filtratePlain(const std::vector<RecordEstrazione> &archivio, int da, int a)
{
    std::vector<std::array<int, 10>> d;
    for (const RecordEstrazione &r : archivio) {
        if (r.Anno < da || r.Anno > (a == 0 ? 9999 : a))
            continue;
        std::array<int, 10> e{};
        // Shifts the entries from 1-based to 0-based and turns any byte above 20 into 0, the empty
        // entry, so that 200 cannot index past the number and pair tables.
        for (int i = 0; i < 10; ++i)
            e[std::size_t(i)] = r.Numeri[std::size_t(i + 1)] <= 20 ? r.Numeri[std::size_t(i + 1)] : 0;
        d.push_back(e);
    }
    return d;
}

bool contiene(const std::array<int, 10> &e, int n)
{
    return std::find(e.begin(), e.end(), n) != e.end();
}

RisultatoSpia spiaPlain(const std::vector<RecordEstrazione> &archivio, const ParametriSpia &p)
{
    const auto combinazioni = combinazioniPlain(p.pronostico, p.giocata);
    const int c = int(combinazioni.size());
    const int k = c <= 10 ? c : 0;
    const auto d = filtratePlain(archivio, p.filtroDa, p.filtroA);
    const int m = int(d.size());
    RisultatoSpia r;
    // Set before X() is called just below, since the size of the frequency tables is taken from
    // this same result object.
    r.ambi = p.ambi;
    r.trovati.assign(std::size_t(k + 1), 0);
    r.frequenze.assign(std::size_t(k + 1), std::vector<int64_t>(std::size_t(r.X() + 1), 0));
    r.numeri.assign(std::size_t(k + 1), {});
    for (int j = 1; j <= c; ++j) {
        const std::vector<int> &comb = combinazioni[std::size_t(j - 1)];
        if (k > 0)
            r.numeri[std::size_t(j)].assign(comb.begin(), comb.end());
        int64_t colpi = 0;
        // Stops at m - 1 because the newest draw has nothing after it to look at, so it is not
        // counted as a hit even when it contains the combination.
        for (int i = 1; i <= m - 1; ++i) {
            const bool colpo = std::all_of(comb.begin(), comb.end(),
                                           [&](int n) { return contiene(d[std::size_t(i - 1)], n); });
            if (!colpo)
                continue;
            ++colpi;
            // The window is cut at the newest draw: with 4 draws, a hit in draw 3 and a look-ahead
            // of 5, only draw 4 is counted. Windows of nearby hits overlap, and a draw lying in
            // two windows is counted twice.
            for (int e = i + 1; e <= std::min(i + p.estrazioni, m); ++e) {
                const auto &de = d[std::size_t(e - 1)];
                std::vector<int> x;
                if (p.ambi) {
                    // Ten entries give 10 * 9 / 2 = 45 pairs, those with an empty entry included.
                    for (int p1 = 0; p1 < 9; ++p1)
                        for (int p2 = p1 + 1; p2 < 10; ++p2)
                            x.push_back(gIndiceAmbo[std::size_t(de[std::size_t(p1)])]
                                                   [std::size_t(de[std::size_t(p2)])]);
                } else {
                    x.assign(de.begin(), de.end());
                }
                // A value is counted as often as it occurs in x, so several empty entries in a
                // draw each add one to frequency 0.
                for (int v : x) {
                    ++r.frequenze[0][std::size_t(v)];
                    if (k > 0)
                        ++r.frequenze[std::size_t(j)][std::size_t(v)];
                }
            }
        }
        r.trovati[0] += colpi;
        if (k > 0)
            r.trovati[std::size_t(j)] += colpi;
    }
    return r;
}

// One row of the analysis: rit is the count of draws since the last hit, max the highest value rit
// has reached, freq the number of draws that hit.
struct RigaPlain
{
    int64_t rit = 0, max = 0, freq = 0;
    std::vector<int> numeri;
};

// Order 0 puts the longest delay first, 1 the shortest, 2 the highest frequency and any other
// value the lowest. The comparison is strict, so of two equal rows neither is better; the placing
// of ties below rests on that.
bool migliorePlain(const RigaPlain &a, const RigaPlain &b, int o)
{
    return o == 0 ? a.rit > b.rit : o == 1 ? a.rit < b.rit : o == 2 ? a.freq > b.freq : a.freq < b.freq;
}

// Has two modes: the whole play gives a single row in which a draw hits when any combination does,
// the other gives a row for each combination. A hit needs at least p.esatti numbers of the
// combination in the draw.
RisultatoAnalisi analisiPlain(const std::vector<RecordEstrazione> &archivio, const ParametriAnalisi &p)
{
    const auto combinazioni = combinazioniPlain(p.pronostico, p.giocata);
    const auto d = filtratePlain(archivio, p.filtroDa, p.filtroA);
    auto presi = [&](const std::vector<int> &comb, const std::array<int, 10> &e) {
        return int(std::count_if(comb.begin(), comb.end(), [&](int n) { return contiene(e, n); }));
    };
    RisultatoAnalisi r;
    r.analizzate = int64_t(d.size());
    if (!p.perCombinazione) {
        RigaPlain riga;
        for (const auto &e : d) {
            // The delay grows first and drops to 0 on a hit, and the maximum is taken after that,
            // so the hitting draw itself adds nothing. Hits in draws 1 and 2 out of 3 give delays
            // 0, 0, 1: maximum 1, frequency 2.
            ++riga.rit;
            for (const auto &comb : combinazioni)
                if (presi(comb, e) >= p.esatti) {
                    riga.rit = 0;
                    ++riga.freq;
                    // One hitting combination is enough; without the break a draw would be counted
                    // once for each combination that hits.
                    break;
                }
            riga.max = std::max(riga.max, riga.rit);
        }
        r.ritardi = {0, riga.rit};
        r.ritardiMassimi = {0, riga.max};
        r.frequenze = {0, riga.freq};
        r.numeri = {{}, {}};
        return r;
    }
    const int c = int(combinazioni.size());
    // Up to 1000 combinations the rows stay in generator order and are not sorted. From 1001 on
    // only 1000 rows are kept, ranked by p.ordinamento.
    const bool selettiva = c > 1000;
    std::vector<RigaPlain> righe;
    for (int k = 1; k <= c; ++k) {
        RigaPlain riga;
        riga.numeri = combinazioni[std::size_t(k - 1)];
        for (const auto &e : d) {
            ++riga.rit;
            if (presi(riga.numeri, e) >= p.esatti) {
                riga.rit = 0;
                ++riga.freq;
            }
            riga.max = std::max(riga.max, riga.rit);
        }
        if (!selettiva || k < 1000) {
            righe.push_back(riga);
        } else if (k == 1000) {
            // Sorts the first 1000 rows by exchange, which is not stable: delays A1, B1, C2 in
            // order 0 become C2, B1, A1. Results are compared row by row, so a std::sort or
            // std::stable_sort here could order ties differently and break the match.
            righe.push_back(riga);
            for (int i = 0; i < 999; ++i)
                for (int j = i + 1; j < 1000; ++j)
                    if (migliorePlain(righe[std::size_t(j)], righe[std::size_t(i)], p.ordinamento))
                        std::swap(righe[std::size_t(i)], righe[std::size_t(j)]);
        } else if (migliorePlain(riga, righe[999], p.ordinamento)) {
            // A later row enters only if it beats the last one, and goes before the first row it
            // strictly beats, hence after its equals. The insert pushes out the old last row,
            // which keeps the count at 1000.
            int i = 0;
            while (i < 999 && !migliorePlain(riga, righe[std::size_t(i)], p.ordinamento))
                ++i;
            if (i < 999) {
                righe.insert(righe.begin() + i, riga);
                righe.pop_back();
            } else {
                righe[999] = riga;
            }
        }
    }
    // Entry 0 is a filler, so that row k of the result belongs to the k-th row kept.
    r.ritardi.assign(1, 0);
    r.ritardiMassimi.assign(1, 0);
    r.frequenze.assign(1, 0);
    r.numeri.assign(1, {});
    for (const RigaPlain &riga : righe) {
        r.ritardi.push_back(riga.rit);
        r.ritardiMassimi.push_back(riga.max);
        r.frequenze.push_back(riga.freq);
        r.numeri.emplace_back(riga.numeri.begin(), riga.numeri.end());
    }
    return r;
}

// -------------------------------------------------------------------------------------------

void attendi(const RisultatoSpia &a, const RisultatoSpia &b, const std::string &caso)
{
    EXPECT_EQ(a.trovati, b.trovati) << caso;
    EXPECT_EQ(a.frequenze, b.frequenze) << caso;
    EXPECT_EQ(a.numeri, b.numeri) << caso;
}

// Vectors are compared in order, so two results with the same rows but ties placed differently
// count as different.
void attendi(const RisultatoAnalisi &a, const RisultatoAnalisi &b, const std::string &caso)
{
    EXPECT_EQ(a.analizzate, b.analizzate) << caso;
    EXPECT_EQ(a.ritardi, b.ritardi) << caso;
    EXPECT_EQ(a.ritardiMassimi, b.ritardiMassimi) << caso;
    EXPECT_EQ(a.frequenze, b.frequenze) << caso;
    EXPECT_EQ(a.numeri, b.numeri) << caso;
}

// Stops at the progress step it is told to, counting the steps.
struct Interruttore final : Avanzamento
{
    int fermaAl = -1;
    int passi = 0;
    bool fermo = false;
    void progresso(int64_t, int64_t) override {}
    // The count rises before the test, so the first call is step 1 and the initial fermaAl of -1
    // is not matched, leaving a plain step counter. fermo is worked out anew at each call:
    // annullato() turns false again if the caller goes on to another step.
    void pompa() override { fermo = ++passi == fermaAl; }
    bool annullato() const override { return fermo; }
};

// Redraws a number already taken until it finds a new one; once all quanti numbers are taken it
// accepts a repeat, so a range below ten cannot loop forever. One draw in eight then has one entry
// overwritten: with 0 in a third of these cases, with 200 in two ninths, otherwise with the draw's
// first number.
RecordEstrazione casuale(QRandomGenerator &g, int anno, int quanti)
{
    RecordEstrazione r = estrazione(1, 1, 1, anno, {});
    Colonna presi = 0;
    for (int i = 1; i <= 10; ++i) {
        int n;
        do
            n = 1 + int(g.bounded(quanti));
        while (contieneNumero(presi, n) && quantiNumeri(presi) < quanti);
        presi |= bitNumero(n);
        r.Numeri[std::size_t(i)] = uint8_t(n);
    }
    // Now and then an empty entry, a byte that is no number or a repeat.
    if (g.bounded(8) == 0)
        r.Numeri[1 + g.bounded(10)] = uint8_t(g.bounded(3) == 0 ? 0 : g.bounded(3) == 0 ? 200 : r.Numeri[1]);
    return r;
}

// The first numeri values of a shuffled 1..20 come into play, and the first fissi of those are
// fixed. numeri must not exceed 20, the size of the shuffled list.
Stati giocoCasuale(QRandomGenerator &g, int numeri, int fissi)
{
    Stati s{};
    std::vector<int> tutti(20);
    std::iota(tutti.begin(), tutti.end(), 1);
    std::shuffle(tutti.begin(), tutti.end(), g);
    for (int i = 0; i < numeri; ++i)
        s[std::size_t(tutti[std::size_t(i)])] = i < fissi ? 2 : 1;
    return s;
}

class Analisi : public CartellaArchivio
{
protected:
    // Writes the archive to disk and returns the same records, so the analysis reads the file
    // while the oracle works from memory. Years run from 2013 to 2016 in random order, which lets
    // filters on 2014 and 2015 cut at both ends.
    std::vector<RecordEstrazione> archivioCasuale(QRandomGenerator &g, int n, int quanti = 20)
    {
        std::vector<RecordEstrazione> v;
        for (int k = 0; k < n; ++k)
            v.push_back(casuale(g, 2013 + int(g.bounded(4)), quanti));
        scriviArchivio(v);
        return v;
    }
    AvanzamentoMuto muto;
};

} // namespace

TEST(GeneratoreCombinazioni, OrderAndLayout)
{
    // The fixed 20 leaves two places for 3, 7 and 12. The choices come as 3-7, 3-12, 7-12, each
    // written with its larger number first.
    EXPECT_EQ(tutte(GeneratoreCombinazioni(stati({3, 7, 12}, {20}), 3)),
              (std::vector<std::vector<int>>{{7, 3, 20}, {12, 3, 20}, {12, 7, 20}}));
    // All fixed: the one combination of the fixed numbers; one place more than the free numbers: none.
    EXPECT_EQ(tutte(GeneratoreCombinazioni(stati({}, {4, 2, 9}), 3)),
              (std::vector<std::vector<int>>{{2, 4, 9}}));
    EXPECT_TRUE(tutte(GeneratoreCombinazioni(stati({1}, {5}), 3)).empty());
    EXPECT_TRUE(tutte(GeneratoreCombinazioni(stati({1, 2}, {5, 6, 7}), 2)).empty());
    EXPECT_EQ(GeneratoreCombinazioni(stati({1, 2}, {5, 6, 7}), 2).Numero(), 0);

    Stati venti{};
    // fill also marks index 0, which is no number. The expected count is C(20, 10) = 184756, so
    // the generator has to ignore that entry.
    venti.fill(1);
    GeneratoreCombinazioni g(venti, 10);
    EXPECT_EQ(g.Numero(), 184756);
    const auto v = tutte(g);
    ASSERT_EQ(v.size(), 184756u);
    EXPECT_EQ(v.front(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The second choice in lexicographic order changes only the last place, 1 to 9 and then 11,
    // and so shows up at the front once reversed.
    EXPECT_EQ(v[1], (std::vector<int>{11, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(v.back(), (std::vector<int>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));

    QRandomGenerator casuale(17);
    for (int prova = 0; prova < 40; ++prova) {
        const int numeri = 1 + int(casuale.bounded(15));
        const int fissi = int(casuale.bounded(std::min(numeri, 4) + 1));
        // Drawn independently of numeri and fissi, so it can fall below the fixed count or exceed
        // the numbers in play; the empty outcomes are compared too.
        const int giocata = 1 + int(casuale.bounded(15));
        const Stati s = giocoCasuale(casuale, numeri, fissi);
        EXPECT_EQ(tutte(GeneratoreCombinazioni(s, giocata)), combinazioniPlain(s, giocata)) << prova;
        EXPECT_EQ(GeneratoreCombinazioni(s, giocata).Numero(), double(combinazioniPlain(s, giocata).size()));
    }
}

TEST_F(Analisi, SpyCountsMatchThePlainLoopsOnRandomArchives)
{
    QRandomGenerator g(23);
    for (int prova = 0; prova < 60; ++prova) {
        // Numbers come from a range of 12 to 20 values; the narrower the range, the more often a
        // combination comes out whole.
        const auto archivio = archivioCasuale(g, 20 + int(g.bounded(60)), 12 + int(g.bounded(9)));
        ParametriSpia p;
        const int numeri = 1 + int(g.bounded(8));
        const int fissi = int(g.bounded(std::min(numeri, 3) + 1));
        p.pronostico = giocoCasuale(g, numeri, fissi);
        // Keeps the play between the fixed count, at least 1, and the numbers in play. With 8
        // numbers and 3 fixed it is 3 + 0..5, so 3 to 8.
        p.giocata = std::max(fissi, 1) + int(g.bounded(std::max(1, numeri - std::max(fissi, 1) + 1)));
        p.ambi = g.bounded(2) == 1;
        // Every third run draws a look-ahead of 1 to 99 draws, which can exceed the archive's 20
        // to 79 and so tests the cut at the newest draw.
        p.estrazioni = 1 + int(g.bounded(prova % 3 == 0 ? 99 : 5));
        p.filtroDa = g.bounded(3) == 0 ? 2014 : 0;
        p.filtroA = g.bounded(3) == 0 ? 2015 : 0;
        RisultatoSpia r;
        ASSERT_EQ(AnalisiSpia(p, muto, r), EsitoAnalisi::Completata);
        attendi(r, spiaPlain(archivio, p), "prova " + std::to_string(prova));
    }
}

TEST_F(Analisi, SpyLookAheadWindowsOverlapAndTheNewestDrawIsNeverAHit)
{
    // 3-7 out in draws 1, 2 and 4 (the newest); the look-ahead is two draws.
    scriviArchivio({estrazione(1, 1, 1, 2020, {3, 7, 1}), estrazione(2, 2, 1, 2020, {3, 7, 2}),
                    estrazione(3, 3, 1, 2020, {5, 6}), estrazione(4, 4, 1, 2020, {3, 7, 9})});
    ParametriSpia p;
    p.pronostico = stati({3, 7});
    p.giocata = 2;
    p.estrazioni = 2;
    RisultatoSpia r;
    ASSERT_EQ(AnalisiSpia(p, muto, r), EsitoAnalisi::Completata);
    // Draws 1 and 2 are the hits; draw 4 holds 3 and 7 too but has no successor. The total and the
    // only combination agree.
    EXPECT_EQ(r.trovati, (std::vector<int64_t>{2, 2}));
    EXPECT_EQ(r.numeri[1], (std::vector<uint8_t>{7, 3}));
    // Draw 2 is looked at once (after draw 1), draw 3 twice, draw 4 once.
    EXPECT_EQ(r.frequenze[1][2], 1);
    EXPECT_EQ(r.frequenze[1][5], 2);
    EXPECT_EQ(r.frequenze[1][9], 1);
    // The windows cover draws 2, 3, 3 and 4. Number 3 is in draws 2 and 4, so it counts twice,
    // while the doubled draw 3 adds nothing to it.
    EXPECT_EQ(r.frequenze[1][3], 2);
    // Empty entries: 7 in draw 2, 8 in draw 3 twice, 7 in draw 4.
    EXPECT_EQ(r.frequenze[1][0], 7 + 16 + 7);
    EXPECT_EQ(r.frequenze[0], r.frequenze[1]);

    p.ambi = true;
    ASSERT_EQ(AnalisiSpia(p, muto, r), EsitoAnalisi::Completata);
    int64_t somma = 0;
    for (int64_t f : r.frequenze[0])
        somma += f;
    EXPECT_EQ(somma, 4 * 45) << "45 pairs a look-ahead draw";
    // 5 and 6 came out together only in draw 3, which lies in both windows.
    EXPECT_EQ(r.frequenze[0][std::size_t(gIndiceAmbo[5][6])], 2);
}

TEST_F(Analisi, SpyKeepsColumnsForTenCombinationsOrFewer)
{
    QRandomGenerator g(5);
    archivioCasuale(g, 30);
    ParametriSpia p;
    p.pronostico = stati({1, 2, 3, 4, 5});
    p.giocata = 2; // C(5, 2) = 10
    RisultatoSpia r;
    ASSERT_EQ(AnalisiSpia(p, muto, r), EsitoAnalisi::Completata);
    EXPECT_EQ(r.K(), 10);
    EXPECT_EQ(r.numeri[10], (std::vector<uint8_t>{5, 4}));
    // Six free numbers taken two at a time give 15 combinations, above the limit of ten, so only
    // the totals column is left.
    p.pronostico = stati({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(AnalisiSpia(p, muto, r), EsitoAnalisi::Completata);
    EXPECT_EQ(r.K(), 0);
    EXPECT_EQ(r.frequenze.size(), 1u);
    EXPECT_EQ(r.numeri.size(), 1u);
}

TEST_F(Analisi, EveryAnalysisModeMatchesThePlainLoops)
{
    QRandomGenerator g(31);
    for (int prova = 0; prova < 80; ++prova) {
        const auto archivio = archivioCasuale(g, 5 + int(g.bounded(40)), 12 + int(g.bounded(9)));
        ParametriAnalisi p;
        // Up to 14 numbers can give C(14, 7) = 3432 combinations, so random plays can also go past
        // the limit of 1000 rows.
        const int numeri = 1 + int(g.bounded(14));
        const int fissi = int(g.bounded(std::min(numeri, 3) + 1));
        p.pronostico = giocoCasuale(g, numeri, fissi);
        p.giocata = std::max(fissi, 1) + int(g.bounded(std::max(1, numeri - std::max(fissi, 1) + 1)));
        // At least 1 and at most the size of the play, with a ceiling of 10 because a draw holds
        // ten numbers.
        p.esatti = 1 + int(g.bounded(std::min(p.giocata, 10)));
        p.perCombinazione = prova % 4 != 0;
        p.ordinamento = int(g.bounded(4));
        p.filtroDa = g.bounded(3) == 0 ? 2014 : 0;
        RisultatoAnalisi r;
        ASSERT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Completata);
        attendi(r, analisiPlain(archivio, p), "prova " + std::to_string(prova));
    }
}

TEST_F(Analisi, TheSelectiveBoundaryWithEachOrdering)
{
    QRandomGenerator g(41);
    const auto archivio = archivioCasuale(g, 60);
    // The three plays give C(10, 6) = 210, C(15, 4) = 1365 and C(14, 4) = 1001 combinations. The
    // last is the smallest that triggers the selection, with a single row left to compete after
    // the sort.
    struct Caso
    {
        Stati gioco;
        int giocata;
        std::size_t righe;
    };
    // 1000 combinations stay in generator order; 1001 and more are selected.
    const Caso casi[] = {{stati({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13}), 9, 210},
                         {stati({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 4, 1000},
                         {stati({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {15}), 5, 1000}};
    for (const Caso &c : casi)
        for (int ordinamento = 0; ordinamento < 4; ++ordinamento)
            for (int esatti : {1, 2, c.giocata}) {
                // Over 60 draws a delay or a frequency can take at most 61 values, so more than
                // 1000 rows must contain ties. The comparison therefore checks how equal rows are
                // placed as well as the ranking.
                ParametriAnalisi p;
                p.pronostico = c.gioco;
                p.giocata = c.giocata;
                p.esatti = esatti;
                p.perCombinazione = true;
                p.ordinamento = ordinamento;
                RisultatoAnalisi r;
                ASSERT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Completata);
                EXPECT_EQ(std::size_t(r.R()), c.righe);
                attendi(r, analisiPlain(archivio, p),
                        "ordinamento " + std::to_string(ordinamento) + " esatti " + std::to_string(esatti));
            }
    // C(15, 4) = 1365 against exactly 1000: the boundary case.
    ParametriAnalisi mille;
    mille.pronostico = stati({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13});
    mille.giocata = 3 + 3; // C(10, 3) = 120
    mille.perCombinazione = true;
    RisultatoAnalisi r;
    ASSERT_EQ(AnalisiCombinazioni(mille, muto, r), EsitoAnalisi::Completata);
    // The first choice is 1-2-3, reversed, followed by the fixed numbers in ascending order.
    EXPECT_EQ(r.numeri[1], (std::vector<uint8_t>{3, 2, 1, 11, 12, 13})) << "generator order, unsorted";
}

TEST_F(Analisi, ANeverHitRowAndTheWholePlay)
{
    scriviArchivio({estrazione(1, 1, 1, 2020, {1, 2}), estrazione(2, 2, 1, 2020, {3, 4}),
                    estrazione(3, 3, 1, 2021, {5, 6})});
    ParametriAnalisi p;
    p.pronostico = stati({1, 3, 19, 20});
    p.giocata = 2;
    p.esatti = 2;
    p.perCombinazione = true;
    RisultatoAnalisi r;
    ASSERT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Completata);
    // Four numbers make six pairs. 1 and 3 come out in different draws, 19 and 20 in none, so no
    // pair is complete and each delay equals the three draws.
    ASSERT_EQ(r.R(), 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(r.frequenze[std::size_t(k)], 0);
        EXPECT_EQ(r.ritardi[std::size_t(k)], 3);
        EXPECT_EQ(r.ritardiMassimi[std::size_t(k)], 3);
    }
    EXPECT_FALSE(r.interaGiocata());

    p.perCombinazione = false;
    p.esatti = 1;
    ASSERT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Completata);
    EXPECT_TRUE(r.interaGiocata());
    // With one number enough, draw 1 hits through 1 and draw 2 through 3, while draw 3 misses:
    // frequency 2, delay 1.
    EXPECT_EQ(r.frequenze, (std::vector<int64_t>{0, 2}));
    EXPECT_EQ(r.ritardi, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(r.ritardiMassimi, (std::vector<int64_t>{0, 1}));

    // No draw is from 2030 or later. The whole play still completes, with nothing analysed and a
    // frequency of 0.
    p.filtroDa = 2030;
    ASSERT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Completata);
    EXPECT_EQ(r.analizzate, 0);
    EXPECT_EQ(r.frequenze, (std::vector<int64_t>{0, 0}));
}

TEST_F(Analisi, ACancelAtAProgressStepLeavesTheResultUntouched)
{
    QRandomGenerator g(2);
    archivioCasuale(g, 300);
    ParametriAnalisi p;
    p.pronostico = stati({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    p.giocata = 6;
    p.esatti = 3;
    p.perCombinazione = true;
    ParametriSpia s;
    s.pronostico = p.pronostico;
    s.giocata = 2;
    // First, middle and last step of the per-combination analysis, which makes 24 steps for this
    // play. Even a cancel at the last one must leave the result as it was.
    for (int passo : {1, 7, 24}) {
        Interruttore interruttore;
        interruttore.fermaAl = passo;
        RisultatoAnalisi r;
        r.testo = QStringLiteral("intatto");
        EXPECT_EQ(AnalisiCombinazioni(p, interruttore, r), EsitoAnalisi::Annullata);
        EXPECT_EQ(r.testo, QStringLiteral("intatto"));
        EXPECT_TRUE(r.frequenze.empty());

        Interruttore ferma;
        ferma.fermaAl = passo;
        RisultatoSpia rs;
        EXPECT_EQ(AnalisiSpia(s, ferma, rs), EsitoAnalisi::Annullata);
        EXPECT_TRUE(rs.trovati.empty());

        Interruttore intera;
        // The whole play over 300 records has only three steps, so a later stopping point would
        // not be reached and the analysis would complete.
        intera.fermaAl = std::min(passo, 3); // a step every 100 records
        p.perCombinazione = false;
        EXPECT_EQ(AnalisiCombinazioni(p, intera, r), EsitoAnalisi::Annullata) << passo;
        // Restored for the next round and for the step count after the loop, which both need the
        // per-combination mode.
        p.perCombinazione = true;
    }
    Interruttore conta;
    RisultatoAnalisi r;
    ASSERT_EQ(AnalisiCombinazioni(p, conta, r), EsitoAnalisi::Completata);
    // 924 / 37 is 24.97, so 24 full steps; the last 36 combinations bring no further one.
    EXPECT_EQ(conta.passi, 24) << "924 combinations, a step every 37";
}

TEST_F(Analisi, AMissingOrEmptyArchiveFailsButTheWholePlayOfAnEmptyOne)
{
    ParametriAnalisi p;
    p.pronostico = stati({1, 2, 3});
    p.giocata = 2;
    ParametriSpia s;
    s.pronostico = p.pronostico;
    RisultatoAnalisi r;
    RisultatoSpia rs;
    // Nothing has been written to the folder yet, so both modes meet a missing archive.
    for (bool perCombinazione : {false, true}) {
        p.perCombinazione = perCombinazione;
        EXPECT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Fallita);
    }
    EXPECT_EQ(AnalisiSpia(s, muto, rs), EsitoAnalisi::Fallita);

    // These 30 bytes must count as an archive without draws: the spy and the per-combination
    // analysis fail on it, while the whole play completes with delay 0.
    scrivi(QStringLiteral("Estrazioni.dat"), QByteArray(30, '\x07'));
    EXPECT_EQ(AnalisiSpia(s, muto, rs), EsitoAnalisi::Fallita);
    p.perCombinazione = true;
    EXPECT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Fallita);
    p.perCombinazione = false;
    ASSERT_EQ(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Completata);
    EXPECT_EQ(r.ritardi, (std::vector<int64_t>{0, 0}));
}

TEST_F(Analisi, TruncatedAndMutatedArchivesGiveResultsOrFailNeverWorse)
{
    QRandomGenerator g(8);
    const auto archivio = archivioCasuale(g, 12);
    const QByteArray intero = codifica(archivio);
    ParametriAnalisi p;
    p.pronostico = stati({1, 2, 3, 4, 5, 6}, {7});
    p.giocata = 4;
    p.esatti = 2;
    ParametriSpia s;
    s.pronostico = p.pronostico;
    s.giocata = 3;
    s.ambi = true;
    // Either completing or failing is accepted, as the damage decides which. Only a cancel is
    // ruled out, because muto is not meant to stop a run.
    auto prova = [&](const std::string &caso) {
        RisultatoAnalisi r;
        RisultatoSpia rs;
        for (bool perCombinazione : {false, true}) {
            p.perCombinazione = perCombinazione;
            EXPECT_NE(AnalisiCombinazioni(p, muto, r), EsitoAnalisi::Annullata) << caso;
        }
        if (AnalisiSpia(s, muto, rs) == EsitoAnalisi::Completata) {
            // Twenty numbers form 190 pairs, and entry 0 makes 191; the table keeps this size
            // whatever bytes were read.
            EXPECT_EQ(rs.frequenze[0].size(), 191u) << caso;
        }
    };
    // Tries each length from 0 to the whole file, so cuts fall inside records as well as between
    // them.
    for (qsizetype l = 0; l <= intero.size(); ++l) {
        scrivi(QStringLiteral("Estrazioni.dat"), intero.left(l));
        prova("lunghezza " + std::to_string(l));
    }
    for (int k = 0; k < 200; ++k) {
        // Starts again from the intact bytes each time, so damage does not build up. Up to twelve
        // positions change, fewer when one is picked twice or gets its old value back.
        QByteArray guasto = intero;
        for (int i = 0; i < 12; ++i)
            guasto[g.bounded(int(guasto.size()))] = char(g.bounded(256));
        scrivi(QStringLiteral("Estrazioni.dat"), guasto);
        prova("mutazione " + std::to_string(k));
    }
}
