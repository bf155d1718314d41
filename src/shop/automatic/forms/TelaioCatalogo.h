#pragma once

#include "shop/automatic/GenerazioneSistemi.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/forms/TelaioStrumento.h"

#include <memory>

class clsBancoGenerati;
class QTableWidget;

// The frame of the automatic and bank tools: the catalogue grid `Matrici` on the second tab
// (row 0 the headings, row r catalogue row r) with its keys, the documents of the tool, the
// bottom buttons, and the course of "Genera": check, draw under the progress window, copy the
// window into the system, open the print menu, drop the generated systems.
class TelaioCatalogo : public TelaioStrumento
{
    Q_OBJECT
public:
    ~TelaioCatalogo() override;

    clsBancoBase &base() { return m_base; }
    clsBancoSistemi &sistemi() { return m_sistemi; }
    QTableWidget *Matrici = nullptr;

protected:
    struct Colonna
    {
        const char *intestazione;
        double larghezza; // twips, from the grid's width
        Qt::Alignment allineamento;
    };

    // The catalogue grid's width in twips.
    static constexpr double LarghezzaMatrici = 9600;

    TelaioCatalogo(const QString &titolo, QWidget *parent);

    // Opens on the catalogue tab, loads the file when a path is given, shows the window
    // modally. False, with nothing shown, when the catalogue has no rows.
    bool avvia(const QString &NomeFile);
    // The row dialog on the grid's current row. A row without a price first gets
    // costoSistema, no systems, one share at that price. On OK the row takes the quantity,
    // shares and share price; a row confirmed with no systems is cleared whole when
    // zeroAzzera, else keeps its price and shares.
    void modificaRiga(float costoSistema, bool zeroAzzera);

    // The columns of the grid, laid out once the window knows its catalogue.
    void impostaColonne(const std::array<Colonna, 5> &colonne);
    // The documents into the controls, then the grid and the catalogue.
    void MostraTutto();
    void MostraSistema();
    // The quantities of every row; then every column as wide as its rows on one line and the
    // longest word of its heading need, never narrower than laid out, and the grid wide enough to
    // show them all without sideways scrolling.
    void MostraQuantita();
    void AbilitaGenera();
    void AzzeraRiga();
    // Back to the heading row alone, then one row per catalogue row.
    void preparaRighe();
    // Writes a cell of a catalogue row with its column's alignment.
    void scriviCella(int riga, int colonna, const QString &testo);
    // The catalogue row of the grid's current row, 0 on the headings.
    int rigaCorrente() const;

    // What each tool supplies.
    virtual int righeCatalogo() const = 0;
    virtual void MostraCatalogo() = 0;
    virtual void ImpostaRiga() = 0;
    virtual EsitoGenerazione genera(const SceltaGenerazione &scelta, Avanzamento &avanzamento,
                                    clsBancoGenerati &generati) = 0;
    virtual void apriFile(const QString &percorso) = 0;
    virtual QString filtro() const = 0;
    virtual QString nuovoNome() const = 0;
    // The print and save menu of the generated systems.
    virtual void apriMenuStampa(clsBancoGenerati &generati) = 0;

    void tipoGiocataCambiato() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    clsBancoBase m_base;
    clsBancoSistemi m_sistemi;

private:
    void Nuovo();
    void Apri();
    void CambiaNome();
    void Genera();
    GiocataFinestra giocataFinestra() const;

    void adattaColonne();

    std::array<Qt::Alignment, 5> m_allineamenti{};
    std::array<int, 5> m_larghezze{};
};
