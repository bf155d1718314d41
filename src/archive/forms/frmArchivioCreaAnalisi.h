#pragma once

#include "archive/AnalisiCombinazioni.h"
#include "archive/forms/AnalisiInCorso.h"

// The combination analysis in progress; at the end the viewer shows its results.
class frmArchivioCreaAnalisi : public AnalisiInCorso
{
    Q_OBJECT
public:
    explicit frmArchivioCreaAnalisi(QWidget *parent = nullptr) : AnalisiInCorso(parent) {}

    void RunMe(const ParametriAnalisi &parametri);
};
