#pragma once

#include "conditions/frmCondizioneAnd.h"

class RigheIntervallo;
class clsSistema;

// "Presenze su Posizione": for each position 1 to Giocata of the sorted column, the range the
// number there must lie in and the range accepted as a miss. Positions past Giocata are
// cleared whenever the window is confirmed.
class frmPresenzeSu : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmPresenzeSu(QWidget *parent = nullptr);

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    RigheIntervallo *m_righe;
    int m_giocata = 0;
};
