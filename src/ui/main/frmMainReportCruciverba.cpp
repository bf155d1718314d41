#include "ui/main/frmMain.h"

#include "core/ErroreNumerato.h"
#include "print/preview/GeneraDocumento.h"
#include "print/shopreports/CedoleCruciverba.h"
#include "print/shopreports/ProspettoCruciverba.h"
#include "ui/main/AdattatoreCruciverba.h"

namespace {

using CostruttoreCruciverba = void (*)(DatiAnteprima &, const VistaCruciverba &);

void registra(CostruttoreReport costruttore, CostruttoreCruciverba funzione)
{
    registraCostruttoreReport(costruttore, [funzione](DatiAnteprima &a, bool) {
        if (!a.Cruciverba)
            throw ErroreNumerato(0, QStringLiteral("GeneraDocumento"),
                                 QStringLiteral("Errore! Nessun cruciverba da stampare."));
        funzione(a, AdattatoreCruciverba(*a.Cruciverba));
    });
}

} // namespace

// The crossword and figure reports and coupons, which the crossword tool's print menu opens in
// the preview; their builders are made known here, as the main window wires its commands.
void frmMain::collegaReportCruciverba()
{
    registra(CostruttoreReport::ProspettoCruciverba, StampaProspettoCruciverba);
    registra(CostruttoreReport::ProspettoFigura, StampaProspettoFigura);
    registra(CostruttoreReport::CedoleCruciverba, StampaCedoleCruciverba);
    registra(CostruttoreReport::CedoleFigura, StampaCedoleFigura);
}
