#pragma once

#include "print/preview/DatiAnteprima.h"

// Blocks every report shares, for the preview's profile.

// The start of a report on that profile: rules under the page header and over the footer,
// complete table lines, the title and the heading box.
void StampaInizioReport(VPDocumento &vp, int32_t profilo);
// The heading box with the shop's lines, when the profile asks for it.
void StampaDatiProspetto(VPDocumento &vp, int32_t profilo);
// The columns report of profile 3: title, heading box, the listing of the preview's column file.
void StampaColonneSistema(DatiAnteprima &anteprima);
// The same for a crossword's work file, with the crossword's Numerone.
void StampaColonneCruciverba(DatiAnteprima &anteprima);
