#pragma once

#include "conditions/frmEditorePunti.h"

// "Pari & Dispari": its panels are described in the table of the score-selector editors.
class frmPariDispari : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmPariDispari(QWidget *parent = nullptr) : frmEditorePunti(editori_punti::pariDispari(), parent)
    {}
};
