#pragma once

#include "conditions/frmCondizioneAnd.h"

class PannelloIntervallo;
class RigheIntervallo;
class clsSistema;

// "Somma Numeri": ten OR rows on the sum of a column's numbers, each an accepted range, a
// range accepted as a miss and the level of that miss, beside the interval the forecast allows.
class frmSommaNumero : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmSommaNumero(QWidget *parent = nullptr);

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    PannelloIntervallo *m_intervallo;
    RigheIntervallo *m_righe;
};
