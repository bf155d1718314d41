#pragma once

#include "print/preview/DatiAnteprima.h"

// The reports of what another window worked out: one archive draw, the winning columns of the
// check of one file, and the lines of the check of many files.

// The draw's caption (Testo), its ten numbers and its Numerone (Tabella row 0, 1 to 11).
void StampaEstrazioni(DatiAnteprima &anteprima);
// The list of winning columns (Lista) under its six headings.
void StampaSpoglio(DatiAnteprima &anteprima);
// One row per text of DatiSpoglio, in order.
void StampaSpoglioGlobale(DatiAnteprima &anteprima);
