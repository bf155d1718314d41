#pragma once

#include <QDialog>

class clsSistema;
class QCheckBox;
class QComboBox;
class QLineEdit;
class UpDown;

// "Generatore colonne": the random column generator of the system (how many columns, the
// gap between them, the picchetto that weights the draw, a new sequence at each run).
//
//     frmGeneratore finestra(owner);
//     finestra.RunMe(sistema);   // writes only on OK; refresh the state afterwards
class frmGeneratore : public QDialog
{
    Q_OBJECT
public:
    explicit frmGeneratore(QWidget *parent = nullptr);

    void RunMe(clsSistema &sistema);

private:
    QLineEdit *m_colonne;
    QLineEdit *m_scarto;
    UpDown *m_frecceScarto;
    QComboBox *m_picchetto;
    QCheckBox *m_randomize;
};
