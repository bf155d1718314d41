#pragma once

#include "core/Casuale.h"
#include "shop/automatic/forms/TelaioCatalogo.h"
#include "shop/matrices/CampiFileNegozio.h"

#include <functional>

// The frame of a tool with its own catalogue kind: the catalogue, the tool's generation, file
// reader, file filter and naming, and the print and save menu the program lends it.
template <class Catalogo>
class TelaioCatalogoDi : public TelaioCatalogo
{
public:
    using MenuStampa = std::function<void(clsBancoBase &, clsBancoSistemi &, clsBancoGenerati &,
                                          const Catalogo &, QTableWidget &)>;

    struct Strumento
    {
        EsitoGenerazione (*genera)(const clsBancoSistemi &, const Catalogo &, const SceltaGenerazione &,
                                   Casuale &, Avanzamento &, clsBancoGenerati &);
        EsitoFileNegozio (*apri)(const QString &, clsBancoBase &, clsBancoSistemi &, const Catalogo &);
        const QString &filtro;
        QString (*nuovoNome)();
    };

    // The print and save menu that "Genera" opens; each tool sets its own at construction.
    void setMenuStampa(MenuStampa menu) { m_menu = std::move(menu); }
    const Catalogo &catalogo() const { return m_catalogo; }

protected:
    TelaioCatalogoDi(const QString &titolo, const Strumento &strumento, QWidget *parent)
        : TelaioCatalogo(titolo, parent), m_strumento(strumento)
    {}

    int righeCatalogo() const override { return m_catalogo.Righe(); }
    EsitoGenerazione genera(const SceltaGenerazione &scelta, Avanzamento &avanzamento,
                            clsBancoGenerati &generati) override
    {
        return m_strumento.genera(m_sistemi, m_catalogo, scelta, Casuale::globale(), avanzamento, generati);
    }
    void apriFile(const QString &percorso) override
    {
        m_strumento.apri(percorso, m_base, m_sistemi, m_catalogo);
    }
    QString filtro() const override { return m_strumento.filtro; }
    QString nuovoNome() const override { return m_strumento.nuovoNome(); }
    void apriMenuStampa(clsBancoGenerati &generati) override
    {
        m_menu(m_base, m_sistemi, generati, m_catalogo, *Matrici);
    }

    Catalogo m_catalogo;

private:
    Strumento m_strumento;
    MenuStampa m_menu;
};
