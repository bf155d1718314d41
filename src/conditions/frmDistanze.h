#pragma once

#include "conditions/frmCondizioneAnd.h"
#include "conditions/logica/CopiaDistanzeEsatte.h"

#include <memory>

class QLabel;
class QLineEdit;
class QTabWidget;
class RigheIntervallo;
class SelettoreCondizione;
class FrecceIndice;
class clsSistema;

// "Distanze": on four tabs, the five classic distance measures, the gap between each two
// neighbouring positions, twenty exact-distance rows chosen one at a time, and the
// interruptions of the distances. Gaps past Giocata keep what is stored.
class frmDistanze : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmDistanze(QWidget *parent = nullptr);
    ~frmDistanze() override;

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    QWidget *costruisciEsatte();
    void MostraDistanzaEsatta();

    std::unique_ptr<CopiaDistanzeEsatte> m_esatte;
    QTabWidget *m_schede;
    RigheIntervallo *m_classiche;
    RigheIntervallo *m_tra;
    QLabel *m_etichettaEsatte = nullptr;
    FrecceIndice *m_rigaEsatta = nullptr;
    QLineEdit *m_da = nullptr;
    QLineEdit *m_a = nullptr;
    SelettoreCondizione *m_conteggi = nullptr;
    SelettoreCondizione *m_interruzioni = nullptr;
    int m_giocata = 0;
};
