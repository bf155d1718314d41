/*
 * Exercises a reduction that receives columns one by one through accetta and keeps a column only
 * if it shares no more than a limit of numbers with those kept before it, so the order of arrival
 * decides the result. The tests also cover the periodic event pumping, cancellation and the cap on
 * kept columns.
 */
#include "core/PrompterScriptato.h"
#include "engine/riduzione/ScartoMinimo.h"

#include "AvanzamentoProva.h"
#include "Dati.h"

#include <gtest/gtest.h>

TEST(ScartoMinimo, TieneSoloLeColonneAbbastanzaDiverse)
{
    // Limit n - 3 = 7: a column sharing 8 with a kept one is dropped, one sharing 7 is kept.
    AvanzamentoProva av;
    RiduzioneScartoMinimo r(7, av);
    const Colonna a = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna otto = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 11, 12});
    // It shares nine numbers with otto, yet it is kept: a dropped column takes no part in later
    // comparisons.
    const Colonna sette = dati::colonna({1, 2, 3, 4, 5, 6, 7, 11, 12, 13});
    const Colonna setteConEntrambe = dati::colonna({1, 2, 3, 4, 11, 12, 13, 14, 15, 16});
    for (Colonna c : {a, otto, sette, setteConEntrambe})
        EXPECT_EQ(r.accetta(c), EsitoRiduzione::Completata);
    // The last shares 4 with a and 7 with sette: kept.
    EXPECT_EQ(r.trattenute(), (std::vector<Colonna>{a, sette, setteConEntrambe}));
}

TEST(ScartoMinimo, OgniCinquantaColonneTenuteServeLaFinestraEAscoltaLAnnullamento)
{
    AvanzamentoProva av;
    int servizi = 0;
    // Distinct ten-number columns share at most nine, so limit 10 keeps them all and calls count
    // kept columns.
    RiduzioneScartoMinimo r(10, av, [&] { ++servizi; });
    const std::vector<Colonna> tutte = dati::integrale(dati::daUnoA(13), 10);
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(r.accetta(tutte[std::size_t(i)]), EsitoRiduzione::Completata);
    EXPECT_EQ(av.pompe, 2);
    EXPECT_EQ(servizi, 2);
    // The flag takes effect only at the next multiple of fifty: calls 121 to 149 still complete,
    // call 150 stops.
    av.annulla = true;
    for (int i = 120; i < 149; ++i)
        ASSERT_EQ(r.accetta(tutte[std::size_t(i)]), EsitoRiduzione::Completata);
    EXPECT_EQ(r.accetta(tutte[149]), EsitoRiduzione::Annullata);
}

TEST(ScartoMinimo, LaTrentamilaunesimaColonnaEsaurisceLaMemoria)
{
    PrompterScriptatoInstallato p;
    AvanzamentoProva av;
    RiduzioneScartoMinimo r(10, av);
    // Ten out of 18 numbers give 43,758 columns, enough to pass 30,000 without a repeat.
    const std::vector<Colonna> tutte = dati::integrale(dati::daUnoA(18), 10);
    for (int i = 0; i < 30000; ++i)
        ASSERT_EQ(r.accetta(tutte[std::size_t(i)]), EsitoRiduzione::Completata);
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_EQ(r.accetta(tutte[30000]), EsitoRiduzione::Annullata);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    const auto &d = p.prompter.domande().first();
    EXPECT_EQ(d.testo, QStringLiteral(
                           "Memoria esaurita!\nIl numero massimo di colonne per questa operazione è 30.000"));
    EXPECT_EQ(d.titolo, QStringLiteral("Errore!"));
    EXPECT_EQ(d.icona, Prompter::Critico);
}
