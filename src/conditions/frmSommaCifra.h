#pragma once

#include "conditions/frmEditorePunti.h"

// "Somma numeri in cifra 1": its panels are described in the table of the score-selector editors.
class frmSommaCifra : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmSommaCifra(QWidget *parent = nullptr) : frmEditorePunti(editori_punti::sommaCifra(), parent)
    {}
};
