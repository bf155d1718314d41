#pragma once

#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/forms/TelaioCatalogoDi.h"

// "Sistemi da banco": systems of multiple plays of 10 to 14 numbers; per catalogue row the shop
// sets how many systems to generate and at what price; "Genera" draws them from the weighted
// forecast and hands them to the print and save menu.
//
//     frmBanco finestra(owner);
//     finestra.RunMe(1, percorso);   // bank type, empty path: a new system
class frmBanco : public TelaioCatalogoDi<clsBancoTipo1>
{
    Q_OBJECT
public:
    explicit frmBanco(QWidget *parent = nullptr);

    // Shows the window modally for the bank type (1 to 5; any other opens as type 1), first
    // reading the .Cvb file when a path is given.
    void RunMe(int32_t TipoBanco, const QString &NomeFile);

protected:
    void MostraCatalogo() override;
    void ImpostaRiga() override;
};
