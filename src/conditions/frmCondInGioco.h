#pragma once

#include <QDialog>

class clsSistema;
class QListWidget;

// "Attiva / Disattiva condizioni": switches the AND condition kinds that hold settings, or
// the LINK boards that hold filter columns, off and on without losing their settings.
//
//     frmCondInGioco finestra(owner);
//     if (finestra.RunMe(0, sistema)) refresh();    // 0 the AND kinds, -1 the LINK boards
class frmCondInGioco : public QDialog
{
    Q_OBJECT
public:
    explicit frmCondInGioco(QWidget *parent = nullptr);

    // True when closed with OK; the switches change only then.
    bool RunMe(int modo, clsSistema &sistema);

private:
    QListWidget *m_elenco;
};
