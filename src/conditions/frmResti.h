#pragma once

#include "conditions/frmEditorePunti.h"

// "Resti": its panels are described in the table of the score-selector editors.
class frmResti : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmResti(QWidget *parent = nullptr) : frmEditorePunti(editori_punti::resti(), parent) {}
};
