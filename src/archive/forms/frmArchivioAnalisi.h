#pragma once

#include "archive/forms/ImpostazioneAnalisi.h"

#include <array>

class QComboBox;
class QGroupBox;
class QRadioButton;

// "Analisi": the numbers (some fixed) whose combinations are scored against the archive, the
// size of the combinations, how many of their numbers a draw must hold, one row for the whole
// play or one per combination, and which 1000 rows to keep when there are more.
class frmArchivioAnalisi : public ImpostazioneAnalisi
{
    Q_OBJECT
public:
    explicit frmArchivioAnalisi(QWidget *parent = nullptr);

    // Opens with no number chosen.
    void RunMe();
    // Opens on a forecast of another window (states 1..20: 1 in play, 2 fixed; the caller's
    // array is not changed) with "Tipo sviluppo" entry giocataIndice (combinations of
    // giocataIndice + 1 numbers).
    void RunMePronostico(const std::array<int16_t, 21> &stati, int giocataIndice);

protected:
    int giocata() const override;
    void aggiornaOpzioni() override;
    void Analizza() override;

private:
    void Inizializza(int sviluppo);

    QComboBox *cboSviluppo;
    QComboBox *cboGiocata;
    std::array<QRadioButton *, 2> optTipo{};
    QGroupBox *fraOrdinamento;
    std::array<QRadioButton *, 4> optOrdinamento{};
};
