#pragma once

#include "checking/strumenti/SceltaFisse.h"

#include <QDialog>

class GrigliaFisse;
class QPushButton;

// "Aggiungi Fisse": the user marks one to four numbers, then "Avanti >>" picks a source and a
// destination file and adds the numbers to every column. The window stays open with its marks
// until "Chiudi", so that several files can take the same numbers. Shown with exec().
class frmAggiungiFisse : public QDialog
{
    Q_OBJECT
public:
    explicit frmAggiungiFisse(QWidget *parent = nullptr);

    const SceltaFisse &scelta() const { return m_scelta; }

private:
    void avanti();

    SceltaFisse m_scelta;
    GrigliaFisse *Griglia;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
};
