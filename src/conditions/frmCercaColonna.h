#pragma once

#include <QDialog>

#include <cstdint>

class SceltaIntervallo;

// "Cerca colonna": where the board editor goes. Knows nothing of the board.
class frmCercaColonna : public QDialog
{
    Q_OBJECT
public:
    explicit frmCercaColonna(QWidget *parent = nullptr);

    // -1 the last position, -2 the last valid one, 1 the first, n the position typed (at
    // least 1); 0 when cancelled.
    int32_t RunMe();

private:
    SceltaIntervallo *m_scelta;
};
