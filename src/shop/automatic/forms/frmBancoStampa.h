#pragma once

#include "shop/automatic/forms/MenuStampaBanco.h"

class clsBancoTipo1;

// "Menu Stampa" of a generation of bank systems: each system owns one record per play of 10
// or more numbers in the temporary file, and its own column file has the union of its plays
// as forecast.
//
//     frmBancoStampa menu(owner);
//     menu.RunMe(base, sistemi, generati, catalogo, griglia);
class frmBancoStampa final : public MenuStampaBanco
{
    Q_OBJECT
public:
    explicit frmBancoStampa(QWidget *parent = nullptr);

    void RunMe(clsBancoBase &cliBanco, clsBancoSistemi &cliSistemi, clsBancoGenerati &cliGenerati,
               const clsBancoTipo1 &cliTipo, const QTableWidget &Griglia);

protected:
    void scriviSistema(const QString &percorso) override;
    PianoColonne pianoColonne() const override;
    void stampaSchedine(DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento) override;
    void apriCedole(frmAnteprima &anteprima) override;

private:
    const clsBancoTipo1 *m_tipo = nullptr;
};
