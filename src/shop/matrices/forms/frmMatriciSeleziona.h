#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;
class CasellaNumero;

// "Seleziona Matrici": ranges of columns, numbers and fixed numbers and the kinds to list;
// "OK" previews the list of every fitting matrix, shipped and user's, and stays open.
class frmMatriciSeleziona : public QDialog
{
    Q_OBJECT
public:
    explicit frmMatriciSeleziona(QWidget *parent = nullptr);

    void RunMe();

private:
    void Stampa();
    void aggiornaOK();

    // Columns, numbers and fixed numbers, each minimum then maximum.
    std::array<CasellaNumero *, 6> m_caselle{};
    std::array<QCheckBox *, 3> m_tipi{};
    QPushButton *m_ok;
};
