#pragma once

#include "core/Colonna.h"
#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <cstdint>
#include <vector>

// "Filtro Archivio": the points the column would have scored on every stored draw. Every draw
// is a test of its own, so what decides is how many draws give each score; when many
// candidates meet many draws, those counts are tabulated once for every set of the forecast's
// numbers instead of being counted again for each candidate.
class ProvaFiltroArchivio
{
public:
    enum class Metodo { Automatico, Diretto, Tabella };

    // estrazioni: the draws' number sets; unione: the numbers candidates may hold;
    // candidatiPrevisti: how many candidates the run expects to test.
    void prepara(const std::vector<Colonna> &estrazioni, const Terna &terna, bool recuperiInUso,
                 Colonna unione, double candidatiPrevisti, Metodo metodo = Metodo::Automatico);
    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;

    bool tabellata() const { return !m_tabella.empty(); }
    int numeroEstrazioni() const { return int(m_estrazioni.size()); }

private:
    static constexpr int punteggi = 11; // a draw holds 10 numbers
    static constexpr int passo = 16;    // counts per set in the table, padded

    void costruisciTabella(Colonna unione);
    uint32_t indiceTabella(Colonna c) const;

    std::vector<Colonna> m_estrazioni;
    uint32_t m_ammessi = 0;      // scores that pass, as a miss or not
    uint32_t m_soloRecupero = 0; // scores that pass only as a miss
    int m_livello = 0;
    bool m_sempreAmmesso = false;
    std::vector<uint8_t> m_posizioneBit; // bit index of each number bit inside the table index
    std::vector<int> m_bitUnione;
    std::vector<uint16_t> m_tabella; // passo counts per subset of the forecast's numbers
};
