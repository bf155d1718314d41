#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class clsSistema;

// "Superlink (Somma punti)": bounds of a column's summed score against all AND filter
// columns, beside the lowest and highest sums the filter columns allow.
class frmSuperlink : public QDialog
{
    Q_OBJECT
public:
    explicit frmSuperlink(QWidget *parent = nullptr);

    // True when closed with OK; the bounds change only then.
    bool RunMe(clsSistema &sistema);

private:
    QLineEdit *m_minimo;
    QLineEdit *m_massimo;
    QLabel *m_suggerimentoMinimo;
    QLabel *m_suggerimentoMassimo;
};
