#pragma once

#include "shop/automatic/clsBancoTipo2.h"
#include "shop/automatic/forms/MenuStampaBancoDi.h"

// "Menu Stampa" of a generation of automatic reduced systems: each system owns the columns of
// its catalogue row's matrix in the temporary file, and its own column file has the system's
// numbers as forecast.
//
//     frmRAutoStampa menu(owner);
//     menu.RunMe(base, sistemi, generati, catalogo, griglia);
class frmRAutoStampa final : public MenuStampaBancoDi<clsBancoTipo2>
{
    Q_OBJECT
public:
    explicit frmRAutoStampa(QWidget *parent = nullptr);
};
