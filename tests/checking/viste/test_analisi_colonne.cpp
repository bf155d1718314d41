/*
 * Checks the statistics taken over a set of column records: even and odd numbers, the longest
 * chains of either, the split between 1 to 10 and 11 to 20, and how often a number occurs. Records
 * come from memory through diColonne or from disk through diFile, which gives an empty optional
 * for a file it cannot analyse. The same object then supplies list rows and chart series, and the
 * tests compare these with hand counts and the two sources with each other.
 */
#include "../strumenti/CartellaProva.h"

#include "checking/AnalisiColonne.h"
#include "model/LettoreFileColonne.h"

#include <random>

using FileProva::colonna;

namespace {

// Each table's non-zero entries as "value:count".
QStringList voci(const AnalisiColonne::Conteggi &t)
{
    // The index is the value and the entry is how many records have it: two records with five even
    // numbers read as "5:2".
    QStringList v;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != 0)
            v << QStringLiteral("%1:%2").arg(i).arg(t[i]);
    }
    return v;
}

QStringList celle(const std::vector<AnalisiColonne::Riga> &righe)
{
    QStringList c;
    for (const AnalisiColonne::Riga &r : righe)
        c << r.celle.join(QLatin1Char('|')) + (r.rossa ? QStringLiteral(" rossa") : QString());
    return c;
}

} // namespace

TEST(AnalisiColonne, CountsEvenOddChainsAndHalvesOfEachRecord)
{
    struct Caso
    {
        Colonna record;
        int pari, dispari, catenaPari, catenaDispari, primaMeta;
    };
    // In the first record 5 splits the evens into 2, 4 and 6, 8, so the longest even chain is 2.
    // The order of listing has no effect, as a Colonna is a set of bits: in the fourth record 8,
    // 10, 12 make a chain of 3.
    const Caso casi[] = {
        // An odd number between two even ones breaks their chain.
        {colonna({2, 4, 5, 6, 8, 11, 13, 15, 17, 19}), 4, 6, 2, 5, 5},
        {colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}), 0, 10, 0, 10, 5},
        // Chains run across 10 and 11.
        {colonna({6, 8, 10, 12, 14, 1, 3, 17, 19, 20}), 6, 4, 5, 2, 5},
        {colonna({10, 12, 1, 2, 3, 4, 5, 6, 7, 8}), 6, 4, 3, 1, 9},
        // A merged record counts once with all its numbers.
        {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 7, 7, 1, 1, 10},
        {colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), 5, 5, 1, 1, 0},
    };
    for (const Caso &caso : casi) {
        const std::optional<AnalisiColonne> a = AnalisiColonne::diColonne({caso.record});
        ASSERT_TRUE(a);
        const int k = quantiNumeri(caso.record);
        // One record must leave exactly one entry in a table. Absence counts too: the all-odd
        // record gives "0:1" for even numbers.
        EXPECT_EQ(voci(a->pari()), QStringList{QStringLiteral("%1:1").arg(caso.pari)});
        EXPECT_EQ(voci(a->dispari()), QStringList{QStringLiteral("%1:1").arg(caso.dispari)});
        EXPECT_EQ(voci(a->pariConsecutivi()), QStringList{QStringLiteral("%1:1").arg(caso.catenaPari)});
        EXPECT_EQ(voci(a->dispariConsecutivi()), QStringList{QStringLiteral("%1:1").arg(caso.catenaDispari)});
        EXPECT_EQ(voci(a->primaMeta()), QStringList{QStringLiteral("%1:1").arg(caso.primaMeta)});
        EXPECT_EQ(voci(a->secondaMeta()), QStringList{QStringLiteral("%1:1").arg(k - caso.primaMeta)});
    }
}

TEST(AnalisiColonne, ListsAndChartsInTheWindowsOrder)
{
    // Three records: 1 and 2 in all, 20 in one; 14 numbers in the merged record.
    const std::vector<Colonna> colonne = {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                          colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
                                          colonna({1, 2, 11, 13, 15, 16, 17, 18, 19, 20})};
    const std::optional<AnalisiColonne> a = AnalisiColonne::diColonne(colonne);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->record(), 3);
    // Indexed by the number itself, hence 21 entries with entry 0 unused; a non-zero entry puts
    // the number in the forecast.
    std::array<int16_t, 21> pronostico{};
    pronostico[1] = 1;
    pronostico[12] = 2;
    pronostico[15] = 1;
    const QStringList numeri = celle(a->righeNumeri(QStringLiteral("Sistema"), pronostico));
    EXPECT_EQ(numeri.first(), QStringLiteral("1|3|100,0"));
    EXPECT_EQ(numeri[10], QStringLiteral("11|2|66,7"));
    EXPECT_EQ(numeri[12], QStringLiteral("13|2|66,7"));
    EXPECT_EQ(numeri.last(), QStringLiteral("20|1|33,3"));
    EXPECT_EQ(numeri.size(), 20);
    // With no forecast, numbers no record holds have no row.
    std::vector<Colonna> senzaDodici = colonne;
    // Now no record holds 12. The forecast brings its row back in red, but needs a system name
    // with it: under an empty name there is no such red row.
    senzaDodici[1] = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14});
    const std::optional<AnalisiColonne> b = AnalisiColonne::diColonne(senzaDodici);
    ASSERT_TRUE(b);
    EXPECT_FALSE(celle(b->righeNumeri(QString(), {})).join(',').contains(QStringLiteral("12|")));
    EXPECT_TRUE(celle(b->righeNumeri(QStringLiteral("Sistema"), pronostico))
                    .contains(QStringLiteral("12|0|0 rossa")));
    EXPECT_FALSE(celle(b->righeNumeri(QString(), pronostico)).contains(QStringLiteral("12|0|0 rossa")));
    EXPECT_EQ(b->graficoNumeri().categorie.size(), 19) << "no chart row for a number no record holds";
    EXPECT_EQ(b->graficoNumeri().categorie.first(), QStringLiteral(" 1"));

    // Counted by hand, the records have 5, 7 and 4 even numbers, 5, 7 and 6 odd ones, even chains
    // of 1, 1, 1 and odd chains of 1, 1, 3. The value 2 occurs in none of these, so it gets
    // neither row nor category.
    const AnalisiColonne::Grafico pd = a->graficoPariDispari();
    EXPECT_EQ(pd.nomiSerie, QStringList({"Pari", "Par. Cons.", "Dispari", "Dis. Cons."}));
    EXPECT_EQ(pd.categorie, QStringList({" 1", " 3", " 4", " 5", " 6", " 7"}));
    EXPECT_EQ(celle(a->righePariDispari()),
              QStringList({"1|0|3|0|2", "3|0|0|0|1", "4|1|0|0|0", "5|1|0|1|0", "6|0|0|1|0", "7|1|0|1|0"}));
    // A series keeps its zeros, one bar per category, so that the four series line up.
    EXPECT_EQ(pd.serie[1], (std::vector<double>{3, 0, 0, 0, 0, 0}));
    // The value 0 has a row where a record lies wholly in one half.
    EXPECT_EQ(celle(a->righeMeta()), QStringList({"0|0|1", "2|1|0", "4|0|1", "8|0|1", "10|2|0"}));
    EXPECT_EQ(a->graficoMeta().nomiSerie, QStringList({"I Metà", "II Metà"}));
}

TEST(AnalisiColonne, TenNumberFilesMirrorEvenAndOddAndTheHalves)
{
    std::mt19937 caso(6);
    std::vector<Colonna> colonne(500);
    for (Colonna &c : colonne)
        c = FileProva::casuale(caso, 10);
    const std::optional<AnalisiColonne> a = AnalisiColonne::diColonne(colonne);
    ASSERT_TRUE(a);
    // Ten numbers with v even ones have 10 - v odd ones, and the halves mirror in the same way.
    for (int v = 0; v <= 10; ++v) {
        EXPECT_EQ(a->pari()[size_t(v)], a->dispari()[size_t(10 - v)]);
        EXPECT_EQ(a->primaMeta()[size_t(v)], a->secondaMeta()[size_t(10 - v)]);
    }
    // Entries above 10 exist for merged records and must stay empty here.
    for (int v = 11; v <= 14; ++v)
        EXPECT_EQ(a->pari()[size_t(v)] + a->dispari()[size_t(v)] + a->primaMeta()[size_t(v)], 0);
}

class AnalisiFile : public CartellaProva
{
};

TEST_F(AnalisiFile, FilesThatCannotBeAnalysedGiveNothing)
{
    const Colonna dieci = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    struct Caso
    {
        const char *nome;
        QByteArray byte;
        bool analizzabile;
    };
    // One unusable record refuses the whole file, as in the fifteen-number case, where the mask
    // adds five numbers to a second record after a good first one.
    const Caso casi[] = {
        {"vuoto", QByteArray(), false},
        {"solo coda", FileProva::byte({}, FileProva::codaProva(0x3FF, 0)), false},
        {"senza numeri", FileProva::byte({0, 0}, FileProva::codaProva(0x3FF, 2)), false},
        {"flag 2", FileProva::byte({dieci}, FileProva::codaProva(0x3FF, 1, 2)), false},
        {"quindici numeri", FileProva::byte({dieci, dieci | 0x001F0000u}, FileProva::codaProva(0x3FF, 1)),
         false},
        {"flag 1", FileProva::byte({dieci}, FileProva::codaProva(0x3FF, 1, 1)), true},
        // Bits outside the numbers are dropped, not counted.
        {"bit estranei", FileProva::byte({dieci | 0xFC00FC00u}, FileProva::codaProva(0x3FF, 1)), true},
    };
    for (const Caso &caso : casi) {
        FileProva::scrivi(percorso(caso.nome), caso.byte);
        const std::optional<AnalisiColonne> a = AnalisiColonne::diFile(percorso(caso.nome));
        EXPECT_EQ(a.has_value(), caso.analizzabile) << caso.nome;
        if (a) {
            // Ten rows show that the stray bits brought in no extra numbers.
            EXPECT_EQ(a->righeNumeri(QString(), {}).size(), 10u) << caso.nome;
        }
    }
    EXPECT_FALSE(AnalisiColonne::diFile(percorso("manca.Cvc")));
    EXPECT_EQ(AnalisiColonne::messaggioErrore(),
              QStringLiteral("Impossibile effettuare l'analisi delle colonne!"));
}

TEST_F(AnalisiFile, AFileOfManyBlocksCountsEveryRecordAsInMemory)
{
    std::mt19937 caso(9);
    // Seven records beyond two full blocks make the reading cross block borders and end in a
    // partly filled block. The sizes run from 10 to 14, as caso() % 5 gives 0 to 4.
    std::vector<Colonna> colonne(2 * LettoreFileColonne::RecordPerBlocco + 7);
    for (Colonna &c : colonne)
        c = FileProva::casuale(caso, 10 + int(caso() % 5));
    const QString grande =
        file("grande.Cvc", colonne, FileProva::codaProva(0xFFFFF, int32_t(colonne.size()), 1));
    const std::optional<AnalisiColonne> daFile = AnalisiColonne::diFile(grande);
    const std::optional<AnalisiColonne> inMemoria = AnalisiColonne::diColonne(colonne);
    ASSERT_TRUE(daFile && inMemoria);
    EXPECT_EQ(daFile->record(), int32_t(colonne.size()));
    EXPECT_EQ(celle(daFile->righeNumeri(QString(), {})), celle(inMemoria->righeNumeri(QString(), {})));
    EXPECT_EQ(celle(daFile->righePariDispari()), celle(inMemoria->righePariDispari()));
    EXPECT_EQ(celle(daFile->righeMeta()), celle(inMemoria->righeMeta()));
    // A record of fifteen numbers in the last block refuses the whole file.
    colonne.back() = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_FALSE(AnalisiColonne::diFile(file("quindici.Cvc", colonne, FileProva::codaProva(0xFFFFF, 1))));
}
