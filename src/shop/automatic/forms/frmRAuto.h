#pragma once

#include "shop/automatic/clsBancoTipo2.h"
#include "shop/automatic/forms/TelaioCatalogo.h"

#include <functional>

// "Ridotti Automatici": for every kind of reduced system the matrix store offers, the shop sets
// how many systems to generate and at what price; "Genera" draws them from the weighted
// forecast, develops each through its matrix and hands them to the print and save menu.
//
//     frmRAuto finestra(owner);
//     finestra.RunMe(percorso);   // empty: a new system
class frmRAuto : public TelaioCatalogo
{
    Q_OBJECT
public:
    using MenuStampa = std::function<void(clsBancoBase &, clsBancoSistemi &, clsBancoGenerati &,
                                          const clsBancoTipo2 &, QTableWidget &)>;

    // Builds the catalogue from the matrix store, which tells the user when it has nothing.
    explicit frmRAuto(QWidget *parent = nullptr);

    // The print and save menu that "Genera" opens; until it is given "Genera" stays disabled.
    void setMenuStampa(MenuStampa menu);
    // Shows the window modally, first reading the .Cva file when a path is given. An empty
    // catalogue never shows the window.
    void RunMe(const QString &NomeFile);

    const clsBancoTipo2 &catalogo() const { return m_catalogo; }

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
    clsBancoTipo2 m_catalogo;
    MenuStampa m_menu;
};
