#pragma once

#include "shop/automatic/forms/MenuStampaBanco.h"

class clsBancoTipo2;

// "Menu Stampa" of a generation of automatic reduced systems: each system owns the columns of
// its catalogue row's matrix in the temporary file, and its own column file has the system's
// numbers as forecast.
//
//     frmRAutoStampa menu(owner);
//     menu.RunMe(base, sistemi, generati, catalogo, griglia);
class frmRAutoStampa final : public MenuStampaBanco
{
    Q_OBJECT
public:
    explicit frmRAutoStampa(QWidget *parent = nullptr);

    void RunMe(clsBancoBase &cliBanco, clsBancoSistemi &cliSistemi, clsBancoGenerati &cliGenerati,
               const clsBancoTipo2 &cliTipo, const QTableWidget &Griglia);

protected:
    void scriviSistema(const QString &percorso) override;
    PianoColonne pianoColonne() const override;
    void stampaSchedine(DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento) override;
    void apriCedole(frmAnteprima &anteprima) override;

private:
    const clsBancoTipo2 *m_tipo = nullptr;
};
