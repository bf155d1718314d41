#pragma once

#include "archive/forms/ImpostazioneAnalisi.h"

class QComboBox;
class QLineEdit;

// "Numeri Spia": the numbers (some fixed) whose combinations are looked for in the archive,
// the size of the combinations, whether numbers or pairs are counted after them and over how
// many draws.
class frmArchivioSpia : public ImpostazioneAnalisi
{
    Q_OBJECT
public:
    explicit frmArchivioSpia(QWidget *parent = nullptr);

    // Opens with no number chosen.
    void RunMe();

protected:
    int giocata() const override;
    void Analizza() override;

private:
    void CaricaUltimaEstrazione();
    void limitaRisultati();

    QComboBox *cboGiocata;
    QComboBox *cboRisultati;
    QLineEdit *txtEstrazioni;
};
