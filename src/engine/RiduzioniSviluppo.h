#pragma once

#include "core/Colonna.h"
#include "engine/DestinazioneColonne.h"
#include "engine/FileColonneUscita.h"
#include "engine/PannelloElaborazione.h"
#include "engine/RottaSviluppo.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class clsSistema;

// What a run that reduces hands to its reduction.
struct ContestoRiduzione
{
    clsSistema &sistema;
    const RottaSviluppo &rotta;
    FileColonneUscita *fileColonne; // the column file in a development, else null
    PannelloElaborazione &pannello;
    FileColonneUscita::Coda coda;
    const double &integrali; // known once the source has counted its candidates
    const QElapsedTimer &tempo;
    // Refreshes the run's progress display (carrying its counters).
    std::function<void()> aggiorna;
};

// The reduction of a run on the in-memory or the temporary-file route: the minimum
// difference, the covering in memory, or the reduction by attempts over all accepted columns.
std::unique_ptr<DestinazioneColonne> creaRiduzione(const ContestoRiduzione &contesto);
