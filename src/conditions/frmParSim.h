#pragma once

#include "conditions/frmEditorePunti.h"

// "Paralleli & Simmetrie": its panels are described in the table of the score-selector editors.
class frmParSim : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmParSim(QWidget *parent = nullptr) : frmEditorePunti(editori_punti::parSim(), parent) {}
};
