#pragma once

#include "shop/matrices/PezzoSchedine.h"

#include <cstdint>

class Avanzamento;
class LavoroSchedine;
class UscitaSchedine;

// The boxes every piece of one job marks besides its numbers.
struct SegniSchedine
{
    int32_t tipoSchedina = 1;
    int32_t volte = 0;    // subscription index
    int32_t vinciCon = 1; // play type
    int32_t numerone = 0;
};

// Draws the pieces in order, a page each, telling the progress after every one. False when the
// user cancelled: the caller drops the job.
bool disegnaPezziSchedine(LavoroSchedine &lavoro, const std::vector<PezzoSchedine> &pezzi,
                          const SegniSchedine &segni, Avanzamento &avanzamento);

// Prints a planned job with the working slip record on uscita. A plan whose temporary file
// could not be read prints nothing and is told to the user, as a failed output is; a cancelled
// job, or one with nothing to print, prints nothing. False where the user declined the output or it
// failed: the slips may go again.
bool stampaPianoSchedine(UscitaSchedine &uscita, const PianoSchedine &piano, const SegniSchedine &segni,
                         const QString &nomeLavoro, Avanzamento &avanzamento);
