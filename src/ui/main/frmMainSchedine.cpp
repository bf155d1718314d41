/*
 * Supplies the slip printing callback of the strumenti group and three selection dialogs of the
 * progetto group. Printing goes through stampaSchedine, which assembles the parts the print
 * routine needs; the dialogs work directly on the system they are handed and return the result of
 * RunMe.
 */
#include "ui/main/frmMain.h"

#include "model/clsSistema.h"
#include "print/slips/StampaColonneSuSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmSelezioneMercante.h"
#include "print/slips/forms/frmSelezioneUmore.h"
#include "print/slips/forms/frmSelezioneZodiaco.h"
#include "print/slips/forms/frmStampaSchedine.h"

namespace {

// The dialog, the printer and the progress window are locals lent to StampaColonneSuSchedine, so
// they last only for that call and each print starts with new ones.
void stampaSchedine(QWidget *finestra, const QString &fileColonne, const QString &nomeSistema)
{
    frmStampaSchedine dialogo(finestra);
    StampanteSchedine stampante;
    AvanzamentoSchedine avanzamento(finestra);
    StampaColonneSuSchedine(fileColonne, nomeSistema, dialogo, stampante, avanzamento);
}

} // namespace

// Slip printing of the system's columns or of a chosen column file, and the associations.
void frmMain::collegaSchedine(Finestre &finestre)
{
    finestre.strumenti.schedine = [this](const QString &file, const QString &nome) {
        stampaSchedine(this, file, nome);
    };
    auto &dialoghi = finestre.progetto.dialoghi;
    dialoghi.insert(QStringLiteral("mnuProgettoZodiaco"),
                    [this](clsSistema &s) { return frmSelezioneZodiaco(this).RunMe(s); });
    dialoghi.insert(QStringLiteral("mnuProgettoUmore"),
                    [this](clsSistema &s) { return frmSelezioneUmore(this).RunMe(s); });
    dialoghi.insert(QStringLiteral("mnuProgettoImmagine"),
                    [this](clsSistema &s) { return frmSelezioneMercante(this).RunMe(s); });
}
