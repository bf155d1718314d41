#pragma once

#include <QDialog>

class MkzPunti;
class clsSistema;

// " Crosslink": how many LINK boards may pass, 0 to the number of boards in force.
class frmCrosslink : public QDialog
{
    Q_OBJECT
public:
    explicit frmCrosslink(QWidget *parent = nullptr);

    // True when closed with OK; the Crosslink changes only then.
    bool RunMe(clsSistema &sistema);

private:
    MkzPunti *m_selettore;
};
