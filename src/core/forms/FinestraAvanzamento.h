#pragma once

#include "core/Avanzamento.h"

#include <QElapsedTimer>
#include <QProgressDialog>

// The program's progress window for long work, with its "Annulla" button (Esc too). It shows
// itself only when the work lasts, and lets the user's events through no more often than
// every 30 ms.
class FinestraAvanzamento : public Avanzamento
{
public:
    FinestraAvanzamento(QWidget *parent, const QString &testo, const QString &titolo, const QString &nome);

    void progresso(int64_t fatto, int64_t totale) override;
    void pompa() override;
    bool annullato() const override { return m_finestra.wasCanceled(); }

    QProgressDialog &finestra() { return m_finestra; }

private:
    QProgressDialog m_finestra;
    QElapsedTimer m_ultimaPompa;
};
