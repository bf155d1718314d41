#pragma once

#include <QDialog>

class QComboBox;

// "Selezionare il livello di Accorpamento": the merge level and the largest merged column.
//
//     int massimo = 14;
//     const int livello = frmAccorpamentoLivello(owner).RunMe(massimo);   // -1: cancelled
class frmAccorpamentoLivello : public QDialog
{
    Q_OBJECT
public:
    explicit frmAccorpamentoLivello(QWidget *parent = nullptr);

    // The level 0..10 chosen with OK, -1 otherwise; massimo always takes the size chosen, 11..14.
    int RunMe(int &massimo);

private:
    QComboBox *cmbLivello;
    QComboBox *cmbNumeri;
};
