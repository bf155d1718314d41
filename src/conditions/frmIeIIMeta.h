#pragma once

#include "conditions/frmEditorePunti.h"

// "I & II Metà": its panels are described in the table of the score-selector editors.
class frmIeIIMeta : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmIeIIMeta(QWidget *parent = nullptr) : frmEditorePunti(editori_punti::ieIIMeta(), parent) {}
};
