#pragma once

#include "archive/AnalisiSpia.h"
#include "archive/forms/AnalisiInCorso.h"

// The spy-number analysis in progress; at the end the viewer shows its results.
class frmArchivioCreaSpia : public AnalisiInCorso
{
    Q_OBJECT
public:
    explicit frmArchivioCreaSpia(QWidget *parent = nullptr) : AnalisiInCorso(parent) {}

    void RunMe(const ParametriSpia &parametri);
};
