#pragma once

#include "conditions/frmEditorePunti.h"

// "Interruzioni": its panels are described in the table of the score-selector editors.
class frmInterruzioni : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmInterruzioni(QWidget *parent = nullptr)
        : frmEditorePunti(editori_punti::interruzioni(), parent)
    {}
};
