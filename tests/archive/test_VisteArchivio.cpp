/*
 * Checks the tables behind the archive views: their size, headings, cell texts, sorting and marks.
 * Griglia makes an empty table with its heading in row 0, and a loader then fills the rows from 1
 * on. CaricaStatistiche reads the files that CreaStatistiche wrote beforehand, while CaricaSpia
 * and CaricaAnalisi take results held in memory. Cells are texts with a decimal comma and trailing
 * spaces, both part of the expected values, and sorting has to read numbers back out of them.
 */
#include "ArchivioProva.h"

#include "archive/CreaStatistiche.h"
#include "archive/VisteArchivio.h"
#include "core/Avanzamento.h"

#include <QRandomGenerator>

using namespace VisteArchivio;

namespace {

// Returns a whole row, heading included when r is 0; value() yields an empty list for a row that
// does not exist, so a short table fails the comparison instead of crashing.
QStringList riga(const TabellaArchivio &t, int r)
{
    return t.celle().value(r);
}

// Starts at row 1, so the heading never appears in the result.
QStringList colonna(const TabellaArchivio &t, int c)
{
    QStringList v;
    for (int r = 1; r < t.Rows(); ++r)
        v.append(t.TextMatrix(r, c));
    return v;
}

// Fixture that writes a small archive, derives its statistics files and loads them into tables.
// creaStatistiche must run before carica, which expects the files to be there.
class Viste : public CartellaArchivio
{
protected:
    // Three draws of 2020: sums 55, 155 and 55; number 20 only in the second.
    void creaStatistiche(int32_t da = 0)
    {
        // The third draw holds the first one's numbers in reverse order and has no Numerone, so
        // order of extraction and a missing Numerone are both covered.
        scriviArchivio({estrazione(1, 1, 1, 2020, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3),
                        estrazione(2, 2, 1, 2020, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 3),
                        estrazione(3, 3, 1, 2020, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1})});
        AvanzamentoMuto muto;
        // With da at 0 all three draws are counted; a later first season such as 2030 leaves none.
        ASSERT_TRUE(CreaStatistiche(FiltroStagioni(da, 0), muto));
    }
    TabellaArchivio carica(int tipo)
    {
        // The grid has to exist first, because the loader fills the table it is given.
        TabellaArchivio t = Griglia(tipo);
        EXPECT_TRUE(CaricaStatistiche(tipo, t)) << tipo;
        return t;
    }
};

} // namespace

TEST(VisteArchivio, GeometryHeadingsAndNamesOfEveryKind)
{
    struct Caso
    {
        int tipo;
        int righe;
        QStringList intestazioni;
        std::vector<int> larghezze;
        QString didascalia, nome;
    };
    const QStringList stat = {"FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"};
    // Five columns of 1485 take 7425 of the 7785 passed in below. The pairs table shares the same
    // 7425 as one column of 675 and five of twice that.
    const std::vector<int> cinque(5, 1485);
    // Row counts include the heading: 20 numbers give 21, 190 pairs give 191, and counts from 0 to
    // 10 give 12, while runs start at 1 and give 11. The sum table starts with 156 rows, enough
    // for sums up to 155, and shrinks on loading.
    const Caso casi[] = {
        {Numeri, 21, QStringList{"NUMERO"} + stat, cinque, "Archivio [NUMERI]", "I 20 numeri "},
        {Ambi,
         191,
         QStringList{"N.", "AMBO"} + stat,
         {675, 1350, 1350, 1350, 1350, 1350},
         "Archivio [AMBI]",
         "Ambi "},
        {Pari, 12, QStringList{"PARI"} + stat, cinque, "Archivio [NUMERI PARI]", "Numeri PARI "},
        {Dispari, 12, QStringList{"DISPARI"} + stat, cinque, "Archivio [NUMERI DISPARI]", "Numeri DISPARI "},
        {PariConsecutivi, 12, QStringList{"PARI CONS."} + stat, cinque, "Archivio [NUMERI PARI CONSECUTIVI]",
         "Numeri PARI CONSECUTIVI "},
        {DispariConsecutivi, 12, QStringList{"DISPARI CONS."} + stat, cinque,
         "Archivio [NUMERI DISPARI CONSECUTIVI]", "Numeri DISPARI CONSECUTIVI "},
        {Consecutivi, 11, QStringList{"CONSECUTIVI"} + stat, cinque, "Archivio [NUMERI CONSECUTIVI]",
         "Numeri CONSECUTIVI "},
        {Somma, 156, QStringList{"SOMMA"} + stat, cinque, "Archivio [SOMMA NUMERI]", "SOMMA numeri "},
        {Analisi,
         8,
         QStringList{"NUMERI"} + stat,
         {2474, 1237, 1237, 1237, 1237},
         "Archivio [ANALISI NUMERI]",
         "ANALISI numeri "},
        {SpiaNumeri,
         8,
         {"NUMERO", "FREQUENZA", "%%", "CICLO"},
         {2474, 2474, 1237, 1237},
         "Archivio [NUMERI SPIA]",
         "Numeri SPIA "},
        {SpiaAmbi,
         8,
         {"AMBO", "FREQUENZA", "%%", "CICLO"},
         {2474, 2474, 1237, 1237},
         "Archivio [NUMERI SPIA]",
         "Numeri SPIA "},
        {Numerone, 21, QStringList{"NUMERO"} + stat, cinque, "Archivio [NUMERONE]", "NUMERONE "},
    };
    for (const Caso &c : casi) {
        // The 7 sizes the analysis and spy tables, 7 rows plus the heading making 8; the other
        // kinds keep their fixed size whatever is passed.
        const TabellaArchivio t = Griglia(c.tipo, 7);
        EXPECT_EQ(t.Rows(), c.righe) << c.tipo;
        EXPECT_EQ(riga(t, 0), c.intestazioni) << c.tipo;
        EXPECT_EQ(LarghezzeColonne(c.tipo, 7785), c.larghezze) << c.tipo;
        EXPECT_EQ(Didascalia(c.tipo), c.didascalia);
        EXPECT_EQ(NomeTabella(c.tipo, false), c.nome);
    }
    // The flag selects the wording for a whole play instead of single combinations, in the table's
    // name and in its first heading.
    EXPECT_EQ(NomeTabella(Analisi, true), QStringLiteral("ANALISI giocata "));
    EXPECT_EQ(Griglia(Analisi, 1, true).TextMatrix(0, 0), QStringLiteral("GIOCATA"));
    EXPECT_EQ(MessaggioNessunRitardo(Numeri),
              QStringLiteral("Nessun numero è giunto al proprio ritardo massimo!"));
    EXPECT_EQ(MessaggioNessunRitardo(Ambi),
              QStringLiteral("Nessun ambo è giunto al proprio ritardo massimo!"));
    EXPECT_EQ(MessaggioNessunRitardo(Numerone),
              QStringLiteral("Nessun valore è giunto al proprio ritardo massimo!"));
    // Sort keys: natural, frequency, delay, longest delay; the pairs table has two label columns.
    EXPECT_EQ(ColonnaOrdinamento(Numeri, 2), 2);
    // The second label column moves key 2 to column 3, but the natural order stays on column 0.
    // The spy tables have no delay columns, so key 3 falls back to the frequency in column 1.
    EXPECT_EQ(ColonnaOrdinamento(Ambi, 2), 3);
    EXPECT_EQ(ColonnaOrdinamento(Ambi, 0), 0);
    EXPECT_EQ(ColonnaOrdinamento(SpiaAmbi, 3), 1);
}

TEST_F(Viste, StatisticsTablesShowTheirFileRecordsAsTexts)
{
    creaStatistiche();
    const TabellaArchivio numeri = carica(Numeri);
    // Number 1 came in draws 1 and 3: frequency 2, no current delay, a longest delay of 1, and a
    // cycle of 3 / 2 = 1,50.
    EXPECT_EQ(riga(numeri, 1), (QStringList{"1", "2   ", "0   ", "1   ", "1,50   "}));
    // Number 20 came in draw 2 alone, so one draw has passed since and the cycle is 3 / 1.
    EXPECT_EQ(riga(numeri, 20), (QStringList{"20", "1   ", "1   ", "1   ", "3,00   "}));
    const TabellaArchivio numerone = carica(Numerone);
    // Numerone 3 came in draws 1 and 2; the third draw, which has none, still adds one to the
    // delay.
    EXPECT_EQ(riga(numerone, 3), (QStringList{"3", "2   ", "1   ", "1   ", "1,50   "}));

    const TabellaArchivio ambi = carica(Ambi);
    // Pairs sit in the row given by gIndiceAmbo. 3 and 17 were both drawn, but never together,
    // hence frequency 0.
    EXPECT_EQ(riga(ambi, gIndiceAmbo[3][17]).mid(0, 3),
              (QStringList{QString::number(gIndiceAmbo[3][17]), "3-17", "0   "}));
    EXPECT_EQ(riga(ambi, 1).mid(0, 2), (QStringList{"1", "1-2"}));

    // Ten even numbers never; five of each twice out of three.
    const TabellaArchivio pari = carica(Pari);
    EXPECT_EQ(colonna(pari, 0), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Counts start at 0, so row 6 stands for five even numbers, which all three draws have.
    EXPECT_EQ(pari.TextMatrix(6, 1), QStringLiteral("3   "));
    const TabellaArchivio dispari = carica(Dispari);
    EXPECT_EQ(dispari.TextMatrix(6, 1), QStringLiteral("3   "));
    EXPECT_EQ(dispari.TextMatrix(1, 1), QStringLiteral("0   "));
    // Longest run of even entries: 1 in each draw (sorted 1..10 alternates).
    EXPECT_EQ(carica(PariConsecutivi).TextMatrix(2, 1), QStringLiteral("3   "));
    EXPECT_EQ(carica(DispariConsecutivi).TextMatrix(2, 1), QStringLiteral("3   "));
    const TabellaArchivio cons = carica(Consecutivi);
    EXPECT_EQ(colonna(cons, 0).size(), 10);
    // Row 10 is a run of ten. The reversed draw counts too, so runs are measured on the sorted
    // numbers.
    EXPECT_EQ(cons.TextMatrix(10, 1), QStringLiteral("3   "));

    // Only sums that occurred, ascending.
    const TabellaArchivio somma = carica(Somma);
    EXPECT_EQ(somma.Rows(), 3);
    EXPECT_EQ(colonna(somma, 0), (QStringList{"55", "155"}));
    // Sum 55 came first and last: frequency 2, delay 0, longest delay 1, cycle 3 / 2.
    EXPECT_EQ(riga(somma, 1), (QStringList{"55", "2   ", "0   ", "1   ", "1,50   "}));
}

TEST_F(Viste, ASeasonRangeWithoutDrawsLeavesTheSumTableEmpty)
{
    creaStatistiche(2030);
    const TabellaArchivio somma = carica(Somma);
    EXPECT_EQ(somma.Rows(), 1);
    EXPECT_EQ(riga(somma, 0), (QStringList{"SOMMA", "FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"}));
    // With nothing drawn the frequency is 0 and the cycle shows 0,00 rather than a division by
    // zero.
    EXPECT_EQ(carica(Numeri).TextMatrix(5, 4), QStringLiteral("0,00   "));
}

TEST_F(Viste, MissingShortAndOverlongFilesAreUnreadable)
{
    TabellaArchivio t = Griglia(Numeri);
    // No statistics have been written yet, so this is the missing file.
    EXPECT_FALSE(CaricaStatistiche(Numeri, t));
    creaStatistiche();
    const QByteArray intero = leggi(QStringLiteral("Ambate.dat"));
    // Tries each length short of the full one, including the empty file: a cut file must be
    // refused, not shown in part.
    for (qsizetype l = 0; l < intero.size(); ++l) {
        scrivi(QStringLiteral("Ambate.dat"), intero.left(l));
        EXPECT_FALSE(CaricaStatistiche(Numeri, t)) << l;
    }
    // Extra bytes are refused as well, even when all of them are zero.
    scrivi(QStringLiteral("Ambate.dat"), intero + QByteArray(16, '\0'));
    EXPECT_FALSE(CaricaStatistiche(Numeri, t));

    QRandomGenerator g(5);
    const QByteArray somma = leggi(QStringLiteral("Somma.dat"));
    for (int prova = 0; prova < 200; ++prova) {
        QByteArray guasto = somma;
        for (int k = 0; k < 20; ++k)
            guasto[g.bounded(int(guasto.size()))] = char(g.bounded(256));
        scrivi(QStringLiteral("Somma.dat"), guasto);
        // A fresh grid for each round, because loading the sums removes rows from the table.
        TabellaArchivio s = Griglia(Somma);
        // The length is intact, so the load succeeds whatever the bytes hold; the row count must
        // still stay within the original grid.
        ASSERT_TRUE(CaricaStatistiche(Somma, s));
        EXPECT_LE(s.Rows(), 156);
    }
}

TEST(TabellaArchivio, SortComparesNumbersAsNumbersAndTextsAsTextsKeepingTies)
{
    TabellaArchivio t(6, 2);
    // As text, 10 would come before 9. The keys also carry a decimal comma, a minus sign and two
    // equal values in rows 2 and 4.
    const QStringList chiavi = {"10   ", "9   ", "1,50   ", "9   ", "-2   "};
    for (int r = 1; r <= 5; ++r) {
        t.setTextMatrix(r, 0, QString::number(r));
        t.setTextMatrix(r, 1, chiavi[r - 1]);
    }
    t.Ordina(1, false);
    EXPECT_EQ(colonna(t, 0), (QStringList{"5", "3", "2", "4", "1"}));
    // Row 2 stays ahead of row 4 in this direction too, so descending order is not just the
    // ascending one reversed.
    t.Ordina(1, true);
    EXPECT_EQ(colonna(t, 0), (QStringList{"1", "2", "4", "3", "5"}));

    TabellaArchivio testi(4, 1);
    testi.setTextMatrix(1, 0, QStringLiteral("3-17"));
    testi.setTextMatrix(2, 0, QStringLiteral("12-13"));
    testi.setTextMatrix(3, 0, QStringLiteral("3-4"));
    // These keys are not numbers, so they compare character by character: 1 before 3, then 3-17
    // before 3-4.
    testi.Ordina(0, false);
    EXPECT_EQ(colonna(testi, 0), (QStringList{"12-13", "3-17", "3-4"}));
}

TEST(TabellaArchivio, MaximumDelayMarksMoveWithTheirRowsAndSortByDelay)
{
    TabellaArchivio t = Griglia(Numeri);
    t.setRows(5);
    // Each pair is the current delay and the longest one. Rows 2 and 3 have them equal and are the
    // ones to be marked.
    const int valori[4][2] = {{3, 5}, {4, 4}, {9, 9}, {0, 2}};
    for (int r = 1; r <= 4; ++r) {
        t.setTextMatrix(r, 0, QString::number(r));
        t.setTextMatrix(r, 2, TestoCella(valori[r - 1][0], 0));
        t.setTextMatrix(r, 3, TestoCella(valori[r - 1][1], 0));
    }
    // The call returns the number of marks and also sorts by delay, longest first: 9, 4, 3, 0.
    EXPECT_EQ(t.SegnaRitardiMassimi(), 2);
    EXPECT_EQ(colonna(t, 0), (QStringList{"3", "2", "1", "4"}));
    EXPECT_TRUE(t.Segnata(1));
    EXPECT_TRUE(t.Segnata(2));
    EXPECT_FALSE(t.Segnata(3));
    EXPECT_FALSE(t.Segnata(0));
    // The marks travel with their rows through any later sort.
    t.Ordina(0, false);
    // Back in natural order, the marks are again on rows 2 and 3, where the equal delays were
    // entered.
    EXPECT_TRUE(t.Segnata(2));
    EXPECT_TRUE(t.Segnata(3));
    EXPECT_FALSE(t.Segnata(1));

    TabellaArchivio nessuno = Griglia(Numeri);
    nessuno.setRows(3);
    nessuno.setTextMatrix(1, 0, QStringLiteral("1"));
    nessuno.setTextMatrix(1, 2, TestoCella(1, 0));
    nessuno.setTextMatrix(1, 3, TestoCella(5, 0));
    nessuno.setTextMatrix(2, 0, QStringLiteral("2"));
    nessuno.setTextMatrix(2, 2, TestoCella(7, 0));
    nessuno.setTextMatrix(2, 3, TestoCella(8, 0));
    // Without a mark the table is not sorted: delay 7 in the second row would otherwise move above
    // delay 1.
    EXPECT_EQ(nessuno.SegnaRitardiMassimi(), 0);
    EXPECT_EQ(colonna(nessuno, 0), (QStringList{"1", "2"}));
}

TEST(VisteArchivio, SpyTabsShowShareAndCycleSortedByFrequency)
{
    RisultatoSpia s;
    s.ambi = false;
    // Index 0 is the total over the combinations, 5000 + 3000, and has no numbers of its own;
    // combinations count from 1.
    s.trovati = {8000, 5000, 3000};
    s.numeri = {{}, {3, 7, 12}, {4, 5, 6}};
    s.frequenze.assign(3, std::vector<int64_t>(21, 0));
    s.frequenze[0][4] = 1000;
    s.frequenze[0][9] = 3000;
    s.frequenze[1][2] = 625;

    TabellaArchivio totale = Griglia(SpiaNumeri, s.X());
    CaricaSpia(s, 0, totale);
    EXPECT_EQ(riga(totale, 0), (QStringList{"(SOMMA) > NUMERO", "FREQUENZA (8.000)", "%%", "CICLO"}));
    // 3000 of 8000 is 37,5 %, and 8000 / 3000 rounds to 2,67. The heading groups thousands, the
    // cells do not.
    EXPECT_EQ(riga(totale, 1), (QStringList{"9", "3000   ", "37,5 %   ", "2,67   "}));
    EXPECT_EQ(riga(totale, 2), (QStringList{"4", "1000   ", "12,5 %   ", "8,00   "}));
    // Numbers without hits follow in natural order, with a plain 0 for share and cycle.
    EXPECT_EQ(riga(totale, 3), (QStringList{"1", "0   ", "0 %   ", "0   "}));
    EXPECT_EQ(totale.Rows(), 21);

    TabellaArchivio prima = Griglia(SpiaNumeri, s.X());
    CaricaSpia(s, 1, prima);
    EXPECT_EQ(prima.TextMatrix(0, 0), QStringLiteral("(3-7-12) > NUMERO"));
    // The share is taken on the tab's own total: 625 of 5000, not of 8000.
    EXPECT_EQ(riga(prima, 1), (QStringList{"2", "625   ", "12,5 %   ", "8,00   "}));

    RisultatoSpia ambi;
    ambi.ambi = true;
    ambi.trovati = {4};
    ambi.numeri = {{}};
    ambi.frequenze.assign(1, std::vector<int64_t>(191, 0));
    ambi.frequenze[0][gIndiceAmbo[3][17]] = 2;
    TabellaArchivio a = Griglia(SpiaAmbi, ambi.X());
    CaricaSpia(ambi, 0, a);
    EXPECT_EQ(a.Rows(), 191);
    // Pair 3-17 moves to the top with 2 of 4, and its label is the pair itself rather than its
    // index.
    EXPECT_EQ(riga(a, 1), (QStringList{"3-17", "2   ", "50,0 %   ", "2,00   "}));
    EXPECT_EQ(a.TextMatrix(0, 0), QStringLiteral("(SOMMA) > AMBO"));
}

TEST(VisteArchivio, SpyTabCaptionsNameTheNumbersOfFewOrShortCombinations)
{
    // Builds k combinations of g numbers, where combination i holds i, i + 1 and so on; the extra
    // entry at index 0 is the total.
    auto risultato = [](int k, int g) {
        RisultatoSpia s;
        s.trovati.assign(std::size_t(k + 1), 0);
        s.numeri.assign(std::size_t(k + 1), {});
        for (int i = 1; i <= k; ++i)
            for (int p = 0; p < g; ++p)
                s.numeri[std::size_t(i)].push_back(uint8_t(i + p));
        return s;
    };
    EXPECT_EQ(DidascaliaSchedaSpia(risultato(5, 3), 2), QStringLiteral("2-3-4"));
    EXPECT_EQ(DidascaliaSchedaSpia(risultato(6, 2), 6), QStringLiteral("6-7"));
    // Five combinations of three are still spelled out above, and so are six of two; six of three
    // get the short form with their index.
    EXPECT_EQ(DidascaliaSchedaSpia(risultato(6, 3), 6), QStringLiteral("C.6"));
    EXPECT_EQ(DidascaliaSchedaSpia(risultato(10, 10), 1), QStringLiteral("C.1"));
}

TEST(VisteArchivio, AnalysisRowsNameTheirNumbersFromTheLastPositionDown)
{
    RisultatoAnalisi a;
    a.analizzate = 100;
    a.frequenze = {0, 8, 0};
    a.ritardi = {0, 3, 100};
    a.ritardiMassimi = {0, 20, 100};
    // Zeros are unused places and are skipped, so the first list reads 9-5-1.
    a.numeri = {{}, {1, 5, 9, 0, 0}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    ASSERT_FALSE(a.interaGiocata());
    TabellaArchivio t = Griglia(Analisi, a.R());
    CaricaAnalisi(a, t);
    EXPECT_EQ(riga(t, 1), (QStringList{"9-5-1", "8   ", "3   ", "20   ", "12,50   "}));
    // Never hit in 100 draws: both delays reach 100 and the cycle is 0.
    EXPECT_EQ(riga(t, 2),
              (QStringList{"15-14-13-12-11-10-9-8-7-6-5-4-3-2", "0   ", "100   ", "100   ", "0   "}));

    RisultatoAnalisi intera;
    intera.analizzate = 10;
    intera.frequenze = {0, 4};
    intera.ritardi = {0, 1};
    intera.ritardiMassimi = {0, 5};
    // A single combination made of zeros is recognised as the whole play and labelled as such; the
    // cycle is 10 / 4.
    intera.numeri = {{}, std::vector<uint8_t>(10, 0)};
    ASSERT_TRUE(intera.interaGiocata());
    TabellaArchivio g = Griglia(Analisi, 1, true);
    CaricaAnalisi(intera, g);
    EXPECT_EQ(riga(g, 1), (QStringList{"Intera Giocata", "4   ", "1   ", "5   ", "2,50   "}));
}
