#include "SistemaCasuale.h"
#include "ValutatoreRiferimento.h"

#include "engine/IstruzioniMacchina.h"
#include "engine/condizioni/BloccoFiltri.h"
#include "engine/condizioni/PreparaCondizioni.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/clsSistema.h"

#include <gtest/gtest.h>

#include <random>

namespace {

Colonna casuale(std::mt19937 &rng, int quanti)
{
    Colonna c = 0;
    while (quantiNumeri(c) < quanti)
        c |= bitNumero(int(rng() % 20) + 1);
    return c;
}

// Scores 0..giocata drawn so that each filter column accepts some, refuses some and takes
// some only as a miss; an empty setting (which accepts every score) now and then.
Terna presenzaCasuale(std::mt19937 &rng)
{
    if (rng() % 8 == 0)
        return {0u, 0u, 0};
    return {uint32_t(rng()) & 0x7FFu, uint32_t(rng()) & uint32_t(rng()) & 0x7FFu, int(rng() % 3)};
}

} // namespace

// Marked once per run, a board gives every candidate the counts that scoring it against each
// filter column gives: refused, missed, satisfied and the sum of the points. Candidates of
// another size or outside the forecast are scored as before.
TEST(SegniFiltri, IConteggiDeiSegniSonoQuelliDeiPunteggi)
{
    std::mt19937 rng(36);
    for (int caso = 0; caso < 40; ++caso) {
        const int giocata = 6 + int(rng() % 7);
        const Colonna unione = caso % 3 == 0 ? mascheraNumeri : casuale(rng, 14 + int(rng() % 6));
        std::vector<ColonnaFiltro> colonne;
        const int quante = 1 + int(rng() % 60);
        for (int i = 0; i < quante; ++i)
            colonne.push_back(
                ColonnaFiltro::crea(casuale(rng, 1 + int(rng() % 12)), presenzaCasuale(rng), giocata));
        const bool recuperi = caso % 2 == 0;
        BloccoFiltri segnato, punteggi;
        segnato.prepara(colonne, recuperi);
        punteggi.prepara(colonne, recuperi);
        segnato.segna({giocata, unione, 1e9}, BloccoFiltri::Metodo::Segni);
        punteggi.segna({giocata, unione, 1e9}, BloccoFiltri::Metodo::Punteggi);
        ASSERT_TRUE(segnato.segnato());
        ASSERT_FALSE(punteggi.segnato());
        for (uint32_t d = 0; d < (1u << 20); d += 1 + rng() % 7) {
            const Colonna c = (d & 0x3FFu) | ((d & 0xFFC00u) << 6);
            const BloccoFiltri::Conteggi a = segnato.valuta(c), b = punteggi.valuta(c);
            ASSERT_EQ(a.respinte, b.respinte) << caso << " " << c;
            ASSERT_EQ(a.mancate, b.mancate) << caso << " " << c;
            ASSERT_EQ(a.soddisfatte, b.soddisfatte) << caso << " " << c;
            ASSERT_EQ(a.somma, b.somma) << caso << " " << c;
        }
    }
}

// Random systems with their AND board, Superlink and LINK boards marked: every candidate
// gets the plain evaluator's verdict, on each instruction path the scoring may take.
TEST(SegniFiltri, ISistemiCasualiSegnatiConcordanoColValutatoreSemplice)
{
    std::mt19937 rng(3612);
    int64_t accettate = 0, respinte = 0;
    for (int caso = 0; caso < 240; ++caso) {
        limitaIstruzioniMacchina(IstruzioniMacchina(caso % 3));
        clsSistema s;
        const std::vector<Colonna> estrazioni = riempiSistemaCasuale(s, rng);
        const PronosticoSviluppo p = PronosticoSviluppo::daSistema(s);
        PreparaCondizioni preparazione;
        preparazione.caricaEstrazioni = [&] { return estrazioni; };
        preparazione.unionePronostico = p.unione;
        preparazione.candidatiPrevisti = p.integrali;
        preparazione.metodoFiltri = BloccoFiltri::Metodo::Segni;
        VerificaColonna verifica;
        preparazione.prepara(s, verifica);
        int64_t discordi = 0;
        sviluppoIntegrale(
            p,
            [&](const ColonnaInEsame &c) {
                const std::vector<int> numeri(c.numeri.begin(), c.numeri.begin() + c.giocata);
                const bool motore = verifica.verifica(c);
                discordi += motore != accettaRiferimento(s, numeri, estrazioni) ? 1 : 0;
                (motore ? accettate : respinte) += 1;
            },
            [] { return true; });
        ASSERT_EQ(discordi, 0) << "caso " << caso;
    }
    limitaIstruzioniMacchina(IstruzioniMacchina::Avx512);
    EXPECT_GT(accettate, 1000);
    EXPECT_GT(respinte, 1000);
}
