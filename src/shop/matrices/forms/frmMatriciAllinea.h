#pragma once

#include <QDialog>

class QProgressBar;

// "ATTENDERE! Allineamento matrici in corso...": compacts the user index of the matrices
// folder as soon as it shows, with a progress bar and no way to stop it, reports a failure
// and closes itself.
class frmMatriciAllinea : public QDialog
{
    Q_OBJECT
public:
    explicit frmMatriciAllinea(QWidget *parent = nullptr);

    void RunMe();

public slots:
    // The user cannot close the window; it closes itself when done.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    void AllineaMatrici();

    QProgressBar *m_barra;
    bool m_avviata = false;
};
