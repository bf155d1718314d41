#pragma once

#include "shop/crossword/SceltaTipoCruciverba.h"

#include <QDialog>

#include <array>

class clsCruciverba;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Selezione tipo CRUCIVERBA": the grid's sizes, diagonals or fixed number, and how each
// direction is developed. OK writes the choice into the document; Annulla, Esc and the close
// box leave it with no layout.
class frmCruciverbaInserisci : public QDialog
{
    Q_OBJECT
public:
    explicit frmCruciverbaInserisci(QWidget *parent = nullptr);

    // Shows the dialog modally for the document; an empty matrix store is told and ends as
    // Annulla.
    void RunMe(clsCruciverba &cruciverba);

private:
    void riempiListe();
    void riempiLista(int direzione);
    void aggiornaEtichette();
    void cambiato();
    int numeri(int direzione) const;
    SceltaTipoCruciverba::Opzione opzione() const;

    SceltaTipoCruciverba m_scelta;
    bool m_eventi = false;
    QComboBox *cboOriz = nullptr;
    QComboBox *cboVert = nullptr;
    QRadioButton *optDiagonali = nullptr;
    QRadioButton *optFisse = nullptr;
    QRadioButton *optNormale = nullptr;
    // Index 1 rows (horizontal), 2 columns (vertical), 3 diagonals.
    std::array<QComboBox *, 4> cboSis{};
    std::array<QLabel *, 4> lblSistemi{};
    std::array<QLabel *, 4> lblColSis{};
    std::array<QLabel *, 4> lblNome{};
    QPushButton *cmdOK = nullptr;
};
