/*
 * Adapts the common print menu to one type of catalogue without a subclass having to write each
 * virtual function. A tool hands its functions to the constructor in a Strumento, RunMe() keeps
 * the catalogue for the time the menu is open, and the overrides forward to those functions with
 * the documents held by the base class. The overrides dereference the catalogue pointer, so they
 * may run only inside RunMe().
 */
#pragma once

#include "print/preview/forms/frmAnteprima.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/forms/MenuStampaBanco.h"
#include "shop/matrices/EsportazioneColonne.h"

// The print and save menu of a tool with its own catalogue kind: its system file, the layout of
// its columns, its slip job and its coupons.
template <class Catalogo>
class MenuStampaBancoDi : public MenuStampaBanco
{
public:
    // The table of what differs between tools, made of plain function pointers that take the
    // catalogue by its own type.
    struct Strumento
    {
        // A reference, so copying the struct does not copy the text: the string must outlive the
        // menu.
        const QString &filtro;
        const char *estensione;
        bool (*salva)(const QString &, bool, const clsBancoBase &, const clsBancoSistemi &, const Catalogo &);
        PianoColonne (*colonne)(const clsBancoBase &, const clsBancoGenerati &, const Catalogo &);
        void (*schedine)(const clsBancoBase &, const clsBancoSistemi &, const clsBancoGenerati &,
                         const Catalogo &, DialogoStampaSchedine &, UscitaSchedine &, Avanzamento &);
        // A member function of the preview window, so it needs an object to be called on;
        // apriCedole() supplies it.
        void (frmAnteprima::*cedole)(clsBancoBase &, clsBancoSistemi &, clsBancoGenerati &, const Catalogo &);
    };

    // Shows the menu modally on the generation; returns when it closes.
    void RunMe(clsBancoBase &cliBanco, clsBancoSistemi &cliSistemi, clsBancoGenerati &cliGenerati,
               const Catalogo &cliTipo, const QTableWidget &Griglia)
    {
        // Set before esegui(), because the buttons reach the overrides while that call is still
        // running.
        m_tipo = &cliTipo;
        esegui(cliBanco, cliSistemi, cliGenerati, Griglia);
        m_tipo = nullptr;
    }

protected:
    // The base class is initialised before m_strumento, which is why its arguments are read from
    // the parameter.
    MenuStampaBancoDi(const Strumento &strumento, QWidget *parent)
        : MenuStampaBanco(strumento.filtro, QString::fromLatin1(strumento.estensione), parent),
          m_strumento(strumento)
    {}

    bool scriviSistema(const QString &percorso) override
    {
        return m_strumento.salva(percorso, false, banco(), sistemi(), *m_tipo);
    }
    PianoColonne pianoColonne() const override { return m_strumento.colonne(banco(), generati(), *m_tipo); }
    void stampaSchedine(DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                        Avanzamento &avanzamento) override
    {
        m_strumento.schedine(banco(), sistemi(), generati(), *m_tipo, dialogo, uscita, avanzamento);
    }
    void apriCedole(frmAnteprima &anteprima) override
    {
        (anteprima.*m_strumento.cedole)(banco(), sistemi(), generati(), *m_tipo);
    }

private:
    Strumento m_strumento;
    const Catalogo *m_tipo = nullptr;
};
