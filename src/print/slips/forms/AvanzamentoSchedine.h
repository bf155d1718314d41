#pragma once

#include "core/Avanzamento.h"

#include <QElapsedTimer>
#include <QProgressDialog>

// The progress of a slip job with its "Annulla" button. It shows itself only when the job
// lasts, and lets the user's events through no more often than every 30 ms.
class AvanzamentoSchedine final : public Avanzamento
{
public:
    explicit AvanzamentoSchedine(QWidget *parent);

    void progresso(int64_t fatto, int64_t totale) override;
    void pompa() override;
    bool annullato() const override { return m_finestra.wasCanceled(); }

    QProgressDialog &finestra() { return m_finestra; }

private:
    QProgressDialog m_finestra;
    QElapsedTimer m_ultimaPompa;
};
