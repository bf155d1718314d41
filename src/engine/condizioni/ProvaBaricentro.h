#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <vector>

// "Baricentro": the integer mean of the column's numbers, over the whole column, or over the
// positions each row names. When any row leaves out a position, every row takes its own
// positions (the restricted form) and the kind is tested after the distances.
class ProvaBaricentro
{
public:
    struct Riga
    {
        Intervallo intervallo;
        uint32_t campo = 0xFFFF; // bit p for position p
    };

    void prepara(const std::vector<Riga> &righeUsate, int giocata);
    bool ristretto() const { return m_ristretto; }
    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;

private:
    struct RigaRistretta
    {
        Intervallo intervallo;
        uint32_t posizioni = 0; // bit p-1 for position p
        int quante = 0;
    };
    std::vector<Intervallo> m_intervalli;
    std::vector<RigaRistretta> m_righe;
    bool m_ristretto = false;
};
