#include "ui/main/frmMain.h"

#include "shop/matrices/forms/frmMatriciElimina.h"
#include "shop/matrices/forms/frmMatriciInserimento.h"
#include "shop/matrices/forms/frmMatriciSeleziona.h"
#include "shop/matrices/forms/frmRidotti.h"

#include <QAction>

// The immediate reduced systems and the matrix store of the Ricevitoria menu.
void frmMain::collegaMatrici()
{
    m_registro.collega(QStringLiteral("mnuRicevotoriaRidottiImmediati"), [this] { ApriRidotti({}); });
    m_registro.collega(QStringLiteral("mnuRicevotoriaMatriciVisualizza"), [this] {
        frmMatriciSeleziona finestra(this);
        finestra.RunMe();
    });
    m_registro.collega(QStringLiteral("mnuRicevotoriaMatriciAggiungi"), [this] {
        frmMatriciInserimento finestra(this);
        finestra.RunMe();
    });
    m_registro.collega(QStringLiteral("mnuRicevotoriaMatriciElimina"), [this] {
        frmMatriciElimina finestra(this);
        finestra.RunMe();
    });
}

void frmMain::ApriRidotti(const QString &percorso)
{
    if (!abilitato(QStringLiteral("mnuRicevotoriaRidottiImmediati")))
        return;
    {
        frmRidotti finestra(this);
        finestra.RunMe(percorso);
    }
    AggiornaMenuRecenti();
}
