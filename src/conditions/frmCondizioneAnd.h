#pragma once

#include <QDialog>

class AreaScorrevole;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class StrisciaPronostico;
class clsSistema;

// The frame every AND condition editor shares: the forecast strip at the top left, the
// kind's panels to its right, the picture button that clears the panels under them, and OK
// and Annulla at the bottom right. OK is not the default button (Enter stays with the control
// that has the focus); Esc and the close box are Annulla. Nothing reaches the system before OK.
class frmCondizioneAnd : public QDialog
{
    Q_OBJECT
protected:
    // sinistra takes the strip's place (Somma Percentuali shows its weights there).
    frmCondizioneAnd(const QString &titolo, QWidget *parent, QWidget *sinistra = nullptr);

    // Colours the strip, when the editor has one.
    void mostraPronostico(const clsSistema &sistema);
    // The column the panels go in, right of the strip.
    QWidget *areaPannelli() const { return m_pannelli; }
    QPushButton *pulsanteCancella() const { return m_cancella; }
    // Moves OK, Annulla and the clearing button from under the panels to a cell that the panels'
    // grid leaves free: the window is then no taller than its panels. Where the window is too
    // large for its screen all the same, they go back under the panels when it shows.
    void pulsantiNeiPannelli(QGridLayout *griglia, int riga, int colonna);
    // Shows the window modally: true when OK closed it.
    bool esegui();

    // Clears the panels; the system is untouched until OK.
    virtual void Cancella() = 0;

private:
    void pulsantiSottoIPannelli();

    StrisciaPronostico *m_striscia = nullptr;
    QWidget *m_pannelli;
    AreaScorrevole *m_area = nullptr;
    QGridLayout *m_griglia = nullptr;
    QHBoxLayout *m_pulsanti = nullptr;
    QGridLayout *m_grigliaPulsanti = nullptr;
    QPushButton *m_cancella;
};
