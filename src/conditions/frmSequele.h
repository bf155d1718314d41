#pragma once

#include "conditions/frmCondizioneAnd.h"
#include "conditions/logica/SelettoreEditore.h"

#include <vector>

class QTabWidget;
class SelettoreCondizione;
class clsSistema;

// "Sequele/Gruppi condizionati": for each run length 1 to Giocata, on its own tab, how many
// runs of exactly that many consecutive numbers a column holds. Lengths past Giocata are
// neither shown nor changed.
class frmSequele : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmSequele(QWidget *parent = nullptr);

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    std::vector<SelettoreEditore> m_descrizioni;
    std::vector<SelettoreCondizione *> m_selettori;
    QTabWidget *m_schede;
    int m_giocata = 0;
};
