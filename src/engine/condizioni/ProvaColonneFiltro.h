#pragma once

#include "engine/condizioni/BloccoFiltri.h"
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

    // After the columns are set: lays them out for scoring, and marks what they refuse among
    // the candidates the run expects when that is cheaper.
    void prepara(bool recuperiInUso, const BloccoFiltri::Candidati &candidati = {},
                 BloccoFiltri::Metodo metodo = BloccoFiltri::Metodo::Automatico)
    {
        blocco.prepara(colonne, recuperiInUso);
        blocco.segna(candidati, metodo);
    }
    // Which filter column rejects first does not change the verdict nor the misses charged
    // when none does, so all are scored at once.
    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;

private:
    BloccoFiltri blocco;
};
