/*
 * Checks the random completion of a crossword: given the numbers in play, their weights and a
 * seeded generator, it fills the empty cells so that the development check passes. The tests
 * restart the generator, build a completer, hand it a layout with a cell table and look at the
 * outcome and at the table, which is changed in place. The same check that guards the development
 * serves as the judge of a completed table. Further tests cover refusals, which must leave the
 * table untouched, and the weighted draw by itself.
 */
#include "CelleProva.h"

#include "core/Casuale.h"
#include "shop/crossword/CompletamentoCruciverba.h"
#include "shop/crossword/ControlliCruciverba.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Both arrays have 21 places so that a number from 1 to 20 is its own index; place 0 stays zero. A
// number is usable when it is in play and its weight is above 0.
struct Pronostico
{
    std::array<int16_t, 21> ammessi{};
    std::array<int, 21> pesi{};
};

// Numbers 1..usabili in play with weight 1; the others in play with weight 0.
Pronostico primi(int usabili)
{
    Pronostico p;
    for (int n = 1; n <= 20; ++n) {
        p.ammessi[std::size_t(n)] = 1;
        p.pesi[std::size_t(n)] = n <= usabili ? 1 : 0;
    }
    return p;
}

// Every line the layout's development checks is whole and free of repeats.
void verificaCompleta(const FormaCruciverba &forma, const TabellaCelle &celle)
{
    // Cells are looked at first, so a hole is reported as such and not as a message. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p)
            ASSERT_GE(celle[std::size_t(r)][std::size_t(p)], 1);
    }
    const QString controllo = ControlloSviluppo(forma, celle);
    ASSERT_TRUE(controllo.isEmpty()) << controllo.toStdString();
}

std::set<int> numeriPresenti(const FormaCruciverba &forma, const TabellaCelle &celle)
{
    // An empty cell would enter the set as 0 and be counted, so the result means something only
    // for a filled table.
    std::set<int> presenti;
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p)
            presenti.insert(celle[std::size_t(r)][std::size_t(p)]);
    }
    return presenti;
}

} // namespace

TEST(Completamento, EmptyLayoutsGetEveryUsableNumberAndNoRepeatOverManySeeds)
{
    const FormaCruciverba forme[] = {formaGriglia(10, 10, true),
                                     formaGriglia(10, 10),
                                     formaGriglia(10, 10, false, true),
                                     formaGriglia(12, 16),
                                     formaFigura(2),
                                     formaFigura(3),
                                     formaFigura(4)};
    const Pronostico p = primi(20);
    Casuale casuale;
    for (const FormaCruciverba &forma : forme) {
        for (int seme = 1; seme <= 40; ++seme) {
            // The restart makes each of the 40 runs repeatable from the seed printed on failure.
            casuale.riavvia(seme);
            CompletamentoCruciverba completamento(p.ammessi, p.pesi, casuale);
            TabellaCelle celle{};
            const auto esito = completamento.Completa(forma, celle);
            ASSERT_TRUE(esito.completato) << forma.figura << " " << seme << esito.messaggio.toStdString();
            verificaCompleta(forma, celle);
            // 20 distinct values: a completion must use every usable number at least once, beyond
            // avoiding repeats.
            EXPECT_EQ(numeriPresenti(forma, celle).size(), 20u) << forma.figura << " " << seme;
        }
    }
}

TEST(Completamento, TypedCellsStayAndOnlyUsableNumbersAreAdded)
{
    const Pronostico p = primi(15);
    Casuale casuale;
    const FormaCruciverba griglia = formaGriglia(10, 10);
    const FormaCruciverba figura = formaFigura(2);
    for (int seme = 1; seme <= 40; ++seme) {
        casuale.riavvia(seme);
        CompletamentoCruciverba completamento(p.ammessi, p.pesi, casuale);
        // One completer serves both layouts in turn, so a first completion must not spoil the
        // next.
        for (const FormaCruciverba &forma : {griglia, figura}) {
            // 19 and 20 lie outside the usable numbers; a text that is no number is an empty cell.
            TabellaCelle celle = modificate(TabellaCelle{}, {{1, 1, 19}, {2, 5, 20}, {3, 3, -1}});
            ASSERT_TRUE(completamento.Completa(forma, celle).completato);
            verificaCompleta(forma, celle);
            EXPECT_EQ(celle[1][1], 19);
            EXPECT_EQ(celle[2][5], 20);
            // 16, 17 and 18 are in play with weight 0, so finding one would mean the weights were
            // ignored.
            for (const int n : numeriPresenti(forma, celle))
                EXPECT_TRUE(n <= 15 || n == 19 || n == 20) << n;
        }
    }
}

TEST(Completamento, FixedNumberFillsTheDiagonalFromTheTopLeftCellOrAPick)
{
    const Pronostico p = primi(20);
    Casuale casuale;
    const FormaCruciverba forma = formaGriglia(10, 10, false, true);
    for (int seme = 1; seme <= 20; ++seme) {
        casuale.riavvia(seme);
        CompletamentoCruciverba completamento(p.ammessi, p.pesi, casuale);
        TabellaCelle conNove = modificate(TabellaCelle{}, {{1, 1, 9}});
        ASSERT_TRUE(completamento.Completa(forma, conNove).completato);
        // The top left cell is empty here, so the diagonal's number is picked. The test asks for
        // one number along the whole diagonal and does not ask that it be the typed 5.
        TabellaCelle senza = modificate(TabellaCelle{}, {{4, 4, 5}});
        ASSERT_TRUE(completamento.Completa(forma, senza).completato);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(conNove[std::size_t(i)][std::size_t(i)], 9);
            EXPECT_EQ(senza[std::size_t(i)][std::size_t(i)], senza[1][1]);
        }
        verificaCompleta(forma, conNove);
        verificaCompleta(forma, senza);
    }
}

TEST(Completamento, FailuresLeaveTheCellsAsTheyWere)
{
    Casuale casuale;
    // Seeded once before the table; the last case could succeed by luck, and a fixed seed keeps
    // its result the same from run to run.
    casuale.riavvia(3);
    const struct
    {
        const char *nome;
        FormaCruciverba forma;
        int usabili;
        TabellaCelle celle;
        QString messaggio;
    } casi[] = {
        {"larger side", formaGriglia(10, 16), 15, {}, MessaggioPronosticoInsufficiente()},
        {"longest figure row", formaFigura(3), 13, {}, MessaggioPronosticoInsufficiente()},
        {"no usable number", formaFigura(4), 0, {}, MessaggioPronosticoInsufficiente()},
        {"repeat in a row", formaGriglia(10, 10), 20, modificate({}, {{3, 1, 7}, {3, 9, 7}}),
         QStringLiteral("Numeri ripetuti nella riga N.3")},
        // The fixed number also stands off the diagonal: every try fails, 50 times over.
        {"fixed number elsewhere", formaGriglia(10, 10, false, true), 20,
         modificate({}, {{1, 1, 4}, {2, 5, 4}}), MessaggioCompletamentoImpossibile()},
        // Exactly ten usable numbers for ten lines across, down and on both diagonals rarely fit.
        {"ten numbers with diagonals",
         formaGriglia(10, 10, true),
         10,
         {},
         MessaggioCompletamentoImpossibile()},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Pronostico p = primi(caso.usabili);
        CompletamentoCruciverba completamento(p.ammessi, p.pesi, casuale);
        TabellaCelle celle = caso.celle;
        const auto esito = completamento.Completa(caso.forma, celle);
        EXPECT_FALSE(esito.completato);
        EXPECT_EQ(esito.messaggio, caso.messaggio);
        // Typed cells survive a failure and no half-filled line is left, even after many tries.
        EXPECT_EQ(celle, caso.celle);
    }
    // The cases above compare with the function's own result, so its wording is pinned here.
    EXPECT_EQ(
        MessaggioCompletamentoImpossibile(),
        QStringLiteral("Impossibile completare il cruciverba.\nNumeri in pronostico insufficienti oppure "
                       "picchetto con troppi valori a '0'"));
}

TEST(Completamento, WeightedPicksFollowThePicchetto)
{
    Pronostico p = primi(20);
    // 18 numbers keep weight 1, number 7 has 999 and number 3 is out of play: the total weight is
    // 1017 over 19 usable numbers.
    p.pesi[7] = 999;
    p.ammessi[3] = 0;
    Casuale casuale;
    casuale.riavvia(11);
    CompletamentoCruciverba completamento(p.ammessi, p.pesi, casuale);
    EXPECT_EQ(completamento.PronosticoQTA(), 19);
    std::array<int, 21> volte{};
    for (int i = 0; i < 101800; ++i)
        ++volte[std::size_t(completamento.EstraiNumeroPesato())];
    EXPECT_EQ(volte[3], 0);
    // About 99,998 of the draws should be a 7. Multiplying first keeps the integer division exact
    // enough, and the product of roughly 101.7 million still fits an int.
    EXPECT_NEAR(volte[7], 101800 * 999 / 1017, 1500);
    // 101,800 / 1017 is about 100 draws for a number of weight 1.
    EXPECT_NEAR(volte[1], 100, 40);

    // No usable number: uniform over 1..20.
    const Pronostico nessuno = primi(0);
    CompletamentoCruciverba uniforme(nessuno.ammessi, nessuno.pesi, casuale);
    EXPECT_EQ(uniforme.PronosticoQTA(), 0);
    std::set<int> visti;
    // With 2000 uniform draws, missing one of the 20 numbers is practically impossible. The draw
    // still answers here, while a completion with no usable number is refused.
    for (int i = 0; i < 2000; ++i)
        visti.insert(uniforme.EstraiNumeroPesato());
    EXPECT_EQ(visti, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}
