#include "ui/main/frmMain.h"

#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"
#include "print/sysreport/StampaProspettoSistema.h"

// The system report, alone (profile 1) or followed by the system's columns (profile 2). The
// report's builder is made known here, as the main window wires its commands at start-up.
void frmMain::collegaProspetto()
{
    registraProspettoSistema();
    m_registro.collega(QStringLiteral("mnuStampaProspetto"), [this] {
        frmAnteprima anteprima(this);
        anteprima.RunMeProspetto(*m_sistema, 1);
    });
    m_registro.collega(QStringLiteral("mnuStampaProspettoColonne"), [this] {
        frmAnteprima anteprima(this);
        anteprima.RunMeProspettoColonne(*m_sistema, 2);
    });
}
