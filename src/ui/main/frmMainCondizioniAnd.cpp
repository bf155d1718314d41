#include "ui/main/frmMain.h"

#include "conditions/frmBaricentro.h"
#include "conditions/frmConsecutivita.h"
#include "conditions/frmDistanze.h"
#include "conditions/frmFiltroArchivio.h"
#include "conditions/frmIeIIMeta.h"
#include "conditions/frmInterruzioni.h"
#include "conditions/frmParSim.h"
#include "conditions/frmPariDispari.h"
#include "conditions/frmPosizioniPD.h"
#include "conditions/frmPresenzeSu.h"
#include "conditions/frmResti.h"
#include "conditions/frmSequele.h"
#include "conditions/frmSommaCifra.h"
#include "conditions/frmSommaNumero.h"
#include "conditions/frmSommaPercentuali.h"
#include "conditions/frmVortice.h"

// The AND condition editors of Progetto > Quadro condizioni And; the SISTEMA ribbons run the
// same items. Each stops while its item is disabled, opens a new editor on the current system
// and refreshes the state when the editor was confirmed.
void frmMain::collegaCondizioniAnd()
{
    const auto collega = [this]<typename Editore>(const char *id) {
        const QString voce = QLatin1String(id);
        m_registro.collega(voce, [this, voce] {
            if (!abilitato(voce))
                return;
            Editore editore(this);
            if (editore.RunMe(*m_sistema))
                AggiornaStato();
        });
    };
    collega.operator()<frmFiltroArchivio>("mnuProgettoAndFiltroArchivio");
    collega.operator()<frmPariDispari>("mnuProgettoAndPD");
    collega.operator()<frmIeIIMeta>("mnuProgettoAndMeta");
    collega.operator()<frmConsecutivita>("mnuProgettoAndConsecutivita");
    collega.operator()<frmInterruzioni>("mnuProgettoAndInterruzioni");
    collega.operator()<frmVortice>("mnuProgettoAndVortice");
    collega.operator()<frmParSim>("mnuProgettoAndParSim");
    collega.operator()<frmResti>("mnuProgettoAndResti");
    collega.operator()<frmSommaNumero>("mnuProgettoAndSommaNumeri");
    collega.operator()<frmSommaCifra>("mnuProgettoAndSommaCifra");
    collega.operator()<frmSommaPercentuali>("mnuProgettoAndSommaPercentuali");
    collega.operator()<frmPresenzeSu>("mnuProgettoAndPresenzeSu");
    collega.operator()<frmPosizioniPD>("mnuProgettoAndPosizioniPD");
    collega.operator()<frmSequele>("mnuProgettoAndSequele");
    collega.operator()<frmDistanze>("mnuProgettoAndDistanze");
    collega.operator()<frmBaricentro>("mnuProgettoAndBaricentro");
}
