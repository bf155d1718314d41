#include "ui/main/frmMain.h"

#include "archive/forms/frmArchivioAnalisi.h"
#include "conditions/frmColonneFiltro.h"
#include "conditions/frmCrosslink.h"
#include "conditions/frmLink.h"
#include "conditions/frmRecuperi.h"
#include "conditions/frmRecuperiLink.h"
#include "conditions/frmSuperlink.h"
#include "model/clsSistema.h"

// The filter-column boards, the LINK boards with the Crosslink, the Superlink and the
// recovery settings, each a fresh window on the current system. A filter column opens the
// archive analysis on its numbers.
void frmMain::collegaCondizioniFiltro(Finestre &finestre)
{
    const frmColonneFiltro::AnalisiArchivio analisi = [this](const std::array<int16_t, 21> &stati,
                                                             int16_t giocataMenoUno) {
        frmArchivioAnalisi(this).RunMePronostico(stati, giocataMenoUno);
    };
    auto &dialoghi = finestre.progetto.dialoghi;
    dialoghi.insert(QStringLiteral("mnuProgettoAndFiltro"), [this, analisi](clsSistema &s) {
        frmColonneFiltro finestra(this);
        finestra.setAnalisiArchivio(analisi);
        return finestra.RunMe(s, 0);
    });
    dialoghi.insert(QStringLiteral("mnuProgettoAndSuperlink"),
                    [this](clsSistema &s) { return frmSuperlink(this).RunMe(s); });
    dialoghi.insert(QStringLiteral("mnuProgettoAndRecuperi"),
                    [this](clsSistema &s) { return frmRecuperi(this).RunMe(s, 0); });
    dialoghi.insert(QStringLiteral("mnuProgettoAndRecuperiLink"),
                    [this](clsSistema &s) { return frmRecuperiLink(this).RunMe(s); });
    dialoghi.insert(QStringLiteral("mnuProgettoLinkCrosslink"),
                    [this](clsSistema &s) { return frmCrosslink(this).RunMe(s); });
    // The board window writes as the user types; the dispatch refreshes and offers the Crosslink.
    finestre.progetto.quadroLink = [this, analisi](clsSistema &s, int quadro) {
        frmLink finestra(this);
        finestra.setAnalisiArchivio(analisi);
        finestra.RunMe(s, quadro);
    };
}
