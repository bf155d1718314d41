/*
 * Drives one pass of the report, from a fresh context through the introduction to the table of
 * sections, and registers itself as its builder.
 */
#include "print/sysreport/StampaProspettoSistema.h"

#include "print/preview/GeneraDocumento.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/IntroduzioneProspetto.h"
#include "print/sysreport/SezioniProspetto.h"

void StampaProspettoSistema(DatiAnteprima &anteprima, bool ConColonne)
{
    // Tested before the context is built, since that binds a reference to the system.
    if (!anteprima.Sistema)
        return;
    ContestoProspetto contesto(anteprima, ConColonne);
    StampaIntroduzioneProspetto(contesto);
    for (const SezioneProspetto &sezione : SezioniProspetto()) {
        // The guard comes first, so a skipped section cannot bring out the heading.
        if (!sezione.guardia(contesto))
            continue;
        if (sezione.intestazione == PassoIntestazione::PrimaDellaSezione)
            contesto.intestazioneAnd();
        sezione.stampa(contesto);
    }
}

void registraProspettoSistema()
{
    registraCostruttoreReport(CostruttoreReport::ProspettoSistema, StampaProspettoSistema);
}
