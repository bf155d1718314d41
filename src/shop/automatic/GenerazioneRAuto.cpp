/*
 * Draws the systems of the automatic tool and develops each through the reduction matrix of its
 * catalogue row. generaSistemi calls preparaRiga once for a row, which checks its sizes and loads
 * the matrix into the members, then sistema for each system, which relies on those members. A
 * system's numbers are drawn in three steps, stored in generati, and then put in place of the
 * matrix positions to give the columns.
 */
#include "core/Colonna.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "model/ScrittoreFileColonne.h"
#include "shop/automatic/GenerazioneComune.h"
#include "shop/automatic/PoolPicchetto.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <array>

namespace {

class SviluppoRAuto final : public SviluppoSistemi
{
public:
    explicit SviluppoRAuto(const clsBancoTipo2 &catalogo) : m_catalogo(catalogo) {}

    int numeriRiga(int32_t riga) const override { return m_catalogo.Numeri(riga); }

    EsitoGenerazione preparaRiga(int32_t riga) override
    {
        m_numeri = m_catalogo.Numeri(riga);
        m_fisse = m_catalogo.Fisse(riga);
        m_condizionati = m_catalogo.NumeriCondizionati(riga);
        // The fixed numbers stand in every column, so the matrix fills just the rest. With 12
        // numbers, 2 fixed and plays of 10, it has rows of 8 positions over 10 numbers.
        const int posizioni = m_catalogo.TipoGiocata(riga) - m_fisse;
        EsitoGenerazione esito;
        // Guards the draws and the matrix read from impossible sizes: more fixed numbers than the
        // play holds would make posizioni negative, as 10 - 11 = -1.
        if (m_fisse + m_condizionati > m_numeri || posizioni < 0 || posizioni > m_numeri - m_fisse) {
            esito.tipo = EsitoGenerazione::Tipo::MatriciErrate;
            return esito;
        }
        const QString file = m_catalogo.FileMatrice(riga);
        RigheMatriceLette letta = leggiTutteLeRigheMatrice(file, posizioni, m_numeri - m_fisse);
        if (letta.errore == ErroreRigheMatrice::NonApribile) {
            esito.tipo = EsitoGenerazione::Tipo::Errore;
            // The row count must equal the catalogue's columns, because the save plans locate each
            // system in the temporary file by that count.
            esito.descrizione = QStringLiteral("Impossibile aprire il file <%1>!").arg(file);
        } else if (letta.errore == ErroreRigheMatrice::Danneggiato ||
                   qint64(letta.righe.size()) != qint64(m_catalogo.Colonne(riga))) {
            esito.tipo = EsitoGenerazione::Tipo::MatriciErrate;
        }
        m_righe = std::move(letta.righe);
        return esito;
    }

    void sistema(int32_t, int32_t k, const PoolPicchetto &pool, Casuale &casuale, clsBancoGenerati &generati,
                 ScrittoreFileColonne &scrittore) override
    {
        // The order matters: the conditioned numbers are drawn with the fixed ones excluded, and
        // the last draw completes both sets up to m_numeri. Changing it would also change the
        // systems a given seed produces.
        const Colonna fisse = pool.riempi(0, m_fisse, casuale);
        const Colonna condizionati = pool.riempi(0, m_condizionati, casuale, fisse);
        const Colonna numeri = pool.riempi(fisse | condizionati, m_numeri, casuale);
        const std::array<std::pair<Colonna, void (clsBancoGenerati::*)(int32_t, int, int16_t)>, 3> insiemi{{
            {fisse, &clsBancoGenerati::setFisse},
            {condizionati, &clsBancoGenerati::setCondizionati},
            {numeri, &clsBancoGenerati::setPronostico},
        }};
        // The casts keep the bit pattern, so a word with its top bit set is stored as negative;
        // pianoColonneRAuto goes back through uint16_t before joining the words.
        for (const auto &[insieme, scrivi] : insiemi) {
            (generati.*scrivi)(k, 1, int16_t(primaParola(insieme)));
            (generati.*scrivi)(k, 2, int16_t(secondaParola(insieme)));
        }

        // Matrix position p stands for the p-th number without the fixed ones: the conditioned
        // numbers first, then the others, each group ascending.
        std::array<Colonna, 21> bitPosizione{};
        // Slot 0 stays unused, as positions start at 1. With fixed {1, 7} and conditioned {4, 9,
        // 15}, positions 1, 2, 3 give 4, 9, 15, and position 4 gives the lowest remaining number.
        std::size_t p = 1;
        for (const Colonna gruppo : {condizionati, numeri & ~(fisse | condizionati)})
            for (int n = 1; n <= 20; ++n)
                if (contieneNumero(gruppo, n))
                    bitPosizione[p++] = bitNumero(n);
        for (const RigaMatrice &riga : m_righe) {
            Colonna colonna = fisse;
            for (const uint8_t posizione : riga)
                colonna |= bitPosizione[posizione];
            scrittore.aggiungi(colonna);
        }
    }

private:
    const clsBancoTipo2 &m_catalogo;
    int m_numeri = 0;
    int m_fisse = 0;
    int m_condizionati = 0;
    std::vector<RigaMatrice> m_righe;
};

} // namespace

EsitoGenerazione GeneraRAuto(const clsBancoSistemi &sistemi, const clsBancoTipo2 &catalogo,
                             const SceltaGenerazione &scelta, Casuale &casuale, Avanzamento &avanzamento,
                             clsBancoGenerati &generati)
{
    SviluppoRAuto sviluppo(catalogo);
    return generaSistemi(sistemi, scelta, sviluppo, casuale, avanzamento, generati);
}
