#pragma once

#include "checking/EstrattiDebug.h"

#include <QDialog>

#include <functional>

class AreaScorrevole;
class PannelloEstrazione;
class QPushButton;
class clsSistema;

// "Debug sistema": the user types a draw or picks one from the archive, and "Esegui DEBUG" shows
// in the preview what in the system would have rejected the column of the ten drawn numbers.
// The window stays open, so one draw after another can be tried.
class frmDebug : public QDialog
{
    Q_OBJECT
public:
    // The diagnosis report of a valid draw; precedenti is the number of stored draws before a
    // draw picked from the archive, -1 for a typed one.
    using ApriDiagnosi = std::function<void(QWidget *finestra, clsSistema &sistema,
                                            const EstrattiDebug &estratti, int precedenti)>;

    // Without apriDiagnosi the report opens in the print preview.
    explicit frmDebug(QWidget *parent = nullptr, ApriDiagnosi apriDiagnosi = {});

    // Returns when the window closes, after the typed draw is kept in the weekly data.
    void RunMe(clsSistema &sistema);

    PannelloEstrazione *pannello() const { return m_pannello; }
    // "Esegui DEBUG": the diagnosis of the chosen draw, or the message of an invalid one.
    void Esegui();

    void done(int risultato) override;

private:
    ApriDiagnosi m_apriDiagnosi;
    clsSistema *m_sistema = nullptr;
    PannelloEstrazione *m_pannello;
    // The panel, which scrolls where the window would not fit its screen; the buttons stay in sight.
    AreaScorrevole *m_area;
    QPushButton *m_esegui;
    QPushButton *m_chiudi;
};
