#pragma once

#include "punti/MkzControlPuntiExport.h"

#include <QDialog>
#include <QList>
#include <QVariant>
#include <functional>

class MkzPunti;
class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Generale" page of the score selector's design settings: range, row captions, the
// recovery switch and the LED style of one or more selected controls. It shows the first
// control's settings and applies the same settings to every selected control.
class MKZPUNTI_EXPORT CPGenerale : public QDialog
{
    Q_OBJECT
public:
    // How the page writes a setting into a control, by property name. By default it is the
    // control's own property write; a form designer passes one that records the change.
    using Scrittura = std::function<void(MkzPunti *controllo, const char *nome, const QVariant &valore)>;

    explicit CPGenerale(QWidget *genitore = nullptr);

    void impostaScrittura(Scrittura scrittura);

    void SelectionChanged(const QList<MkzPunti *> &selezionati);
    // Applies the page to every selected control; false when the range was refused.
    bool ApplyChanges();
    bool Changed() const { return m_modificata; }

private:
    void costruisciPagina(QWidget *pagina);
    void segnaModificata();
    void mostraAnteprima(int stile);
    void scriviIntervallo(MkzPunti *controllo, int minimo, int massimo);
    void conferma();

    QList<MkzPunti *> m_selezionati;
    Scrittura m_scrittura;
    bool m_modificata = false;

    QLineEdit *m_txtPunteggioMin = nullptr;
    QLineEdit *m_txtPunteggioMax = nullptr;
    QCheckBox *m_chkDisattivaRecuperi = nullptr;
    QLineEdit *m_txtPresenze = nullptr;
    QLineEdit *m_txtRecuperi = nullptr;
    QLineEdit *m_txtLivello = nullptr;
    QRadioButton *m_optSpera = nullptr;
    QRadioButton *m_optRettangoli = nullptr;
    QRadioButton *m_optQuadrato = nullptr;
    QButtonGroup *m_stili = nullptr;
    QLabel *m_picStyleLed = nullptr;
    QDialogButtonBox *m_pulsanti = nullptr;
    QPushButton *m_applica = nullptr;
};
