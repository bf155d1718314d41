#pragma once

#include "engine/condizioni/ColonnaFiltro.h"
#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <optional>
#include <vector>

// "Colonne Filtro" with "Superlink": every filter column of the AND board must accept the
// points the candidate shares with it; Superlink bounds their sum over the whole board.
struct ProvaColonneFiltro
{
    struct Superlink
    {
        int minimo = 0;
        int massimo = 0;
    };

    std::vector<ColonnaFiltro> colonne;
    bool conConsecutivi = false;
    std::optional<Superlink> superlink;

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
