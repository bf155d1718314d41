#pragma once

#include "conditions/frmCondizioneAnd.h"
#include "conditions/logica/SelettoreEditore.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class SelettoreCondizione;
class clsSistema;

// "Vortice Pari/Dispari Diretto e Inverso": on the tabs "Diretto" and "Inverso", the vortex
// position and the number of arms on score selectors, the kinds of vortex position accepted
// and the field of positions the vortex acts on.
class frmVortice : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmVortice(QWidget *parent = nullptr);

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    struct Verso
    {
        QCheckBox *pari;
        QCheckBox *dispari;
        QComboBox *dalla;
        QComboBox *alla;
    };
    void costruisciScheda(int j, QWidget *scheda);

    std::vector<SelettoreEditore> m_descrizioni;
    std::vector<SelettoreCondizione *> m_selettori;
    std::array<Verso, 2> m_versi{};
};
