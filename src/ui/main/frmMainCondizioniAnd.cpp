/*
 * Fills the progetto dialog table with one callback for each AND condition editor, keyed by menu
 * id. A single generic lambda builds the callbacks, so an editor fits here if it can be
 * constructed from this window and has a RunMe that takes the system. Nothing is opened while the
 * table is filled; ComandiProgetto receives the table afterwards, when collegaComandi moves the
 * group.
 */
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
// same items. Each opens a new editor on the current system.
void frmMain::collegaCondizioniAnd(Finestre &finestre)
{
    // The editor type appears in no argument, so it cannot be deduced and each call below has to
    // name it through operator().
    const auto editore = [this, &finestre]<typename Editore>(const char *id) {
        // The stored callback captures only this. It must not capture finestre, which refers to a
        // local of collegaComandi that is gone by the time a command runs.
        finestre.progetto.dialoghi.insert(
            QLatin1String(id), [this](clsSistema &sistema) { return Editore(this).RunMe(sistema); });
    };
    editore.operator()<frmFiltroArchivio>("mnuProgettoAndFiltroArchivio");
    editore.operator()<frmPariDispari>("mnuProgettoAndPD");
    editore.operator()<frmIeIIMeta>("mnuProgettoAndMeta");
    editore.operator()<frmConsecutivita>("mnuProgettoAndConsecutivita");
    editore.operator()<frmInterruzioni>("mnuProgettoAndInterruzioni");
    editore.operator()<frmVortice>("mnuProgettoAndVortice");
    editore.operator()<frmParSim>("mnuProgettoAndParSim");
    editore.operator()<frmResti>("mnuProgettoAndResti");
    editore.operator()<frmSommaNumero>("mnuProgettoAndSommaNumeri");
    editore.operator()<frmSommaCifra>("mnuProgettoAndSommaCifra");
    editore.operator()<frmSommaPercentuali>("mnuProgettoAndSommaPercentuali");
    editore.operator()<frmPresenzeSu>("mnuProgettoAndPresenzeSu");
    editore.operator()<frmPosizioniPD>("mnuProgettoAndPosizioniPD");
    editore.operator()<frmSequele>("mnuProgettoAndSequele");
    editore.operator()<frmDistanze>("mnuProgettoAndDistanze");
    editore.operator()<frmBaricentro>("mnuProgettoAndBaricentro");
}
