#pragma once

#include "print/preview/DatiAnteprima.h"

// Blocks every report shares, for the preview's profile.

// How a report opens: ruled page style, the resting table border, the title and the heading
// box of the profile.
void ApriReport(VPDocumento &vp, int32_t profilo);
// Ends the table being built: the keep-whole check when asked, 50 twips of space when asked, and
// the complete lines every table leaves in force.
void ChiudiTabellaReport(VPDocumento &vp, bool tabelleIntere, bool controllaFinePagina = true,
                         bool spazioDopo = true);
// The heading box with the shop's lines, when the profile asks for it.
void StampaDatiProspetto(VPDocumento &vp, int32_t profilo);
// The columns report of profile 3: title, heading box, the listing of the preview's column file.
void StampaColonneSistema(DatiAnteprima &anteprima);
// The same for a crossword's work file, with the crossword's Numerone.
void StampaColonneCruciverba(DatiAnteprima &anteprima);
