#pragma once

#include "core/Colonna.h"
#include "engine/DestinazioneColonne.h"
#include "engine/PannelloElaborazione.h"
#include "engine/RottaSviluppo.h"
#include "model/CodaFileColonne.h"
#include "model/ScrittoreFileColonne.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class clsSistema;

// What a run that reduces hands to its reduction.
struct ContestoRiduzione
{
    clsSistema &sistema;
    const RottaSviluppo &rotta;
    ScrittoreFileColonne *fileColonne; // the column file in a development, else null
    PannelloElaborazione &pannello;
    CodaFileColonne coda;    // the trailer but for its count of single columns
    const double &integrali; // known once the source has counted its candidates
    const QElapsedTimer &tempo;
    // Refreshes the run's progress display (carrying its counters).
    std::function<void()> aggiorna;
};

// The reduction of a run on the in-memory or the temporary-file route: the minimum
// difference, the covering in memory, or the reduction by attempts over all accepted columns.
std::unique_ptr<DestinazioneColonne> creaRiduzione(const ContestoRiduzione &contesto);
