/*
 * Drives the covering reduction from input to result and checks what it chooses. Columns enter one
 * at a time through accetta; a full window forces a choice, and concludi reduces what is still
 * pending. riduci does this for a whole list and joins the choices written out with those still
 * held, in the order they were made. Small cases have counts worked out by hand, while the last
 * test compares the exact choices with riferimento and checks coverage with the oracle.
 */
#include "engine/riduzione/RiduzioneCopertura.h"

#include "AvanzamentoProva.h"
#include "Dati.h"
#include "Oracolo.h"
#include "Riferimento.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Esecuzione
{
    std::vector<Colonna> scelte; // written out first, then held
    int64_t coperte = 0;
    int scarichi = 0;
    int sceltePerProgresso = 0;
    EsitoRiduzione esito = EsitoRiduzione::Completata;
};

RiduzioneCopertura::Impostazioni impostazioni(const Garanzia &g, int finestra, int modalita = 2,
                                              bool ottimizza = false, Colonna pronostico = 0)
{
    RiduzioneCopertura::Impostazioni imp;
    imp.garanzia = g;
    imp.scelta = ParametriScelta::per(g, ottimizza, modalita, pronostico, false);
    imp.finestra = finestra;
    return imp;
}

Esecuzione riduci(const std::vector<Colonna> &accettate, const RiduzioneCopertura::Impostazioni &imp,
                  AvanzamentoProva *av = nullptr)
{
    AvanzamentoProva proprio;
    AvanzamentoProva &a = av != nullptr ? *av : proprio;
    Esecuzione e;
    RiduzioneCopertura r(
        imp, a,
        [&e](const std::vector<Colonna> &s) {
            // Copied during the call, because the reduction forgets these choices once they are
            // written out.
            e.scelte.insert(e.scelte.end(), s.begin(), s.end());
            ++e.scarichi;
            return true;
        },
        [&e] { ++e.sceltePerProgresso; });
    // A stop returns at once: coperte stays 0 and scelte holds just what was already written out.
    for (Colonna c : accettate)
        if ((e.esito = r.accetta(c)) == EsitoRiduzione::Annullata)
            return e;
    e.esito = r.concludi();
    e.scelte.insert(e.scelte.end(), r.trattenute().begin(), r.trattenute().end());
    e.coperte = r.coperte();
    EXPECT_EQ(r.ridotte(), int64_t(e.scelte.size()));
    return e;
}

void verificaCopertura(const std::vector<Colonna> &accettate, const std::vector<Colonna> &scelte,
                       const Garanzia &g)
{
    // The first uncovered column ends this helper, but not the calling test.
    for (Colonna a : accettate)
        ASSERT_TRUE(oracolo::colonnaCoperta(a, scelte, g.punti, g.su, g.giocata, g.vincite))
            << "colonna " << a << " scoperta con " << scelte.size() << " scelte";
}

} // namespace

TEST(RiduzioneCopertura, VUnoUnaColonnaConGPuntiEsattiECopertaSubito)
{
    const Garanzia g{9, 10, 1, 10};
    const Colonna a = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna b = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
    // The second column fills the window and forces one choice. The two share 1 to 9, exactly the
    // 9 points asked for, so either one covers both.
    const Esecuzione e = riduci({a, b}, impostazioni(g, 2));
    EXPECT_EQ(e.scelte.size(), 1u);
    EXPECT_EQ(e.coperte, 2);
}

TEST(RiduzioneCopertura, VTreServonoTreColonneConGPuntiOUnaConDiPiu)
{
    // The window holds one column at a time; the pending one meets each new choice once.
    const Garanzia g{8, 10, 3, 10};
    const Colonna centro = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Three columns sharing exactly 8 with the centre, then the centre itself, then one
    // sharing 9 with a fresh column.
    const std::vector<Colonna> tre = {dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 11, 12}),
                                      dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 13, 14}),
                                      dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 15, 16})};
    // A fourth sharing 8 with each of the three arrives covered.
    std::vector<Colonna> accettate = tre;
    accettate.push_back(dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 17, 18}));
    // With a window of 1 an uncovered arrival is chosen at once. The second column has one match
    // of 8 and the third has two, both short of three, so they are chosen too; the fourth finds
    // three and needs no choice.
    const Esecuzione e = riduci(accettate, impostazioni(g, 1));
    verificaCopertura(accettate, e.scelte, g);
    EXPECT_EQ(e.scelte, tre);
    EXPECT_EQ(e.coperte, 4);

    const std::vector<Colonna> conCentro = {centro, dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 20})};
    // The two columns share nine numbers, one more than the 8 required, so a single choice is
    // enough in place of three.
    const Esecuzione f = riduci(conCentro, impostazioni(g, 1));
    EXPECT_EQ(f.scelte.size(), 1u);
    EXPECT_EQ(f.coperte, 2);
}

TEST(RiduzioneCopertura, GarantiaSuTuttiINumeriCopreSoloColonneUguali)
{
    const Garanzia g{10, 10, 2, 10};
    const Colonna a = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna b = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
    // Ten points cannot be exceeded, so a choice counts once even for an equal column, and two
    // wins need two copies. Two columns do not fill the window of 5, so concludi makes all four
    // choices.
    const Esecuzione e = riduci({a, b}, impostazioni(g, 5));
    verificaCopertura({a, b}, e.scelte, g);
    // Each column is covered only by two chosen copies of itself.
    EXPECT_EQ(e.scelte.size(), 4u);
}

TEST(RiduzioneCopertura, UnaColonnaUgualeAUnaSceltaEsceAllArrivo)
{
    const Garanzia g{10, 10, 1, 10};
    const Colonna a = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AvanzamentoProva av;
    RiduzioneCopertura r(impostazioni(g, 1), av);
    // With a window of 1 the column is chosen as soon as it arrives, so its repeat is covered
    // without ever becoming pending.
    r.accetta(a);
    EXPECT_EQ(r.trattenute().size(), 1u);
    EXPECT_EQ(r.accetta(a), EsitoRiduzione::Completata);
    EXPECT_EQ(r.inAttesa(), 0);
    EXPECT_EQ(r.coperte(), 2);
    EXPECT_EQ(r.trattenute().size(), 1u);
}

TEST(RiduzioneCopertura, LaFinestraPienaFaUnaSceltaELaFineRiduceIlResto)
{
    // Columns that cover only themselves: each choice removes exactly one pending column.
    const Garanzia g{10, 10, 1, 10};
    const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(12), 10);
    AvanzamentoProva av;
    int scelte = 0;
    RiduzioneCopertura r(impostazioni(g, 10), av, {}, [&] { ++scelte; });
    for (int i = 0; i < 10; ++i)
        r.accetta(accettate[std::size_t(i)]);
    // The tenth column fills the window, and one choice leaves 9 pending.
    EXPECT_EQ(scelte, 1);
    EXPECT_EQ(r.inAttesa(), 9);
    for (std::size_t i = 10; i < accettate.size(); ++i)
        r.accetta(accettate[i]);
    // Each of the other 56 columns refills the window and brings one choice: 1 + 56 = 57. The 9
    // left are chosen by concludi: 57 + 9 = 66.
    EXPECT_EQ(scelte, 57);
    EXPECT_EQ(r.concludi(), EsitoRiduzione::Completata);
    EXPECT_EQ(scelte, 66);
    EXPECT_EQ(r.inAttesa(), 0);
    verificaCopertura(accettate, r.trattenute(), g);
}

TEST(RiduzioneCopertura, OrtogonaleOgniDecinaDellaDodicinaDeveEssereCoperta)
{
    // Twelve numbers are played and the guarantee is on ten, so each of the 66 tens inside a
    // column must find its 9 points.
    const Garanzia g{9, 10, 1, 12};
    const std::vector<Colonna> accettate = dati::condizionate(dati::daUnoA(15), 12, 0.4, 5);
    const Esecuzione e = riduci(accettate, impostazioni(g, 100, 1));
    verificaCopertura(accettate, e.scelte, g);
    EXPECT_EQ(e.coperte, int64_t(accettate.size()));
}

TEST(RiduzioneCopertura, OltreTrentamilaSceltePassanoAlloScaricoEVengonoDimenticate)
{
    // Guarantee on all ten numbers with a window of 100: every column must be chosen. The
    // first column comes back after 30,200 others: it was written out, so it is chosen again.
    const Garanzia g{10, 10, 1, 10};
    const std::vector<Colonna> tutte = dati::integrale(dati::daUnoA(18), 10);
    std::vector<Colonna> accettate(tutte.begin(), tutte.begin() + 30200);
    accettate.push_back(tutte[0]);
    const Esecuzione e = riduci(accettate, impostazioni(g, 100));
    EXPECT_EQ(e.scarichi, 1);
    // If the first column were still remembered, its return would be covered on arrival and the
    // total would be 30200.
    EXPECT_EQ(e.scelte.size(), 30201u);
    EXPECT_EQ(e.scelte.back(), tutte[0]);
}

TEST(RiduzioneCopertura, AnnullareFermaLaRiduzione)
{
    const Garanzia g{9, 10, 1, 10};
    AvanzamentoProva av;
    av.annullaDopo = 1;
    // av is passed in because the progress object riduci makes for itself has no stop set.
    const Esecuzione e = riduci(dati::integrale(dati::daUnoA(14), 10), impostazioni(g, 50), &av);
    EXPECT_EQ(e.esito, EsitoRiduzione::Annullata);
}

// The reductions must choose exactly the columns the written rules choose, whatever look-ups
// they use to get there, and every reduction must really cover.
TEST(RiduzioneCopertura, SceglieComeLeRegoleScritteECopreSempre)
{
    struct Caso
    {
        Garanzia g;
        int numeri;
        double quota;
        int finestra;
    };
    // Cases that play more numbers than the guarantee is based on, such as 9 on 10 with 12 played,
    // are orthogonal; the others are plain.
    const std::vector<Caso> casi = {
        {{9, 10, 1, 10}, 14, 0.7, 100},  {{9, 10, 1, 10}, 16, 0.3, 1000}, {{8, 10, 2, 10}, 13, 1.0, 150},
        {{9, 10, 3, 10}, 13, 0.8, 60},   {{10, 10, 1, 10}, 12, 1.0, 20},  {{9, 10, 1, 12}, 14, 0.6, 100},
        {{8, 9, 1, 11}, 13, 0.5, 80},    {{9, 10, 2, 11}, 13, 1.0, 40},   {{5, 6, 1, 10}, 12, 0.3, 50},
        {{11, 12, 1, 12}, 15, 0.2, 200},
    };
    // The seed is fixed and one value is drawn per case, so adding or moving a case changes the
    // lists of those after it.
    std::mt19937 gen(23);
    for (const Caso &c : casi) {
        const std::vector<Colonna> accettate =
            dati::condizionate(dati::daUnoA(c.numeri), c.g.giocata, c.quota, gen());
        Colonna pronostico = 0;
        for (int i = 1; i <= c.numeri; ++i)
            pronostico |= bitNumero(i);
        // Four modes, with and without optimisation, make 8 runs per case and 80 in all.
        for (int modalita = 1; modalita <= 4; ++modalita)
            for (bool ottimizza : {false, true}) {
                riferimento::Regole r;
                r.g = c.g.punti, r.e = c.g.su, r.v = c.g.vincite, r.n = c.g.giocata, r.finestra = c.finestra;
                r.modalita = modalita, r.ottimizzazione = ottimizza, r.pronostico = pronostico;
                const riferimento::Esito atteso = riferimento::riduci(accettate, r);
                const Esecuzione e =
                    riduci(accettate, impostazioni(c.g, c.finestra, modalita, ottimizza, pronostico));
                // Order counts as well as content. A mismatch ends the test here, before the
                // coverage checks.
                ASSERT_EQ(e.scelte, atteso.scelte) << c.g.punti << "/" << c.g.su << "/" << c.g.giocata
                                                   << " mod " << modalita << " ott " << ottimizza;
                EXPECT_EQ(e.coperte, int64_t(accettate.size()));
                verificaCopertura(accettate, e.scelte, c.g);
            }
    }
}
