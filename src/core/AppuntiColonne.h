#pragma once

#include "core/PosizioneFiltro.h"

#include <vector>

// The program-wide clipboard of the filter-column boards: the positions last copied from any
// board, empty ones included, in board order. Empty at start; once filled it is only
// replaced, never emptied, so columns travel between boards and between openings.
struct AppuntiColonne
{
    bool pieni = false;
    std::vector<PosizioneFiltro> voci;
};
