#pragma once

#include "conditions/frmCondizioneAnd.h"
#include "conditions/logica/TabellaEditoriPunti.h"

#include <vector>

class PannelloGrassetto;
class SelettoreCondizione;
class clsSistema;

// An AND editor whose panels are score selectors only, built from its description: each
// panel a bold frame with one selector whose range may follow Giocata. Loads the settings,
// clears them on request and writes them back on OK.
class frmEditorePunti : public frmCondizioneAnd
{
    Q_OBJECT
public:
    // True when closed with OK: the settings have then been written to the system.
    bool RunMe(clsSistema &sistema);

protected:
    frmEditorePunti(const EditorePunti &descrizione, QWidget *parent);

    // Runs after the ranges are set and before the settings are loaded.
    virtual void primaDelCaricamento() {}
    PannelloGrassetto *pannello(int i) const { return m_pannelli[std::size_t(i)]; }

    void Cancella() override;

private:
    void adattaAlSelettore();

    const EditorePunti &m_descrizione;
    std::vector<PannelloGrassetto *> m_pannelli;
    std::vector<SelettoreCondizione *> m_selettori;
};
