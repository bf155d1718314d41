#pragma once

#include "print/preview/DatiAnteprima.h"

// Blocks every report shares, for the preview's profile.

// How a report opens: ruled page style, the resting table border, the title and the heading
// box of the profile.
void ApriReport(VPDocumento &vp, int32_t profilo);
// The heading box with the shop's lines, when the profile asks for it.
void StampaDatiProspetto(VPDocumento &vp, int32_t profilo);
// The columns report of profile 3: title, heading box, the listing of the preview's column file.
void StampaColonneSistema(DatiAnteprima &anteprima);
// The same for a crossword's work file, with the crossword's Numerone.
void StampaColonneCruciverba(DatiAnteprima &anteprima);
