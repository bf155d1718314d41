#pragma once

#include "conditions/frmCondizioneAnd.h"

#include <array>

class CaselleRiga;
class MkzPunti;
class QGroupBox;
class clsSistema;

// "Baricentro": five OR rows on the whole-number mean of the numbers standing at chosen
// positions of the sorted column, each with its accepted range, its range accepted as a miss,
// the level of that miss and its own field of positions, chosen on a selector.
class frmBaricentro : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmBaricentro(QWidget *parent = nullptr);

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    static constexpr int Righe = 5;

    std::array<QGroupBox *, Righe> m_cornici{};
    std::array<CaselleRiga *, Righe> m_righe{};
    std::array<MkzPunti *, Righe> m_campi{};
};
