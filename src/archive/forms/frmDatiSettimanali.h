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
// asks before leaving the edits, and so does Esc once something was changed: an untouched window
// closes on Esc at once, as every dialog does; the close box always leaves without the question.
class frmDatiSettimanali : public QDialog
{
    Q_OBJECT
public:
    explicit frmDatiSettimanali(QWidget *parent = nullptr);

    // True after "Salva e chiudi" (gDati changed and saved); false when left otherwise.
    bool RunMe();

    const CopiaDatiSettimanali &copia() const { return m_copia; }

protected:
    // "Salva e chiudi" on a draw that repeats a number says so and stores nothing, as the draw
    // editor does (and so does the export): the user is left on the repeated number's box.
    void accept() override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void MostraTutto();
    void MostraPicchetto();
    void CancellaPicchetto();
    void Annulla();
    void Archivia();
    void ApriFile();

    CopiaDatiSettimanali m_copia;
    CopiaDatiSettimanali m_aperta; // the copy as the window showed it at opening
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
