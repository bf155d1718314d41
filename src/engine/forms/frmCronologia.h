#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Cronologia sviluppo": the development history of the system, read-only.
//
//     frmCronologia finestra(owner);
//     finestra.RunMe(sistema.Cronologia());
class frmCronologia : public QDialog
{
    Q_OBJECT
public:
    explicit frmCronologia(QWidget *parent = nullptr);

    // Shows the history text modally; OK, Enter and Esc close it.
    void RunMe(const QString &cronologia);

private:
    QPlainTextEdit *m_testo;
};
