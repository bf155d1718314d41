#pragma once

#include "conditions/DialogoIntervallo.h"

// "Cancella colonne": which positions of the board are emptied.
class frmCancellaColonna : public DialogoIntervallo
{
    Q_OBJECT
public:
    explicit frmCancellaColonna(QWidget *parent = nullptr);

    // -1 all, 1 the range da..a (written only then, 1 <= da <= a); 0 when cancelled.
    int32_t RunMe(int32_t &da, int32_t &a) { return risposta(da, a); }
};
