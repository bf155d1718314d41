#pragma once

#include "archive/CopiaDatiSettimanali.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class NavigazioneCaselle;

// "Dati settimanali": the next draw, the last draw and the 20 picchetti of the program's
// weekly data, edited on a working copy. "Salva e chiudi" stores the copy and rewrites the
// weekly-data file; the copy can also be exported to and imported from a .Cvd file. "Annulla"
// asks before leaving the edits; Esc and the close box leave them at once, as in every dialog.
class frmDatiSettimanali : public QDialog
{
    Q_OBJECT
public:
    explicit frmDatiSettimanali(QWidget *parent = nullptr);

    // True after "Salva e chiudi" (gDati changed and saved); false when left otherwise.
    bool RunMe();

    const CopiaDatiSettimanali &copia() const { return m_copia; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void MostraTutto();
    void MostraPicchetto();
    void CancellaPicchetto();
    void Annulla();
    void Archivia();
    void ApriFile();

    CopiaDatiSettimanali m_copia;
    int m_picchetto = 1;

    QLineEdit *txtNumeroConcorso;
    QDateEdit *calConcorso;
    QComboBox *cboOra;
    std::array<QLineEdit *, 11> txtEstrazione{};
    QLineEdit *txtPicchettoDesc;
    QSpinBox *UpDownPicchetti;
    QGroupBox *fraPicchetto;
    std::array<QLineEdit *, 20> txtPicchetto{};
    NavigazioneCaselle *m_navigazione;
};
