#pragma once

#include "archive/forms/BarraArchivio.h"
#include "core/Avanzamento.h"

#include <QDialog>

#include <chrono>

class QProgressBar;

// The statistics rebuild window: it deletes and rebuilds the nine statistics files from the draws
// of the season filter, showing its progress, and closes by itself. It has no cancel. It comes on
// the screen only for a wait long enough to be read, at its own size, wide enough for its whole
// title, over the window it was asked from or on the program's screen; work that ends sooner shows
// nothing. Its progress goes by the clock it is given.
class frmArchivioCrea : public QDialog, private Avanzamento
{
    Q_OBJECT
public:
    explicit frmArchivioCrea(QWidget *parent = nullptr, const Orologio &orologio = Orologio::diSistema());

    // Runs the rebuild; true when the statistics are built (gArchivioCreato).
    bool RunMe();

protected:
    // Esc and the close box do nothing while the files are rewritten.
    void reject() override {}

private:
    void Allinea();
    bool daLeggere(int64_t fatto, int64_t totale) const;
    void progresso(int64_t fatto, int64_t totale) override;
    bool annullato() const override { return false; }

    QProgressBar *Status;
    const Orologio &m_orologio;
    AvanzamentoBarraArchivio m_avanzamento;
    std::chrono::milliseconds m_inizio{0};
};
