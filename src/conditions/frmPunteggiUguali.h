#pragma once

#include "conditions/DialogoIntervallo.h"

class MkzPunti;

// "Punteggi uguali": a range of the board and the presence and consecutiveness settings that
// every position of it receives.
class frmPunteggiUguali : public DialogoIntervallo
{
    Q_OBJECT
public:
    explicit frmPunteggiUguali(QWidget *parent = nullptr);

    // Scores 0 to massimo. -1 all, 1 the range da..a (written only then); 0 when cancelled.
    // On OK the six settings are those chosen (none chosen: all 0); on cancel they stay.
    int32_t RunMe(int massimo, int32_t &da, int32_t &a, int32_t &punti, int32_t &recuperi, int32_t &livello,
                  int32_t &puntiCons, int32_t &recuperiCons, int32_t &livelloCons);

private:
    MkzPunti *m_presenza;
    MkzPunti *m_consecutivita;
};
