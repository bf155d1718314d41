#include "SistemaCasuale.h"
#include "ValutatoreRiferimento.h"

#include "engine/condizioni/PreparaCondizioni.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/clsSistema.h"

#include <gtest/gtest.h>

#include <set>

// Many random systems: every candidate of the integral development must get the same verdict
// from the engine's tables as from the plain evaluator, with the archive filter counted
// both directly and through its table.
TEST(ConfrontoRiferimento, IlMotoreConcordaColValutatoreSempliceSuSistemiCasuali)
{
    std::mt19937 rng(20261214);
    int64_t accettate = 0, respinte = 0;
    for (int caso = 0; caso < 800; ++caso) {
        clsSistema s;
        const std::vector<Colonna> estrazioni = riempiSistemaCasuale(s, rng);
        const PronosticoSviluppo p = PronosticoSviluppo::daSistema(s);
        PreparaCondizioni preparazione;
        preparazione.caricaEstrazioni = [&] { return estrazioni; };
        preparazione.unionePronostico = p.unione;
        preparazione.metodoArchivio =
            caso % 2 ? ProvaFiltroArchivio::Metodo::Tabella : ProvaFiltroArchivio::Metodo::Diretto;
        VerificaColonna verifica;
        preparazione.prepara(s, verifica);

        std::set<Colonna> viste;
        int64_t discordi = 0;
        sviluppoIntegrale(
            p,
            [&](const ColonnaInEsame &c) {
                viste.insert(c.parole);
                const std::vector<int> numeri(c.numeri.begin(), c.numeri.begin() + c.giocata);
                const bool motore = verifica.verifica(c);
                const bool riferimento = accettaRiferimento(s, numeri, estrazioni);
                discordi += motore != riferimento ? 1 : 0;
                (motore ? accettate : respinte) += 1;
            },
            [] { return true; });
        ASSERT_EQ(discordi, 0) << "caso " << caso;
        ASSERT_EQ(double(viste.size()), p.integrali) << "caso " << caso;
    }
    // The random settings must exercise both verdicts, or the comparison proves nothing.
    EXPECT_GT(accettate, 1000);
    EXPECT_GT(respinte, 1000);
}
