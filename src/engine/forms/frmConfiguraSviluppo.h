#pragma once

#include <QDialog>

class clsSistema;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class UpDown;

// "Configurazione sviluppo": how the system is developed (not reduced, reduced to a
// guarantee, reduced to maximum representativeness) and the options of the reduction.
//
//     frmConfiguraSviluppo finestra(owner);
//     const int azione = finestra.RunMe(sistema);  // 0 close, 1 trial run, 2 development
//
// Every setting is written back whichever button closed the dialog.
class frmConfiguraSviluppo : public QDialog
{
    Q_OBJECT
public:
    enum Esito { Chiudi = 0, ElaborazioneInProva = 1, SviluppoSistema = 2 };

    explicit frmConfiguraSviluppo(QWidget *parent = nullptr);

    int RunMe(clsSistema &sistema);

private:
    QGroupBox *costruisciTipo();
    QGroupBox *costruisciOpzioni();
    QGroupBox *costruisciAvanzate();
    void applicaTipo();
    void correggi(QLineEdit *casella, QString (*correzione)(const QString &));

    int m_giocata = 10;
    QRadioButton *m_tipo[3];
    QComboBox *m_garanzia;
    QLabel *m_etichettaScarto;
    QLineEdit *m_scarto;
    UpDown *m_frecceScarto;
    QLineEdit *m_vincite;
    QComboBox *m_modalita;
    QSlider *m_velocita;
    QLabel *m_valoreVelocita;
    QCheckBox *m_ottimizzata;
    QCheckBox *m_primato;
    QCheckBox *m_superRidotto;
    QCheckBox *m_calcoloVincite;
    QLineEdit *m_tentativo;
    QLineEdit *m_percentuale;
    QGroupBox *m_opzioni;
    QGroupBox *m_avanzate;
};
