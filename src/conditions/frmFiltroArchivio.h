#pragma once

#include "conditions/frmEditorePunti.h"

// "Filtro Archivio": the points a column scores against each stored draw. The caption tells
// how many draws of the history the filter looks at; without a readable history the user is
// told so and the panel is disabled, while Cancella, OK and Annulla keep working.
class frmFiltroArchivio : public frmEditorePunti
{
    Q_OBJECT
public:
    explicit frmFiltroArchivio(QWidget *parent = nullptr);

protected:
    void primaDelCaricamento() override;
};
