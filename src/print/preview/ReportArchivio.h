#pragma once

#include "print/preview/DatiAnteprima.h"

// The five reports of the archive menu, computed from the rankings of the statistics files.

// The data each report needs before its first pass: the rankings reordered as the report wants
// them and, for the suggested picchetto, the weights. False when a ranking could not be read
// (its message has been shown once): the report does not open.
bool PreparaRitardatari(DatiAnteprima &anteprima);
bool PreparaTabellone(DatiAnteprima &anteprima);
bool PreparaNumeriCaldi(DatiAnteprima &anteprima);
bool PreparaPrevisioni(DatiAnteprima &anteprima);
bool PreparaPicchetti(DatiAnteprima &anteprima);

// The builders: they print the prepared tables only.
void StampaRitardatari(DatiAnteprima &anteprima);
void StampaTabellone(DatiAnteprima &anteprima);
void StampaNumeriCaldi(DatiAnteprima &anteprima);
void StampaPrevisioni(DatiAnteprima &anteprima);
void StampaPicchetti(DatiAnteprima &anteprima);
