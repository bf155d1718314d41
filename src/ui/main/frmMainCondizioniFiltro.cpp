#include "ui/main/frmMain.h"

#include "conditions/frmColonneFiltro.h"
#include "conditions/frmCrosslink.h"
#include "conditions/frmLink.h"
#include "conditions/frmRecuperi.h"
#include "conditions/frmRecuperiLink.h"
#include "conditions/frmSuperlink.h"
#include "model/clsSistema.h"

// The filter-column boards, the LINK boards with the Crosslink, the Superlink and the
// recovery settings, each a fresh window on the current system.
void frmMain::collegaCondizioniFiltro(Finestre &finestre)
{
    auto &dialoghi = finestre.progetto.dialoghi;
    dialoghi.insert(QStringLiteral("mnuProgettoAndFiltro"),
                    [this](clsSistema &s) { return frmColonneFiltro(this).RunMe(s, 0); });
    dialoghi.insert(QStringLiteral("mnuProgettoAndSuperlink"),
                    [this](clsSistema &s) { return frmSuperlink(this).RunMe(s); });
    dialoghi.insert(QStringLiteral("mnuProgettoAndRecuperi"),
                    [this](clsSistema &s) { return frmRecuperi(this).RunMe(s, 0); });
    dialoghi.insert(QStringLiteral("mnuProgettoAndRecuperiLink"),
                    [this](clsSistema &s) { return frmRecuperiLink(this).RunMe(s); });
    dialoghi.insert(QStringLiteral("mnuProgettoLinkCrosslink"),
                    [this](clsSistema &s) { return frmCrosslink(this).RunMe(s); });
    // The board window writes as the user types; the dispatch refreshes and offers the Crosslink.
    finestre.progetto.quadroLink = [this](clsSistema &s, int quadro) { frmLink(this).RunMe(s, quadro); };
}
