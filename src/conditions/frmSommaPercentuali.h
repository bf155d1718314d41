#pragma once

#include "conditions/frmCondizioneAnd.h"
#include "conditions/logica/CopiaSommaPercentuali.h"

#include <memory>

class PannelloIntervallo;
class PannelloPicchetti;
class RigheIntervallo;
class clsSistema;

// "Somma Percentuali": for each of the 20 picchetti, ten OR rows on the sum of the weights the
// picchetto gives to a column's numbers. The weights of the picchetto in view take the place
// of the forecast strip; rows edited under any picchetto are kept until OK or Annulla.
class frmSommaPercentuali : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmSommaPercentuali(QWidget *parent = nullptr);
    ~frmSommaPercentuali() override;

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    frmSommaPercentuali(PannelloPicchetti *picchetti, QWidget *parent);
    void MostraPicchetto();
    void CancellaTutti();

    std::unique_ptr<CopiaSommaPercentuali> m_copia;
    PannelloPicchetti *m_picchetti;
    PannelloIntervallo *m_intervallo;
    RigheIntervallo *m_righe;
};
