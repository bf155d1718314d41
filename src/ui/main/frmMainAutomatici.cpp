#include "ui/main/frmMain.h"

#include "shop/automatic/forms/frmBanco.h"
#include "shop/automatic/forms/frmRAuto.h"

// The automatic and bank tools of the Ricevitoria menu.
void frmMain::collegaAutomatici(Finestre &finestre)
{
    auto &ricevitoria = finestre.ricevitoria;
    ricevitoria.rauto = [this](const QString &percorso) { frmRAuto(this).RunMe(percorso); };
    ricevitoria.banco = [this](int tipoBanco, const QString &percorso) {
        frmBanco(this).RunMe(tipoBanco, percorso);
    };
}
