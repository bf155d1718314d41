#pragma once

#include "core/Avanzamento.h"

#include <QDialog>

class QProgressBar;

// The statistics rebuild window: as soon as it is on the screen it deletes and rebuilds the
// nine statistics files from the draws of the season filter, showing its progress, and closes
// by itself. It has no cancel.
class frmArchivioCrea : public QDialog, private Avanzamento
{
    Q_OBJECT
public:
    explicit frmArchivioCrea(QWidget *parent = nullptr);

    // Runs the rebuild; true when the statistics are built (gArchivioCreato).
    bool RunMe();

protected:
    void showEvent(QShowEvent *evento) override;
    // Esc and the close box do nothing while the files are rewritten.
    void reject() override {}

private:
    void Allinea();
    void progresso(int64_t fatto, int64_t totale) override;
    bool annullato() const override { return false; }

    QProgressBar *Status;
    bool m_avviata = false;
};
