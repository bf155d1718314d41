/*
 * Runs the download inside a modal loop and shows its log and progress. RunMe resets the state,
 * starts a timer and enters exec; EseguiDownload then drives ScaricamentoAggiornamenti, which
 * reports through the VistaScaricamento methods. Since pompa lets input in during the run,
 * cancelling only sets m_annullato, which the run can read through annullato(). m_inCorso tells
 * whether the busy cursor is still to be restored and whether closing the window means cancelling.
 */
#include "update/forms/frmUpdateDownload.h"

#include "core/Globali.h"
#include "update/ScaricamentoAggiornamenti.h"
#include "update/clsListaFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// These Qt platforms put nothing on a screen, so waiting there for a click on OK could last
// forever.
bool nessunoPuoVedere()
{
    const QString piattaforma = QGuiApplication::platformName();
    return piattaforma == QLatin1String("offscreen") || piattaforma == QLatin1String("minimal");
}

} // namespace

frmUpdateDownload::frmUpdateDownload(ServizioDownload &servizio, QString cartella, QWidget *parent)
    : FinestraAggiornamento(QStringLiteral("OK"), parent), m_servizio(servizio),
      m_cartella(std::move(cartella)), m_attendiOk(!nessunoPuoVedere())
{
    m_stato = new QLabel(QStringLiteral("Download in corso..."), this);
    posiziona(m_stato, 180, 1080, 6705, 255);
    m_log = new QListWidget(this);
    posiziona(m_log, 150, 1470, 7080, 2790);
    auto *completati = new QLabel(QStringLiteral("Download completati."), this);
    posiziona(completati, 150, 4410, 7095, 255);
    m_barra = new QProgressBar(this);
    m_barra->setRange(0, 100);
    m_barra->setTextVisible(true);
    m_barra->setAlignment(Qt::AlignCenter);
    m_barra->setStyleSheet(
        QStringLiteral("QProgressBar { background: white; color: black; text-align: center; }"
                       " QProgressBar::chunk { background: rgb(0, 192, 0); }"));
    posiziona(m_barra, 150, 4740, 7080, 285);
    connect(pulsanteAnnulla(), &QPushButton::clicked, this, &frmUpdateDownload::premiAnnulla);
    connect(pulsanteConferma(), &QPushButton::clicked, this, &QDialog::accept);
}

int frmUpdateDownload::RunMe(clsListaFile &lista)
{
    // The pointer is for EseguiDownload, which the timer calls without arguments; the list stays
    // alive because RunMe blocks in exec.
    m_lista = &lista;
    m_annullato = false;
    m_scaricati = 0;
    pulsanteConferma()->setEnabled(false);
    pulsanteAnnulla()->setEnabled(true);
    m_stato->setText(QStringLiteral("Download in corso..."));
    m_barra->setValue(0);
    // This temporary object only supplies the first caption; the one that downloads is created in
    // EseguiDownload.
    m_barra->setFormat(
        ScaricamentoAggiornamenti(lista, m_servizio, m_cartella, gUsername, gPassword).didascaliaIniziale());
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Set before the timer starts, so a close request in the first 100 ms already counts as a
    // cancel.
    m_inCorso = true;
    QTimer::singleShot(100, this, &frmUpdateDownload::EseguiDownload);
    exec();
    // Restores the cursor only if exec ended without EseguiDownload having done so; a second
    // restore could remove an override set by someone else.
    if (m_inCorso)
        QApplication::restoreOverrideCursor();
    m_inCorso = false;
    return m_scaricati;
}

void frmUpdateDownload::EseguiDownload()
{
    ScaricamentoAggiornamenti run(*m_lista, m_servizio, m_cartella, gUsername, gPassword);
    const bool finito = run.esegui(*this);
    // Read before the outcome is examined, so an interrupted run still returns the number of items
    // that arrived.
    m_scaricati = run.scaricati();
    m_inCorso = false;
    QApplication::restoreOverrideCursor();
    // An unfinished run closes the window at once, without waiting for OK.
    if (!finito) {
        done(Rejected);
        return;
    }
    m_stato->setText(run.testoFinale());
    pulsanteConferma()->setEnabled(true);
    pulsanteAnnulla()->setEnabled(false);
    pulsanteConferma()->setFocus();
    pompa();
    if (!m_attendiOk)
        done(Accepted);
}

void frmUpdateDownload::keyPressEvent(QKeyEvent *e)
{
    // Esc is consumed here and does not reach QDialog. Once the run is over Annulla is disabled,
    // so Esc does nothing and the window still waits for OK.
    if (e->key() == Qt::Key_Escape) {
        if (pulsanteAnnulla()->isEnabled())
            premiAnnulla();
        return;
    }
    FinestraAggiornamento::keyPressEvent(e);
}

void frmUpdateDownload::closeEvent(QCloseEvent *e)
{
    // The window stays open until the run has seen the flag; closing it now would end exec while
    // EseguiDownload is still working.
    if (m_inCorso) {
        premiAnnulla();
        e->ignore();
        return;
    }
    // QDialog answers a close by calling reject(), which ends the finished window as Accepted.
    FinestraAggiornamento::closeEvent(e);
}

void frmUpdateDownload::reject()
{
    // Esc arrives through keyPressEvent; here only the close box after the run.
    if (m_inCorso)
        premiAnnulla();
    else
        done(Accepted);
}

void frmUpdateDownload::aggiungiRiga(const QString &riga)
{
    m_log->addItem(riga);
    if (m_osservatore)
        m_osservatore(riga);
}

void frmUpdateDownload::selezionaUltima()
{
    // On an empty log the row is -1, which leaves no line current.
    m_log->setCurrentRow(m_log->count() - 1);
    m_log->scrollToItem(m_log->currentItem());
}

void frmUpdateDownload::valoreBarra(int percento)
{
    m_barra->setValue(percento);
}

void frmUpdateDownload::didascaliaBarra(const QString &testo)
{
    // QProgressBar expands %p, %v and %m in this text, so a caption containing them would show
    // numbers instead.
    m_barra->setFormat(testo);
}

void frmUpdateDownload::pompa()
{
    // User input is let in as well, so key, click and close handlers can run in the middle of
    // esegui.
    QCoreApplication::processEvents();
}
