#pragma once

#include "checking/forms/FinestraStrumento.h"

// The progress window that copies a column file in a random order of its records.
//
//     frmMischiaColonne finestra(owner);
//     finestra.RunMe(origine, destinazione);
class frmMischiaColonne : public FinestraStrumento
{
    Q_OBJECT
public:
    explicit frmMischiaColonne(QWidget *parent = nullptr);

    void RunMe(const QString &origine, const QString &destinazione);

protected:
    EsitoStrumento lavora() override;
};
