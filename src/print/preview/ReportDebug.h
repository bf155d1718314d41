#pragma once

#include "print/preview/DatiAnteprima.h"

// The diagnosis report: the system (Sistema) re-checked on one draw (Estratti), its archive
// filter on the stored draws kept by the entry point (StoricoDebug).
void StampaDebugSistema(DatiAnteprima &anteprima);
