#pragma once

#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/forms/TelaioCatalogo.h"

#include <functional>

// "Sistemi da banco": systems of multiple plays of 10 to 14 numbers; per catalogue row the shop
// sets how many systems to generate and at what price; "Genera" draws them from the weighted
// forecast and hands them to the print and save menu.
//
//     frmBanco finestra(owner);
//     finestra.RunMe(1, percorso);   // bank type, empty path: a new system
class frmBanco : public TelaioCatalogo
{
    Q_OBJECT
public:
    using MenuStampa = std::function<void(clsBancoBase &, clsBancoSistemi &, clsBancoGenerati &,
                                          const clsBancoTipo1 &, QTableWidget &)>;

    explicit frmBanco(QWidget *parent = nullptr);

    // The print and save menu that "Genera" opens; until it is given "Genera" stays disabled.
    void setMenuStampa(MenuStampa menu);
    // Shows the window modally for the bank type (1 to 5; any other opens as type 1), first
    // reading the .Cvb file when a path is given.
    void RunMe(int32_t TipoBanco, const QString &NomeFile);

    const clsBancoTipo1 &catalogo() const { return m_catalogo; }

protected:
    int righeCatalogo() const override { return m_catalogo.Righe(); }
    void MostraCatalogo() override;
    void ImpostaRiga() override;
    EsitoGenerazione genera(const SceltaGenerazione &scelta, Avanzamento &avanzamento,
                            clsBancoGenerati &generati) override;
    void apriFile(const QString &percorso) override;
    QString filtro() const override;
    QString nuovoNome() const override;
    bool haMenuStampa() const override { return bool(m_menu); }
    void apriMenuStampa(clsBancoGenerati &generati) override;

private:
    clsBancoTipo1 m_catalogo;
    MenuStampa m_menu;
};
