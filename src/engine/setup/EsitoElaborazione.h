#pragma once

class clsSistema;

// How the system stands after the engine's last completed run, so that the assistant panel
// can tell a finished trial run (whose columns are never kept) from a run in which no
// column passed the conditions.
enum class EsitoElaborazione {
    DaSviluppare,     // settings changed since the last completed run, or never run
    ColonneInMemoria, // a development that kept its columns
    ProvaCompletata,  // columns passed, but a trial run keeps none
    NessunaColonna,   // no column passed the conditions
};

EsitoElaborazione esitoElaborazione(const clsSistema &sistema);
