#pragma once

#include "core/ImpostazioniVP.h"
#include "print/document/VPDocumento.h"

// Moving a page record between the profiles, a print document and another record.

// Reads a new document's page set-up (the default printer, its paper and the program's
// default fonts and margins) into fields 1 to 24; the table styles stay as they were.
void VPLeggiImpostazioniPredefinite(ImpostazioniVP &record);
// Sets fields 1 to 24 on the document, each on its own: one the document refuses (a printer
// no longer installed, a paper it lacks) is skipped and the next is set.
void VPApplicaImpostazioni(VPDocumento &vp, const ImpostazioniVP &record);
// Reads the document's page set-up back into fields 1 to 24; font sizes are rounded to whole
// points, halves to even.
void VPLeggiImpostazioni(const VPDocumento &vp, ImpostazioniVP &record);
void VPCopiaImpostazioni(const ImpostazioniVP &sorgente, ImpostazioniVP &destinazione);
// Keeps a table whole: called before EndTable, starts a new page when the table's rows would
// pass the bottom margin from the current position. A table taller than a page moves once.
void VPControllaFinePagina(VPDocumento &vp, bool intere);
