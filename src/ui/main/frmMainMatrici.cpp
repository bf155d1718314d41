/*
 * Fills four ricevitoria slots with callbacks that build their window at each call and destroy it
 * when RunMe returns.
 */
#include "ui/main/frmMain.h"

#include "archive/forms/frmArchivioAnalisi.h"
#include "shop/matrices/forms/frmMatriciElimina.h"
#include "shop/matrices/forms/frmMatriciInserimento.h"
#include "shop/matrices/forms/frmMatriciSeleziona.h"
#include "shop/matrices/forms/frmRidotti.h"

// The immediate reduced systems and the matrix store of the Ricevitoria menu.
void frmMain::collegaMatrici(Finestre &finestre)
{
    auto &ricevitoria = finestre.ricevitoria;
    ricevitoria.ridotti = [this](const QString &percorso) {
        frmRidotti finestra(this);
        // Set before RunMe, so the analysis is available while the window runs. The array is
        // passed on by reference, without a copy.
        finestra.setAnalisiArchivio([this](std::array<int16_t, 21> &stati, int16_t giocataMenoUno) {
            frmArchivioAnalisi(this).RunMePronostico(stati, giocataMenoUno);
        });
        finestra.RunMe(percorso);
    };
    ricevitoria.matriciVisualizza = [this] { frmMatriciSeleziona(this).RunMe(); };
    ricevitoria.matriciAggiungi = [this] { frmMatriciInserimento(this).RunMe(); };
    ricevitoria.matriciElimina = [this] { frmMatriciElimina(this).RunMe(); };
}
