#include "engine/riduzione/FinestraInAttesa.h"
#include "engine/riduzione/TrovaColonnaMigliore.h"

#include "AvanzamentoProva.h"
#include "Dati.h"
#include "Riferimento.h"

#include <gtest/gtest.h>

#include <random>

namespace {

ParametriScelta parametri(int g, int e, int n, bool ottimizzazione, int modalita, Colonna pronostico = 0,
                          bool grandeRun = false)
{
    return ParametriScelta::per(Garanzia{g, e, 1, n}, ottimizzazione, modalita, pronostico, grandeRun);
}

Colonna scegli(const std::vector<Colonna> &finestra, const ParametriScelta &p, int64_t *pompe = nullptr)
{
    AvanzamentoProva av;
    const Colonna c = TrovaColonnaMigliore(finestra.data(), int(finestra.size()), p, av);
    if (pompe != nullptr)
        *pompe = av.pompe;
    return c;
}

// Columns X - a + b: all share 9 numbers with X = 1..10 and X is not among them.
std::vector<Colonna> intornoDiDieci()
{
    std::vector<Colonna> v;
    for (int a = 1; a <= 3; ++a)
        for (int b = 11; b <= 13; ++b)
            v.push_back((dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) & ~bitNumero(a)) | bitNumero(b));
    return v;
}

} // namespace

TEST(TrovaColonnaMigliore, SenzaColonneInAttesaNessunaScelta)
{
    for (bool ottimizza : {false, true}) {
        int64_t pompe = -1;
        EXPECT_EQ(scegli({}, parametri(9, 10, 10, ottimizza, 2, mascheraNumeri), &pompe), 0u);
        EXPECT_EQ(pompe, 0);
    }
}

// Each scored candidate lets events through once, so the pumps count the candidates.
TEST(TrovaColonnaMigliore, CandidatiPerModalitaOttimizzazioneEGrandeRun)
{
    struct Caso
    {
        bool ottimizza;
        int modalita;
        bool grande;
        int quante;
        int64_t candidati;
    };
    // With the optimisation every pending column has 10 numbers, the forecast all 20: one
    // pass tries 10 x 10 swaps (two passes at guarantee 8).
    const std::vector<Caso> casi = {
        {false, 1, false, 6000, 6},        {false, 1, true, 6000, 6},         {false, 3, false, 6000, 12},
        {false, 4, false, 6000, 14},       {false, 2, false, 6000, 200},      {false, 7, false, 6000, 200},
        {false, 2, false, 60, 3},          {false, 1, false, 3, 4},           {true, 1, false, 6000, 1 + 100},
        {true, 1, true, 6000, 200 + 100},  {true, 3, false, 6000, 1 + 100},   {true, 3, true, 6000, 1 + 100},
        {true, 4, false, 6000, 4 + 100},   {true, 2, false, 6000, 200 + 100}, {true, 2, true, 6000, 1 + 100},
        {true, 0, false, 6000, 200 + 100},
    };
    const std::vector<Colonna> tutte = dati::condizionate(dati::daUnoA(20), 10, 0.05, 3);
    for (const Caso &c : casi) {
        const std::vector<Colonna> finestra(tutte.begin(), tutte.begin() + c.quante);
        int64_t pompe = 0;
        scegli(finestra, parametri(9, 10, 10, c.ottimizza, c.modalita, mascheraNumeri, c.grande), &pompe);
        EXPECT_EQ(pompe, c.candidati) << c.ottimizza << " modalita " << c.modalita << " grande " << c.grande;
    }
    int64_t pompe = 0;
    const std::vector<Colonna> finestra(tutte.begin(), tutte.begin() + 100);
    scegli(finestra, parametri(8, 10, 10, true, 3, mascheraNumeri), &pompe);
    EXPECT_EQ(pompe, 1 + 2 * 100);
}

TEST(TrovaColonnaMigliore, LaModalitaUnoNonGuardaOltreLaQuintaEAParitaTieneLaPrima)
{
    // Five isolated columns, then a cluster of neighbours, then the newest, isolated too: every
    // candidate scores 1, so the newest (scored first) stays, and the cluster is never tried.
    std::vector<Colonna> finestra = {dati::colonna({1, 2, 3, 4, 5, 16, 17, 18, 19, 20}),
                                     dati::colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
                                     dati::colonna({1, 2, 3, 4, 5, 11, 12, 13, 14, 15}),
                                     dati::colonna({6, 7, 8, 9, 10, 16, 17, 18, 19, 20}),
                                     dati::colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19})};
    for (Colonna c : intornoDiDieci())
        finestra.push_back(c);
    const Colonna nuova = dati::colonna({2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
    finestra.push_back(nuova);
    EXPECT_EQ(scegli(finestra, parametri(9, 10, 10, false, 1)), nuova);
    // Mode 2 reaches the cluster only through position 1: still the first column.
    EXPECT_EQ(scegli(finestra, parametri(9, 10, 10, false, 2)), finestra[0]);
}

TEST(TrovaColonnaMigliore, LaModalitaTreConOttimizzazioneProvaSoloLaPiuVecchia)
{
    const std::vector<Colonna> vicine = intornoDiDieci();
    std::vector<Colonna> finestra = {dati::colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})};
    finestra.insert(finestra.end(), vicine.begin(), vicine.end());
    // Nothing to swap in: the oldest column is the result though the others score more.
    EXPECT_EQ(scegli(finestra, parametri(9, 10, 10, true, 3, finestra[0])), finestra[0]);
}

TEST(TrovaColonnaMigliore, GliScambiTrovanoUnaColonnaCheNonEraInAttesa)
{
    const std::vector<Colonna> finestra = intornoDiDieci();
    const Colonna pronostico = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    const Colonna centro = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(scegli(finestra, parametri(9, 10, 10, true, 3, pronostico)), centro);
    EXPECT_EQ(scegli(finestra, parametri(9, 10, 10, false, 3, pronostico)), finestra[0]);
}

TEST(TrovaColonnaMigliore, OrtogonaleUnaColonnaUgualeValeMilleVolte)
{
    // Twelve-number columns sharing 11 with the centre 1..12. Guarantee 11 on all twelve: the
    // swap to the centre touches all nine and wins. Guarantee 9 on 10: the oldest column's own
    // weight, 1000 x C(12, 9), outweighs the centre's 9 x C(11, 9).
    std::vector<Colonna> finestra;
    const Colonna centro = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (int a = 1; a <= 3; ++a)
        for (int b = 13; b <= 15; ++b)
            finestra.push_back((centro & ~bitNumero(a)) | bitNumero(b));
    const Colonna pronostico = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(scegli(finestra, parametri(11, 12, 12, true, 3, pronostico)), centro);
    EXPECT_EQ(scegli(finestra, parametri(9, 10, 12, true, 3, pronostico)), finestra[0]);
}

// The window's neighbour look-up must give the very choice of the plain rule.
TEST(TrovaColonnaMigliore, LaFinestraSceglieComeLaRegolaScritta)
{
    struct Caso
    {
        int g, e, n, numeri;
        double quota;
    };
    const std::vector<Caso> casi = {{9, 10, 10, 14, 1.0},  {9, 10, 10, 20, 0.02}, {8, 10, 10, 13, 1.0},
                                    {9, 10, 12, 15, 0.8},  {10, 10, 10, 13, 1.0}, {5, 6, 10, 14, 0.5},
                                    {11, 12, 12, 16, 0.5}, {9, 10, 11, 14, 1.0}};
    std::mt19937 gen(11);
    for (const Caso &c : casi) {
        std::vector<Colonna> accettate = dati::condizionate(dati::daUnoA(c.numeri), c.n, c.quota, gen());
        // Repeated columns count once each.
        accettate.insert(accettate.end(), accettate.begin(), accettate.begin() + int(accettate.size() / 10));
        std::shuffle(accettate.begin(), accettate.end(), gen);
        FinestraInAttesa finestra(c.n);
        for (Colonna a : accettate)
            finestra.aggiungi(a);
        Colonna pronostico = 0;
        for (int i = 1; i <= c.numeri; ++i)
            pronostico |= bitNumero(i);
        for (bool ottimizza : {false, true})
            for (int modalita = 1; modalita <= 4; ++modalita)
                for (bool grande : {false, true}) {
                    const ParametriScelta p =
                        parametri(c.g, c.e, c.n, ottimizza, modalita, pronostico, grande);
                    riferimento::Regole r;
                    r.g = c.g, r.e = c.e, r.n = c.n, r.modalita = modalita, r.ottimizzazione = ottimizza;
                    r.pronostico = pronostico, r.grandeRun = grande;
                    AvanzamentoProva av;
                    const Colonna attesa = riferimento::trova(accettate, r);
                    EXPECT_EQ(TrovaColonnaMigliore(finestra, p, av), attesa)
                        << c.g << "/" << c.e << "/" << c.n << " mod " << modalita << " ott " << ottimizza;
                    EXPECT_EQ(scegli(accettate, p), attesa);
                }
    }
}
