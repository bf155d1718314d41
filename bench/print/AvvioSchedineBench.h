#pragma once

#include "AvvioQtBench.h"
#include "core/Globali.h"
#include "core/MemoriaProcesso.h"
#include "core/VociImpostazioni.h"
#include "core/mkzFunzioniRegistro.h"
#include "print/document/VPStampanti.h"
#include "print/preview/mkzFunzioniVP.h"

// The slip benchmarks print as a first run would, on the PDF printer: the process memory set as
// the program sets it at start, the offscreen application, slip type 1 with its stored defaults.
inline void avviaSchedinePdfBench()
{
    static const bool pronto = [] {
        impostaMemoriaProcesso();
        avviaQtBench();
        VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
        const ChiaveRegistro nessuna{QString()};
        for (const VoceImpostazione &v : vociSchedina(1))
            v.carica(nessuna);
        gImpostazioniSK[1].Device = stampantePdf();
        gCostoColonna = 1;
        gValutaDecimali = 2;
        gDatiPersonaliAbbreviati = QStringLiteral("Ricevitoria");
        return true;
    }();
    (void)pronto;
}
