#pragma once

#include "shop/automatic/clsBancoTipo2.h"
#include "shop/automatic/forms/TelaioCatalogoDi.h"

// "Ridotti Automatici": for every kind of reduced system the matrix store offers, the shop sets
// how many systems to generate and at what price; "Genera" draws them from the weighted
// forecast, develops each through its matrix and hands them to the print and save menu.
//
//     frmRAuto finestra(owner);
//     finestra.RunMe(percorso);   // empty: a new system
class frmRAuto : public TelaioCatalogoDi<clsBancoTipo2>
{
    Q_OBJECT
public:
    // Builds the catalogue from the matrix store, which tells the user when it has nothing.
    explicit frmRAuto(QWidget *parent = nullptr);

    // Shows the window modally, first reading the .Cva file when a path is given. An empty
    // catalogue never shows the window.
    void RunMe(const QString &NomeFile);

protected:
    void MostraCatalogo() override;
    void ImpostaRiga() override;
};
