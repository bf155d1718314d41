#pragma once

#include "core/Avanzamento.h"
#include "core/CadenzaAggiornamento.h"

#include <QProgressDialog>
#include <QString>

#include <chrono>
#include <memory>

// The program's progress window for long work, with its "Annulla" button (Esc too). It exists only while the
// work runs: the work's first progress makes it and fine() takes it away, so the questions the work asks
// before it starts (a dialog, a file name) are answered with no progress window on the screen. Once made, it
// shows itself only when the work lasts. The user's events get through no more often than every 30 ms, and
// only once it shows: until then the window the work runs for repaints, but takes nothing the user does.
class FinestraAvanzamento : public Avanzamento
{
public:
    FinestraAvanzamento(QWidget *parent, const QString &testo, const QString &titolo, const QString &nome);

    void progresso(int64_t fatto, int64_t totale) override;
    void pompa() override;
    bool annullato() const override { return m_finestra && m_finestra->wasCanceled(); }
    bool inputAmmesso() const override { return m_finestra && m_finestra->isVisible(); }
    void fine() override { m_finestra.reset(); }

    // How long the work lasts before its window shows, for every window made from then on: half
    // a second, so that short work shows none.
    static std::chrono::milliseconds attesaPrimaDiMostrarsi();
    static void setAttesaPrimaDiMostrarsi(std::chrono::milliseconds attesa);

private:
    QProgressDialog &finestra();

    QWidget *m_genitore;
    QString m_testo;
    QString m_titolo;
    QString m_nome;
    std::unique_ptr<QProgressDialog> m_finestra;
    CadenzaAggiornamento m_pompa;
};
