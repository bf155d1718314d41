#pragma once

#include "engine/condizioni/BloccoFiltri.h"
#include "engine/condizioni/ColonnaFiltro.h"
#include "engine/condizioni/Regole.h"

#include <array>
#include <vector>

// The LINK boards in force, each counting the filter columns the candidate satisfies within its
// own bounds and its own recovery levels, and the Crosslink mask deciding how many boards may
// pass.
class ProvaQuadriLink
{
public:
    struct Quadro
    {
        std::vector<ColonnaFiltro> colonne;
        int esatteMin = 0;
        int esatteMax = 0;
        bool conRecuperi = false;
        bool conConsecutivi = false;
        std::vector<int> livelliInUso; // ascending
        std::array<int32_t, numeroLivelli> recuperiMin{};
        std::array<int32_t, numeroLivelli> recuperiMax{};

        BloccoFiltri blocco;               // laid out by prepara()
        std::vector<int> conConsecutiviIn; // the columns with run settings
    };

    void prepara(std::vector<Quadro> quadri, int32_t crosslink, const BloccoFiltri::Candidati &candidati = {},
                 BloccoFiltri::Metodo metodo = BloccoFiltri::Metodo::Automatico);
    bool inForza() const { return !m_quadri.empty(); }
    bool verifica(Colonna parole) const;

    const std::vector<Quadro> &quadri() const { return m_quadri; }
    int minimoLinkEsatti() const { return m_minimo; }

private:
    static bool passa(const Quadro &q, Colonna parole);

    std::vector<Quadro> m_quadri;
    int32_t m_crosslink = 0;
    int m_minimo = 0;
};
