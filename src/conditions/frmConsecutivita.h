#pragma once

#include "conditions/frmEditorePunti.h"

// "Consecutività": its panels are described in the table of the score-selector editors.
class frmConsecutivita : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmConsecutivita(QWidget *parent = nullptr)
        : frmEditorePunti(editori_punti::consecutivita(), parent)
    {}
};
