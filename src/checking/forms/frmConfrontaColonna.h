#pragma once

#include "checking/forms/FinestraStrumento.h"

// The progress window of the comparison at a guarantee.
//
//     frmConfrontaColonna finestra(owner);
//     finestra.RunMe(memoria, disco, destinazione, 8);
class frmConfrontaColonna : public FinestraStrumento
{
    Q_OBJECT
public:
    explicit frmConfrontaColonna(QWidget *parent = nullptr);

    void RunMe(const QString &memoria, const QString &disco, const QString &destinazione, int garanzia);

protected:
    EsitoStrumento lavora() override;

private:
    int m_garanzia = 10;
};
