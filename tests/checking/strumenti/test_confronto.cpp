/*
 * Runs the comparison of two column files, memory against disk, and checks the file of disk
 * columns that no memory column covers. Each run goes through the fixture, which writes both
 * sources into the test's folder and leaves the result at a fixed path, where the tests read it
 * back. The expected result comes from a hand-made table, from a direct comparison of all pairs,
 * or from a file planted there before the run. A recording progress object shows the counts and
 * percentages displayed, and can cancel at a chosen pump.
 */
#include "AvanzamentoProva.h"
#include "CartellaProva.h"
#include "FileProva.h"

#include "checking/strumenti/ConfrontoColonne.h"

#include <QFile>

using FileProva::colonna;

namespace {

class ConfrontoTest : public CartellaProva
{
protected:
    // Rewrites both sources at each call but does not touch scoperte.Cvc, so a test can plant an
    // old result first and see what the run does with it.
    RisultatoStrumento confronta(const std::vector<Colonna> &memoria, const std::vector<Colonna> &disco,
                                 int garanzia, AvanzamentoStrumento &avanzamento)
    {
        FileProva::scrivi(percorso("memoria.Cvc"), FileProva::byte(memoria, codaMemoria));
        FileProva::scrivi(percorso("disco.Cvc"), FileProva::byte(disco, codaDisco));
        return ConfrontoColonne::esegui(percorso("memoria.Cvc"), percorso("disco.Cvc"),
                                        percorso("scoperte.Cvc"), garanzia, avanzamento);
    }
    QByteArray scoperte() const { return FileProva::leggi(percorso("scoperte.Cvc")); }

    // The two forecasts overlap only in part, 1 to 11 against 5 to 14 and 20, so a result that
    // kept just one of them would differ from their union.
    CodaFileColonne codaMemoria = FileProva::codaProva(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 1);
    CodaFileColonne codaDisco = FileProva::codaProva(colonna({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}), 4);
};

} // namespace

TEST_F(ConfrontoTest, WritesTheDiskColumnsNoMemoryColumnCoversAtEachGuarantee)
{
    // Against a, the numbers in common are 9 for nove, 7 for sette and 6 for dodici. So nove is
    // covered from guarantee 9 down, sette only at 7, and dodici at none of those tried. No column
    // shares exactly 8, which is why 9 and 8 expect the same list.
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna nove = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 20});
    const Colonna sette = colonna({1, 2, 3, 4, 5, 6, 7, 18, 19, 20});
    const Colonna dodici = colonna({1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16});
    const std::vector<Colonna> disco = {nove, a, dodici, sette};
    struct Caso
    {
        int garanzia;
        std::vector<Colonna> scoperte;
    };
    const Caso casi[] = {
        {10, {nove, dodici, sette}},
        {9, {dodici, sette}},
        {8, {dodici, sette}},
        {7, {dodici}},
    };
    for (const Caso &caso : casi) {
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = confronta({a}, disco, caso.garanzia, avanzamento);
        ASSERT_TRUE(r.esito.completato()) << r.esito.errore.toStdString();
        int64_t singole = 0;
        // A record of 12 numbers stands for its 66 columns of 10 (12 * 11 / 2). At guarantee 10
        // the three records left over make 1 + 66 + 1 = 68 single columns.
        for (Colonna c : caso.scoperte)
            singole += quantiNumeri(c) == 12 ? 66 : 1;
        // The expected trailer starts from the disk file's, so the fields not set below must come
        // through from there and not from the memory file.
        CodaFileColonne attesa = codaDisco;
        attesa.pronostico = codaMemoria.pronostico | codaDisco.pronostico;
        attesa.colonneSingole = int32_t(singole);
        attesa.flagAccorpamento = singole > int64_t(caso.scoperte.size()) ? 1 : 0;
        EXPECT_EQ(scoperte(), FileProva::byte(caso.scoperte, attesa)) << caso.garanzia;
        EXPECT_EQ(r.colonneSingole, singole);
        EXPECT_EQ(avanzamento.righe[ConfrontoColonne::GruppiMemoria], std::vector<int64_t>{1});
        EXPECT_EQ(avanzamento.righe[ConfrontoColonne::GruppiDisco], std::vector<int64_t>{4});
        EXPECT_EQ(avanzamento.righe[ConfrontoColonne::GruppiScoperti].back(), int64_t(caso.scoperte.size()));
        EXPECT_EQ(avanzamento.barre.back(), 100);
    }
}

TEST_F(ConfrontoTest, AgreesWithComparingEveryPairOnRandomFiles)
{
    std::mt19937 caso(99);
    for (int prova = 0; prova < 60; ++prova) {
        // Columns of 10 to 14 numbers, and now and then one of up to 20, with memory files
        // from empty to large enough that looking up subsets pays.
        auto quanti = [&caso] { return caso() % 10 == 0 ? 5 + int(caso() % 16) : 10 + int(caso() % 5); };
        // One round in three has 0 to 4 memory columns, the others 0 to 399.
        std::vector<Colonna> memoria(caso() % 3 == 0 ? caso() % 5 : caso() % 400);
        for (Colonna &c : memoria)
            c = FileProva::casuale(caso, quanti());
        std::vector<Colonna> disco(caso() % 300);
        for (Colonna &c : disco)
            c = FileProva::casuale(caso, quanti());
        const int garanzia = 7 + int(caso() % 4);
        std::vector<Colonna> attese;
        for (Colonna d : disco) {
            // With no memory columns none_of is true, so the whole disk file is expected back, in
            // its own order and with its duplicates.
            if (std::none_of(memoria.begin(), memoria.end(),
                             [&](Colonna m) { return Punti(m, d) >= garanzia; }))
                attese.push_back(d);
        }
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = confronta(memoria, disco, garanzia, avanzamento);
        ASSERT_TRUE(r.esito.completato());
        ASSERT_EQ(r.record, int32_t(attese.size())) << "prova " << prova;
        // Only the records are compared, at 4 bytes each, because the expected bytes are built
        // with a default trailer. With no column left over, both sides are cut to zero bytes.
        const qsizetype byteColonne = qsizetype(attese.size() * 4);
        EXPECT_EQ(scoperte().left(byteColonne), FileProva::byte(attese, {}).left(byteColonne));
        // Each round starts without a result file, so it cannot read the one before.
        QFile::remove(percorso("scoperte.Cvc"));
    }
}

TEST_F(ConfrontoTest, NothingUncoveredLeavesNoFileEvenWhereOneWasToBeReplaced)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    FileProva::scrivi(percorso("scoperte.Cvc"), "vecchio");
    AvanzamentoProva avanzamento;
    const RisultatoStrumento r = confronta({a}, std::vector<Colonna>(60, a), 10, avanzamento);
    EXPECT_TRUE(r.esito.completato());
    EXPECT_FALSE(QFile::exists(percorso("scoperte.Cvc")));
    // The zero has to be shown: back() needs at least one value recorded for the row.
    EXPECT_EQ(avanzamento.righe[ConfrontoColonne::GruppiScoperti].back(), 0);
    EXPECT_EQ(avanzamento.righe[ConfrontoColonne::ColonneScoperte].back(), 0);
}

TEST_F(ConfrontoTest, TheMemoryFileHoldsAtMostThirtyThousandColumns)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna b = colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    AvanzamentoProva accettata;
    // The 30000 records are all the same column, so the limit is on records and not on different
    // columns. The run must also work: a is covered and b is the first record written.
    EXPECT_TRUE(confronta(std::vector<Colonna>(30000, a), {a, b}, 10, accettata).esito.completato());
    EXPECT_EQ(scoperte().left(4), FileProva::byte({b}, {}).left(4));

    FileProva::scrivi(percorso("scoperte.Cvc"), "vecchio");
    AvanzamentoProva rifiutata;
    const RisultatoStrumento r = confronta(std::vector<Colonna>(30001, a), {a, b}, 10, rifiutata);
    EXPECT_EQ(r.esito.stato, EsitoStrumento::Stato::Errore);
    EXPECT_EQ(r.esito.errore, QStringLiteral("Troppe colonne in memoria! (MAX 30.000)"));
    // The refusal has to come before the destination is replaced.
    EXPECT_EQ(scoperte(), "vecchio");
}

TEST_F(ConfrontoTest, ProgressComesEveryFiftiethOfTheDiskFileAndCancelKeepsTheOldFile)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna b = colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    struct Caso
    {
        size_t disco;
        int pompe;
    };
    // 49 records: the step is 0 and nothing is shown before the end; 100 records: a step of 2.
    for (const Caso &caso : {Caso{49, 0}, Caso{100, 50}, Caso{150, 50}}) {
        // The step is the record count divided by 50, rounded down: 150 records give a step of 3
        // and 50 pumps. The bar gets one value more than the pumps, the one at the end.
        AvanzamentoProva avanzamento;
        ASSERT_TRUE(confronta({a}, std::vector<Colonna>(caso.disco, b), 10, avanzamento).esito.completato());
        EXPECT_EQ(avanzamento.pompe, caso.pompe) << caso.disco;
        EXPECT_EQ(avanzamento.barre.size(), size_t(caso.pompe) + 1);
    }
    FileProva::scrivi(percorso("scoperte.Cvc"), "vecchio");
    AvanzamentoProva annulla(3);
    const RisultatoStrumento r = confronta({a}, std::vector<Colonna>(100, b), 10, annulla);
    EXPECT_EQ(r.esito.stato, EsitoStrumento::Stato::Annullato);
    // With 100 records the step is 2, so the third pump comes after 6 records, at 6%. A cancelled
    // run must not go on to show 100.
    EXPECT_EQ(annulla.barre.back(), 6);
    EXPECT_EQ(scoperte(), "vecchio");
}
