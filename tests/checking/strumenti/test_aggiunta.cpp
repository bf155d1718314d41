/*
 * Checks the tool that adds fixed numbers to each column of a file, comparing the result byte for
 * byte with a file built from the expected columns and trailer. The helper writes the source under
 * the fixture's trailer, runs the tool and leaves the result for scritto() to read. What counts is
 * that the trailer is worked out again from the new columns, and that a run ending in an error
 * leaves the old destination in place.
 */
#include "AvanzamentoProva.h"
#include "CartellaProva.h"
#include "FileProva.h"

#include "checking/strumenti/AggiuntaFisse.h"

using FileProva::colonna;

namespace {

class AggiuntaTest : public CartellaProva
{
protected:
    RisultatoStrumento aggiungi(const std::vector<Colonna> &colonne, Colonna fisse,
                                AvanzamentoStrumento &avanzamento)
    {
        FileProva::scrivi(percorso("origine.Cvc"), FileProva::byte(colonne, coda));
        return AggiuntaFisse::esegui(percorso("origine.Cvc"), percorso("fisse.Cvc"), fisse, avanzamento);
    }
    QByteArray scritto() const { return FileProva::leggi(percorso("fisse.Cvc")); }

    // Its count of 12 and its flag of 1 do not match the columns the tests write, so a value
    // merely copied to the result would show up.
    CodaFileColonne coda = FileProva::codaProva(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 12, 1);
};

} // namespace

TEST_F(AggiuntaTest, AddsTheNumbersAndWorksOutCountAndFlagAgain)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna b = colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const Colonna otto = colonna({1, 2, 3, 4, 5, 6, 7, 8});
    struct Caso
    {
        std::vector<Colonna> colonne;
        Colonna fisse;
        std::vector<Colonna> attese;
        int32_t singole;
    };
    // A column of k numbers stands for C(k,10) single columns. In the first case a already has 10
    // and gains 20, b already has 20 and gains 10: two columns of 11 numbers, 11 + 11 = 22. In the
    // second, ten numbers become 14, and C(14,10) is 1001.
    const Caso casi[] = {
        // A number a column holds already adds nothing to it.
        {{a, b}, colonna({10, 20}), {a | bitNumero(20), b | bitNumero(10)}, 22},
        {{a}, colonna({11, 12, 13, 14}), {a | colonna({11, 12, 13, 14})}, 1001},
        // Fewer than ten numbers pass once the added ones bring them to ten.
        {{otto}, colonna({19, 20}), {otto | colonna({19, 20})}, 1},
        {{b}, colonna({20}), {b}, 1},
    };
    for (const Caso &caso : casi) {
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = aggiungi(caso.colonne, caso.fisse, avanzamento);
        ASSERT_TRUE(r.esito.completato()) << r.esito.errore.toStdString();
        CodaFileColonne attesa = coda;
        attesa.pronostico |= caso.fisse;
        attesa.colonneSingole = caso.singole;
        // The flag says whether some column stands for more than one: 22 single columns from 2
        // give 1, while 1 from 1 gives 0 although the source's flag was 1.
        attesa.flagAccorpamento = caso.singole > int32_t(caso.colonne.size()) ? 1 : 0;
        EXPECT_EQ(scritto(), FileProva::byte(caso.attese, attesa));
        EXPECT_EQ(avanzamento.righe[AggiuntaFisse::FisseDaAggiungere].front(), quantiNumeri(caso.fisse));
        // This row shows the source trailer's count, 12 in all the cases, and not the number of
        // columns read.
        EXPECT_EQ(avanzamento.righe[AggiuntaFisse::ColonneOrigine], std::vector<int64_t>{12});
        EXPECT_EQ(avanzamento.righe[AggiuntaFisse::GruppiElaborati].back(), int64_t(caso.colonne.size()));
        EXPECT_EQ(avanzamento.righe[AggiuntaFisse::ColonneFinali].back(), caso.singole);
    }
}

TEST_F(AggiuntaTest, AnEmptySourceGivesItsTrailerWithTheFixedNumbers)
{
    AvanzamentoProva avanzamento;
    ASSERT_TRUE(aggiungi({}, colonna({20}), avanzamento).esito.completato());
    // Unlike the merge, this tool writes a file for an empty source: the trailer alone, with 20
    // added to its numbers and with count and flag at 0.
    CodaFileColonne attesa = coda;
    attesa.pronostico |= colonna({20});
    attesa.colonneSingole = 0;
    attesa.flagAccorpamento = 0;
    EXPECT_EQ(scritto(), FileProva::byte({}, attesa));
}

TEST_F(AggiuntaTest, ColumnsOutsideTenToFourteenNumbersStopTheRunAndKeepTheOldFile)
{
    const Colonna quattordici = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    const Colonna sette = colonna({1, 2, 3, 4, 5, 6, 7});
    struct Caso
    {
        std::vector<Colonna> colonne;
        Colonna fisse;
        QString errore;
    };
    // The limits apply after the addition: 14 numbers and one more make 15, and 7 and one more
    // make 8. In the second case a good column comes first, so the run stops with work already
    // done and still must not replace the old file.
    const Caso casi[] = {
        {{quattordici}, colonna({20}), QStringLiteral("Colonna con troppi numeri!")},
        {{colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), sette},
         colonna({20}),
         QStringLiteral("Colonna con pochi numeri!")},
    };
    for (const Caso &caso : casi) {
        FileProva::scrivi(percorso("fisse.Cvc"), "vecchio");
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = aggiungi(caso.colonne, caso.fisse, avanzamento);
        EXPECT_EQ(r.esito.errore, caso.errore);
        EXPECT_EQ(scritto(), "vecchio");
    }
}

TEST_F(AggiuntaTest, ASingleColumnCountBeyondThirtyTwoBitsIsRefused)
{
    // 2,145,339 columns of 14 numbers stand for more single columns than a trailer can hold.
    FileProva::scrivi(percorso("fisse.Cvc"), "vecchio");
    AvanzamentoProva avanzamento;
    // The smallest count that overflows: 2,145,339 * 1001 = 2,147,484,339, above the 2,147,483,647
    // of a signed 32-bit integer, while one column fewer gives 2,147,483,338 and fits.
    const RisultatoStrumento r =
        aggiungi(std::vector<Colonna>(2'145'339, colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
                 colonna({11, 12, 13, 14}), avanzamento);
    EXPECT_EQ(r.esito.stato, EsitoStrumento::Stato::Errore);
    EXPECT_TRUE(r.esito.errore.startsWith(QStringLiteral("Troppe colonne singole")));
    EXPECT_EQ(scritto(), "vecchio");
}

TEST_F(AggiuntaTest, FewerThanFiftyColumnsShowNothingUntilTheEnd)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AvanzamentoProva poche;
    ASSERT_TRUE(aggiungi(std::vector<Colonna>(49, a), colonna({20}), poche).esito.completato());
    // With no pump the run never lets events through, so a source this small cannot be cancelled
    // halfway.
    EXPECT_EQ(poche.pompe, 0);
    EXPECT_EQ(poche.barre, std::vector<int>{100});
    EXPECT_EQ(poche.righe[AggiuntaFisse::GruppiElaborati], std::vector<int64_t>{49});

    AvanzamentoProva cinquanta;
    ASSERT_TRUE(aggiungi(std::vector<Colonna>(50, a), colonna({20}), cinquanta).esito.completato());
    // One column more crosses the threshold, and the 50 columns give 50 pumps.
    EXPECT_EQ(cinquanta.pompe, 50);
}
