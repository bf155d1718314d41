/*
 * Draws the systems of the bank tool, where each play of a catalogue row is one randomly drawn
 * column. SviluppoBanco supplies the per-row steps and generaSistemi drives them, calling
 * numeriRiga to size the pool check and then sistema once per system. The union of a system's
 * plays is stored as its forecast.
 */
#include "core/Colonna.h"
#include "model/ScrittoreFileColonne.h"
#include "shop/automatic/GenerazioneComune.h"
#include "shop/automatic/PoolPicchetto.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoTipo1.h"

#include <algorithm>

namespace {

class SviluppoBanco final : public SviluppoSistemi
{
public:
    explicit SviluppoBanco(const clsBancoTipo1 &catalogo) : m_catalogo(catalogo) {}

    // Plays are drawn separately, so the pool has to cover the largest one, not their sum: plays
    // 10 and 12 need 12 usable numbers.
    int numeriRiga(int32_t riga) const override
    {
        int massimo = 0;
        for (int32_t c = 1; c <= m_catalogo.TipoBanco(); ++c)
            massimo = std::max(massimo, giocata(riga, c));
        return massimo;
    }

    // Nothing to load: a bank row has no matrix file to read.
    EsitoGenerazione preparaRiga(int32_t) override { return {}; }

    void sistema(int32_t riga, int32_t k, const PoolPicchetto &pool, Casuale &casuale,
                 clsBancoGenerati &generati, ScrittoreFileColonne &scrittore) override
    {
        Colonna unione = 0;
        for (int32_t c = 1; c <= m_catalogo.TipoBanco(); ++c) {
            const int numeri = giocata(riga, c);
            if (numeri == 0)
                continue;
            // Each play starts from an empty set, so plays may share numbers: two plays of 10
            // leave a union of 10 to 20.
            const Colonna giocataEstratta = pool.riempi(0, numeri, casuale);
            unione |= giocataEstratta;
            scrittore.aggiungi(giocataEstratta);
        }
        generati.setPronostico(k, 1, int16_t(primaParola(unione)));
        generati.setPronostico(k, 2, int16_t(secondaParola(unione)));
    }

private:
    // The size of a play, 0 when the row has no such play.
    int giocata(int32_t riga, int32_t c) const
    {
        const int numeri = m_catalogo.TipoGiocata(riga, c);
        return numeri >= 10 ? numeri : 0;
    }

    const clsBancoTipo1 &m_catalogo;
};

} // namespace

EsitoGenerazione GeneraBanco(const clsBancoSistemi &sistemi, const clsBancoTipo1 &catalogo,
                             const SceltaGenerazione &scelta, Casuale &casuale, Avanzamento &avanzamento,
                             clsBancoGenerati &generati)
{
    SviluppoBanco sviluppo(catalogo);
    return generaSistemi(sistemi, scelta, sviluppo, casuale, avanzamento, generati);
}
