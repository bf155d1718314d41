#pragma once

#include "conditions/DialogoIntervallo.h"

// "Copia colonne": which positions of the board go to the clipboard.
class frmCopiaColonne : public DialogoIntervallo
{
    Q_OBJECT
public:
    explicit frmCopiaColonne(QWidget *parent = nullptr);

    // -1 all, -2 the current position, 1 the range da..a (written only then, 1 <= da <= a);
    // 0 when cancelled.
    int32_t RunMe(int32_t &da, int32_t &a) { return risposta(da, a); }
};
