#pragma once

#include "core/ImpostazioniVP.h"
#include "core/ImpostazioniVPSK.h"
#include "print/document/VPDocumento.h"

// Moving a page record or a slip-printer record between the profiles, a print document and
// another record.

// Reads a new document's page set-up (the default printer, its paper and the program's
// default fonts and margins) into fields 1 to 24; the table styles stay as they were.
void VPLeggiImpostazioniPredefinite(ImpostazioniVP &record);
// Sets fields 1 to 24 on the document, each on its own: one the document refuses (a printer
// no longer installed, a paper it lacks) is skipped and the next is set.
void VPApplicaImpostazioni(VPDocumento &vp, const ImpostazioniVP &record);
// Reads the document's page set-up back into fields 1 to 24; font sizes are rounded to whole
// points, halves to even. The printer is the one last set on the document, kept where the document
// could not take it: a page set-up never puts another printer in place of the record's. The margins are
// the ones set, never a printer's wider edges the pages were laid out within.
void VPLeggiImpostazioni(const VPDocumento &vp, ImpostazioniVP &record);
void VPCopiaImpostazioni(const ImpostazioniVP &sorgente, ImpostazioniVP &destinazione);
// Keeps a table whole: called before EndTable, starts a new page when the table's rows would
// pass the bottom margin from the current position. A table taller than a page moves once.
void VPControllaFinePagina(VPDocumento &vp, bool intere);

// Slip-printer records. Only the printer, bin, orientation, pen and brush colours, the top and
// left margins and the font and colour of the slip description travel to and from the document;
// the rest of a record is read by the slip drawing itself.

// Reads a new document into a record: the fields above, the whole slip-description font also
// into the bank-slip description, and the font name alone into the four other text blocks.
void VPLeggiImpostazioniPredefiniteSK(ImpostazioniVPSK &record);
// Sets the fields above on the document, each on its own (one the document refuses is skipped),
// with the right and bottom margins 0.
void VPApplicaImpostazioniSK(VPDocumento &vp, const ImpostazioniVPSK &record);
// Reads the fields above back, the printer and the margins as VPLeggiImpostazioni() does; the font
// size is rounded to whole points, halves to even.
void VPLeggiImpostazioniSK(const VPDocumento &vp, ImpostazioniVPSK &record);
void VPCopiaImpostazioniSK(const ImpostazioniVPSK &sorgente, ImpostazioniVPSK &destinazione);
