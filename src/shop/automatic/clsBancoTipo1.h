#pragma once

#include <array>
#include <cstdint>

// The bank tool's catalogue: five rows, each one multiple play of 10 to 14 numbers. Every bank
// type builds the same table, plays beyond the first holding 0 (no play), so a bank type above 1
// generates like type 1 and keeps its type only in the system file. Rows 1..5, plays 1..5; any
// other index reads 0.
class clsBancoTipo1
{
public:
    static constexpr int32_t MassimoGiocate = 5;

    void Init(int32_t TipoBanco);

    // The size of play Colonna of row Riga; below 10, no play.
    uint8_t TipoGiocata(int32_t Riga, int32_t Colonna) const;
    int32_t Righe() const { return m_righe; }
    int32_t TipoBanco() const { return m_tipoBanco; }
    // The single 10-number columns one system of the row stands for: C(size, 10) summed over its
    // plays 1..TipoBanco.
    int32_t NumeroColonne(int32_t NumeroRiga) const;
    // The plays one system of the row has: those of 10 or more numbers among 1..TipoBanco, which
    // come first in the row. Each is one record of the generation's temporary file.
    int32_t NumeroGiocate(int32_t NumeroRiga) const;

private:
    int32_t m_tipoBanco = 0;
    int32_t m_righe = 0;
    std::array<std::array<uint8_t, MassimoGiocate + 1>, 6> m_tipoGiocata{};
};
