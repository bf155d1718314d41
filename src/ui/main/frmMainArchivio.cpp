/*
 * Fills the archive, weekly data and forecast entries of Finestre with functions that open the
 * matching windows. Nothing opens here: each function builds its window on the stack when it is
 * called, with the main window as parent, and the window is gone when the call returns. The
 * forecast window also receives a callback through which it can open the archive analysis.
 */
#include "ui/main/frmMain.h"

#include "archive/forms/frmArchivioAnalisi.h"
#include "archive/forms/frmArchivioCrea.h"
#include "archive/forms/frmArchivioFiltro.h"
#include "archive/forms/frmArchivioGestione.h"
#include "archive/forms/frmArchivioSpia.h"
#include "archive/forms/frmArchivioVideo.h"
#include "archive/forms/frmDatiSettimanali.h"
#include "engine/forms/frmPronostico.h"
#include "print/preview/forms/frmAnteprima.h"

// The draw archive's windows for the Archivi menu, the weekly data of the Progetto menu, and
// the archive analysis that the forecast editor opens with its forecast.
void frmMain::collegaArchivio(Finestre &finestre)
{
    auto &archivi = finestre.archivi;
    archivi.creaArchivio = [this] { frmArchivioCrea(this).RunMe(); };
    archivi.filtroArchivio = [this] { return frmArchivioFiltro(this).RunMe(); };
    archivi.gestione = [this](clsSistema &sistema) { frmArchivioGestione(this).RunMe(sistema); };
    archivi.statistiche = [this](int stile) { frmArchivioVideo(this).RunMe(stile); };
    archivi.analisi = [this] { frmArchivioAnalisi(this).RunMe(); };
    archivi.numeriSpia = [this] { frmArchivioSpia(this).RunMe(); };
    // The reports differ only in the frmAnteprima method that starts them, so the table pairs each
    // command id with a member pointer.
    const std::pair<QString, void (frmAnteprima::*)()> report[] = {
        {QStringLiteral("mnuArchiviRitardatari"), &frmAnteprima::RunMeProspettoTabelleAnalisiIRitardatari},
        {QStringLiteral("mnuArchiviTabelloni"), &frmAnteprima::RunMeProspettoTabelleAnalisiTabelloni},
        {QStringLiteral("mnuArchiviINumeriCaldi"), &frmAnteprima::RunMeProspettoTabelleAnalisiINumeriCaldi},
        {QStringLiteral("mnuArchiviPrevisioni"), &frmAnteprima::RunMeProspettoTabelleAnalisiPrevisioni},
        {QStringLiteral("mnuArchiviPicchetti"), &frmAnteprima::RunMeProspettoTabelleAnalisiPicchetti},
    };
    // The table ends with this function, so entrata is captured by value; each run then gets a
    // fresh preview.
    for (const auto &[id, entrata] : report)
        archivi.report.insert(id, [this, entrata] {
            frmAnteprima anteprima(this);
            (anteprima.*entrata)();
        });

    finestre.progetto.datiSettimanali = [this] { return frmDatiSettimanali(this).RunMe(); };
    finestre.progetto.pronostico = [this](clsSistema &sistema) {
        frmPronostico dialogo(this);
        // Set before RunMe(), so the analysis is available while the forecast is open. stati
        // travels by reference: the analysis works on the caller's 21 entries, not on a copy.
        dialogo.setAnalisiArchivio([this](std::array<int16_t, 21> &stati, int16_t giocataMenoUno) {
            frmArchivioAnalisi(this).RunMePronostico(stati, giocataMenoUno);
        });
        dialogo.RunMe(sistema);
    };
}
