#pragma once

#include <QDialog>

class clsSistema;
class QComboBox;

// "Generatore pronostico": asks how many numbers a random forecast shall have and which
// picchetto weights the draw. It only asks; the caller draws.
//
//     int quanti = 0, picchetto = 0;
//     frmGeneratorePro finestra(owner);
//     if (finestra.RunMe(quanti, picchetto, sistema)) { ...draw... }
class frmGeneratorePro : public QDialog
{
    Q_OBJECT
public:
    explicit frmGeneratorePro(QWidget *parent = nullptr);

    // True on OK, with quanti (1..20) and picchetto (1..20) holding the choice; otherwise
    // both are left as they were. The picchetto descriptions come from the system's
    // weekly-data snapshot.
    bool RunMe(int &quanti, int &picchetto, const clsSistema &sistema);

private:
    QComboBox *m_numeri;
    QComboBox *m_picchetto;
};
