#include "ui/main/frmMain.h"

#include "conditions/frmColonneFiltro.h"
#include "conditions/frmCrosslink.h"
#include "conditions/frmLink.h"
#include "conditions/frmRecuperi.h"
#include "conditions/frmRecuperiLink.h"
#include "conditions/frmSuperlink.h"
#include "model/clsSistema.h"

// The filter-column boards, the LINK boards with the Crosslink, the Superlink and the
// recovery settings. Each command stops while its menu item is disabled, opens a fresh window
// on the current system and refreshes the state when the window says it was confirmed.
void frmMain::collegaCondizioniFiltro()
{
    auto dialogo = [this](const QString &id, std::function<bool(clsSistema &)> apri) {
        m_registro.collega(id, [this, id, apri = std::move(apri)] {
            if (abilitato(id) && apri(*m_sistema))
                AggiornaStato();
        });
    };
    dialogo(QStringLiteral("mnuProgettoAndFiltro"),
            [this](clsSistema &s) { return frmColonneFiltro(this).RunMe(s, 0); });
    dialogo(QStringLiteral("mnuProgettoAndSuperlink"),
            [this](clsSistema &s) { return frmSuperlink(this).RunMe(s); });
    dialogo(QStringLiteral("mnuProgettoAndRecuperi"),
            [this](clsSistema &s) { return frmRecuperi(this).RunMe(s, 0); });
    dialogo(QStringLiteral("mnuProgettoAndRecuperiLink"),
            [this](clsSistema &s) { return frmRecuperiLink(this).RunMe(s); });
    dialogo(QStringLiteral("mnuProgettoLinkCrosslink"),
            [this](clsSistema &s) { return frmCrosslink(this).RunMe(s); });
    // The board window writes as the user types, so the state is refreshed whatever happened;
    // then the Crosslink is offered, since the boards in force may have changed.
    for (int i = 0; i < clsSistema::NumeroQuadriLink; ++i) {
        const QString id = QStringLiteral("mnuProgettoLinkQuadro%1").arg(i);
        m_registro.collega(id, [this, id, i] {
            if (!abilitato(id))
                return;
            frmLink(this).RunMe(*m_sistema, i + 1);
            AggiornaStato();
            m_registro.esegui(QStringLiteral("mnuProgettoLinkCrosslink"));
        });
    }
}
