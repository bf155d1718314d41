#pragma once

#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/forms/MenuStampaBancoDi.h"

// "Menu Stampa" of a generation of bank systems: each system owns one record per play of 10
// or more numbers in the temporary file, and its own column file has the union of its plays
// as forecast.
//
//     frmBancoStampa menu(owner);
//     menu.RunMe(base, sistemi, generati, catalogo, griglia);
class frmBancoStampa final : public MenuStampaBancoDi<clsBancoTipo1>
{
    Q_OBJECT
public:
    explicit frmBancoStampa(QWidget *parent = nullptr);
};
