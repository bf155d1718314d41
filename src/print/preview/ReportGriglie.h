#pragma once

#include "print/preview/DatiAnteprima.h"

// The reports of a grid another window has filled, read from the preview's Griglia.

// A statistics table of the archive exactly as the view shows it, under its Tag.
void StampaGriglia(DatiAnteprima &anteprima);
// The chosen matrices, one a row: description and column count.
void StampaElencoMatrici(DatiAnteprima &anteprima);
