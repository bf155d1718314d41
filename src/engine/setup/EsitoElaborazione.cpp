/*
 * Reduces the system's state to one outcome by the order of its tests: changed settings outrank
 * any earlier result, and the column count decides only when no columns are in memory.
 */
#include "engine/setup/EsitoElaborazione.h"

#include "model/clsSistema.h"

EsitoElaborazione esitoElaborazione(const clsSistema &sistema)
{
    if (sistema.ModificatoSviluppo())
        return EsitoElaborazione::DaSviluppare;
    if (sistema.ColonneInMemoria())
        return EsitoElaborazione::ColonneInMemoria;
    return sistema.ProspettoColonneCondizionate() > 0 ? EsitoElaborazione::ProvaCompletata
                                                      : EsitoElaborazione::NessunaColonna;
}
