#include "ui/main/frmMain.h"

#include "shop/crossword/forms/frmCruciverba.h"

// The crossword and figure tool of the Ricevitoria menu.
void frmMain::collegaCruciverba(Finestre &finestre)
{
    finestre.ricevitoria.cruciverba = [this](const QString &percorso) {
        frmCruciverba(this).RunMe(percorso);
    };
}
