/*
 * Brings the program from nothing to a visible main window, or to a null result if the start-up
 * sequence says to end. Window helpers are installed before the first window appears, and the
 * weekly data and shop reports are ready before the main window is built.
 */
#include "app/AvvioProgramma.h"

#include "app/AmbienteProgramma.h"
#include "app/reportnegozio/RegistraReportNegozio.h"
#include "core/CartellaDati.h"
#include "core/TemporaneiRimasti.h"
#include "core/avvio/SequenzaAvvio.h"
#include "core/avvio/mkzFunzioniApplicazione.h"
#include "core/forms/CollocazioneFinestre.h"
#include "core/forms/InvioAlDialogo.h"
#include "core/forms/LettereMenu.h"
#include "core/forms/frmSplash.h"
#include "model/clsDati.h"
#include "ui/main/frmMain.h"

#include <QPointer>

std::unique_ptr<frmMain> avviaProgramma(const QStringList &argomenti,
                                        const std::function<bool()> &fineRichiesta)
{
    // Comes first because the start-up sequence below works in this folder.
    assicuraCartellaDati();
    rimuoviTemporaneiRimasti();
    installaCollocazioneFinestre();
    installaInvioAlDialogo();
    installaLettereMenu();
    // A request to end the program closes the splash window as it closes every window, and the window
    // goes with its close.
    const QPointer<frmSplash> splash = new frmSplash;
    splash->RunMe();
    AmbienteProgramma ambiente(splash, fineRichiesta);
    if (SequenzaAvvio(ambiente, cartellaDati()).esegui() == SequenzaAvvio::Termina) {
        // The splash may have been deleted while the sequence ran; the QPointer is then null.
        if (splash)
            splash->close();
        return nullptr;
    }
    if (splash)
        splash->RunMeAuto();

    const QString rigaDiComando = mkzRigaDiComando(argomenti);
    CaricaDatiSettimanali();
    registraReportNegozio();
    auto finestra = std::make_unique<frmMain>();
    finestra->show();
    // The window is already shown, and exactly one of the two openings runs.
    if (rigaDiComando.isEmpty())
        finestra->AutoStart();
    else
        finestra->RigaDiComando(rigaDiComando);
    // Ownership passes to the caller: dropping the pointer destroys the main window.
    return finestra;
}
