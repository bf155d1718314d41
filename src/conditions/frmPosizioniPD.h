#pragma once

#include "conditions/frmCondizioneAnd.h"

#include <array>

class QComboBox;
class QLabel;
class clsSistema;

// "Posizioni Pari & Dispari": for each position 1 to Giocata of the sorted column, the parity
// the number there must have and whether a wrong parity is a miss on a level. Positions past
// Giocata are cleared whenever the window is confirmed.
class frmPosizioniPD : public frmCondizioneAnd
{
    Q_OBJECT
public:
    explicit frmPosizioniPD(QWidget *parent = nullptr);

    bool RunMe(clsSistema &sistema);

protected:
    void Cancella() override;

private:
    static constexpr int Posizioni = 15;

    std::array<QLabel *, Posizioni> m_titoli{};
    std::array<QComboBox *, Posizioni> m_parita{};
    std::array<QLabel *, Posizioni> m_recuperi{};
    std::array<QComboBox *, Posizioni> m_livelli{};
    int m_giocata = 0;
};
