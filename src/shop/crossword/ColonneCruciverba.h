#pragma once

#include "shop/matrices/EsportazioneColonne.h"

class clsCruciverba;

// How a crossword development lies in its temporary file, for the column saves: a grid's rows,
// then its columns, then (square grid with diagonals) the main and the other diagonal, each
// developed by its direction's matrix; a figure's rows, one column each. Every sub-system's own
// file has the numbers of its cells as forecast, the single file all the numbers placed.
PianoColonne pianoColonneCruciverba(const clsCruciverba &cruciverba);
