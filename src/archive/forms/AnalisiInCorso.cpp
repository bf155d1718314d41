/*
 * Runs an analysis inside a modal dialog, on the window's own thread. esegui stores the two
 * callbacks and blocks in exec, showEvent queues Lavora, and Lavora does the work and closes the
 * dialog. Cancelling only sets a flag that annullato reports, and the click can arrive only while
 * pompa lets events through.
 */
#include "archive/forms/AnalisiInCorso.h"

#include "archive/forms/BarraArchivio.h"
#include "core/Prompter.h"
#include "core/forms/LarghezzaTitolo.h"
#include "engine/forms/FinestraDialogo.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

AnalisiInCorso::AnalisiInCorso(QWidget *parent)
    : QDialog(parent, flagsDialogo(false)), Status(creaBarraArchivio(this)),
      m_avanzamento(Status, Orologio::diSistema())
{
    setWindowTitle(QStringLiteral("A T T E N D E R E !  Analisi in corso..."));
    auto *annulla = pulsanteComando(this, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"));
    // The busy pointer is the window's; the button keeps the arrow.
    annulla->setCursor(Qt::ArrowCursor);
    connect(annulla, &QPushButton::clicked, this, &AnalisiInCorso::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    layout->addWidget(annulla, 0, Qt::AlignCenter);
    setMinimumWidth(std::max(380, larghezzaPerTitolo(*this)));
}

void AnalisiInCorso::esegui(std::function<EsitoAnalisi()> lavoro, std::function<void()> mostra)
{
    m_lavoro = std::move(lavoro);
    m_mostra = std::move(mostra);
    exec();
}

void AnalisiInCorso::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A window can be shown more than once; the flag is never reset, so an object starts its work
    // a single time.
    if (m_avviata)
        return;
    m_avviata = true;
    // Queued, not called, so that showEvent returns before the work occupies the thread.
    QTimer::singleShot(0, this, &AnalisiInCorso::Lavora);
}

void AnalisiInCorso::Lavora()
{
    setCursor(Qt::WaitCursor);
    m_annullato = false;
    const EsitoAnalisi esito = m_lavoro();
    unsetCursor();
    if (esito == EsitoAnalisi::Completata) {
        hide();
        m_mostra();
    } else if (esito == EsitoAnalisi::Fallita) {
        Prompter::get().messaggio(QStringLiteral("Attenzione! Impossibile effettuare l'analisi."),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    }
    // Closes through done because reject is overridden to set the flag only. Coming after
    // m_mostra, it lets esegui return once the results callback has finished.
    done(esito == EsitoAnalisi::Completata ? Accepted : Rejected);
}

void AnalisiInCorso::progresso(int64_t fatto, int64_t totale)
{
    m_avanzamento.mostra(fatto, totale);
}

void AnalisiInCorso::pompa()
{
    m_avanzamento.pompa(QEventLoop::AllEvents);
}
