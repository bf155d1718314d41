#pragma once

#include "archive/EstrazioniAnalisi.h"
#include "archive/forms/BarraArchivio.h"
#include "core/Avanzamento.h"

#include <QDialog>

#include <functional>

class QProgressBar;

// The progress window of an archive analysis: once on the screen it runs the analysis, letting
// the user's events through only at its progress steps, and there no more often than the program's
// progress windows do, where "Annulla" (or Esc) stops it. At the end it hides and shows the
// results; a failure says so; a stop shows nothing.
class AnalisiInCorso : public QDialog, public Avanzamento
{
    Q_OBJECT
protected:
    explicit AnalisiInCorso(QWidget *parent);

    // Runs lavoro once the window is shown and, when it completes, mostra.
    void esegui(std::function<EsitoAnalisi()> lavoro, std::function<void()> mostra);

    void showEvent(QShowEvent *evento) override;
    // Esc, like "Annulla", only asks the analysis to stop.
    void reject() override { m_annullato = true; }

    void progresso(int64_t fatto, int64_t totale) override;
    void pompa() override;
    bool annullato() const override { return m_annullato; }

private:
    void Lavora();

    QProgressBar *Status;
    AvanzamentoBarraArchivio m_avanzamento;
    std::function<EsitoAnalisi()> m_lavoro;
    std::function<void()> m_mostra;
    bool m_avviata = false;
    bool m_annullato = false;
};
