/*
 * Supplies the functions that open the two shop tools, each as a fresh window on the stack, given
 * its archive analysis before it runs.
 */
#include "ui/main/frmMain.h"

#include "archive/forms/frmArchivioAnalisi.h"
#include "shop/automatic/forms/frmBanco.h"
#include "shop/automatic/forms/frmRAuto.h"

// The automatic and bank tools of the Ricevitoria menu.
void frmMain::collegaAutomatici(Finestre &finestre)
{
    const auto prepara = [this](TelaioStrumento &finestra) {
        finestra.setAnalisiArchivio([this](std::array<int16_t, 21> &stati, int16_t giocata) {
            frmArchivioAnalisi(this).RunMePronostico(stati, giocata);
        });
    };
    auto &ricevitoria = finestre.ricevitoria;
    // prepara is captured by value, because this function has returned by the time the tool is
    // opened; a reference to it would dangle.
    ricevitoria.rauto = [this, prepara](const QString &percorso) {
        frmRAuto finestra(this);
        prepara(finestra);
        finestra.RunMe(percorso);
    };
    ricevitoria.banco = [this, prepara](int tipoBanco, const QString &percorso) {
        frmBanco finestra(this);
        prepara(finestra);
        finestra.RunMe(tipoBanco, percorso);
    };
}
