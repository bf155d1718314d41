#pragma once

#include "core/Colonna.h"
#include "engine/condizioni/ColonnaFiltro.h"

#include <cstdint>
#include <vector>

// The filter columns of one board laid out side by side, so that a candidate is scored
// against all of them in one pass: how many accept its points, how many accept them only as a
// miss, how many refuse them, and the sum of the points.
class BloccoFiltri
{
public:
    struct Conteggi
    {
        uint32_t soddisfatte = 0;
        uint32_t mancate = 0;
        uint32_t respinte = 0;
        uint32_t somma = 0;
    };

    void prepara(const std::vector<ColonnaFiltro> &colonne, bool recuperiInUso);
    Conteggi valuta(Colonna candidato) const;
    int quante() const { return int(m_parole.size()); }

private:
    std::vector<uint32_t> m_parole;
    std::vector<uint32_t> m_punti;
    std::vector<uint32_t> m_recuperi;
};
