#pragma once

#include "core/Globali.h"
#include "print/preview/mkzFunzioniVP.h"

// A print profile as a fresh installation has it, with the title as text and no heading box,
// so that tests see only what they build.
inline void profiloPredefinito(int p)
{
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[size_t(p)]);
    gIntestazioneTesto[size_t(p)] = true;
    gDatiProspetto[size_t(p)] = false;
    gTabelleIntere[size_t(p)] = true;
    gColonnePerSchedina[size_t(p)] = 1;
    gSchedinaPerRiga[size_t(p)] = 15;
    gTabelleStile[size_t(p)] = 0;
}
