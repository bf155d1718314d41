/*
 * Runs a column tool inside a modal window, on the same thread as the window itself. apri()
 * settles the destination and the width, then exec() shows the window; showEvent posts esegui(),
 * which calls the derived class's lavora(). The tool reports back through progresso, mostraValore
 * and pompa; clicks handled during pompa set m_annulla, which the tool reads through annullato().
 * m_inCorso and m_concluso decide what the button, Esc and the close box do. Titles and files must
 * be set before apri(), which reads them.
 */
#include "checking/forms/FinestraStrumento.h"

#include "checking/strumenti/FileStrumento.h"
#include "core/Prompter.h"
#include "core/forms/LarghezzaTitolo.h"
#include "core/forms/LavoroInCorso.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/forms/FinestraDialogo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Events are let through no more often than this while a tool works.
constexpr int intervalloPompaMs = 30;

} // namespace

FinestraStrumento::FinestraStrumento(const Aspetto &aspetto, QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_aspetto(aspetto)
{
    auto *layout = new QVBoxLayout(this);
    m_righe = new QGridLayout;
    m_righe->setColumnStretch(0, 1);
    m_righe->setColumnMinimumWidth(1, 90);
    layout->addLayout(m_righe);
    if (aspetto.barra) {
        m_barra = new QProgressBar(this);
        m_barra->setObjectName(QStringLiteral("Barra"));
        m_barra->setRange(0, 100);
        m_barra->setValue(0);
        m_barra->setAlignment(Qt::AlignCenter);
        m_barra->setStyleSheet(QStringLiteral("QProgressBar { color: black; text-align: center; } "
                                              "QProgressBar::chunk { background: #00C000; }"));
        layout->addWidget(m_barra);
    }
    if (aspetto.stato) {
        m_stato = new QLabel(this);
        m_stato->setObjectName(QStringLiteral("lblStatus"));
        m_stato->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_stato);
    }
    m_stop = new QPushButton(QStringLiteral("Annulla"), this);
    m_stop->setObjectName(QStringLiteral("cmdStop"));
    m_stop->setDefault(true);
    m_stop->setAutoDefault(true);
    layout->addWidget(m_stop, 0, Qt::AlignHCenter);
    // Empty until apri() widens it; it has no height, so it only ever pushes the window's width.
    m_spazioTitoli = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addSpacerItem(m_spazioTitoli);
    connect(m_stop, &QPushButton::clicked, this, &FinestraStrumento::premiStop);
    // The window follows the layout's size hint and cannot be resized by hand, which is how the
    // spacer's width becomes the window's.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FinestraStrumento::aggiungiRiga(const QString &testo, bool raggruppa)
{
    // The three lists grow together, so one index serves them all. Each row takes two grid rows,
    // the labels and the line below: row 2 puts its labels in grid row 4 and its line in grid row
    // 5.
    const int riga = int(m_valori.size());
    auto *descrizione = new QLabel(testo, this);
    descrizione->setObjectName(QStringLiteral("lblDesc%1").arg(riga));
    auto *valore = new QLabel(QStringLiteral("0"), this);
    valore->setObjectName(QStringLiteral("lblNum%1").arg(riga));
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = valore->font();
    grassetto.setBold(true);
    valore->setFont(grassetto);
    auto *linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Linea%1").arg(riga));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    m_righe->addWidget(descrizione, 2 * riga, 0);
    m_righe->addWidget(valore, 2 * riga, 1);
    m_righe->addWidget(linea, 2 * riga + 1, 0, 1, 2);
    m_descrizioni.append(descrizione);
    m_valori.append(valore);
    m_raggruppa.append(raggruppa);
}

void FinestraStrumento::mostraStato(const QString &testo)
{
    if (m_stato)
        m_stato->setText(testo);
}

void FinestraStrumento::impostaTitoli(const QString &alLavoro, const QString &finale)
{
    setWindowTitle(alLavoro);
    m_titoloFinale = finale;
}

void FinestraStrumento::impostaFile(const QString &destinazione, const QStringList &origini, bool conDomanda)
{
    m_proteggi = conDomanda;
    m_destinazione = destinazione;
    m_origini = origini;
}

void FinestraStrumento::progresso(int64_t fatto, int64_t totale)
{
    if (m_barra)
        m_barra->setValue(percentuale(fatto, totale));
}

void FinestraStrumento::pompa()
{
    // A tool may call this at every step: calls 10 and 20 ms after the last pump return at once,
    // one at 30 ms goes through. The clock restarts after the events are handled, so their own
    // time does not count towards the interval.
    if (m_ultimaPompa.isValid() && m_ultimaPompa.elapsed() < intervalloPompaMs)
        return;
    QCoreApplication::processEvents();
    m_ultimaPompa.restart();
}

void FinestraStrumento::mostraValore(int riga, int64_t valore)
{
    // A row that was never added is ignored, so a tool may report more values than its window
    // shows.
    if (riga < 0 || riga >= m_valori.size())
        return;
    m_valori[riga]->setText(m_raggruppa[riga] ? QLocale().toString(qlonglong(valore))
                                              : QString::number(valore));
}

void FinestraStrumento::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_avviato)
        return;
    // Set before the work is posted and never cleared: a later show event does not start the tool
    // again, and one window object serves one run.
    m_avviato = true;
    // The zero timer lets the show event finish first; the work then starts from the event loop of
    // exec().
    QTimer::singleShot(0, this, &FinestraStrumento::esegui);
}

bool FinestraStrumento::destinazioneAccettata()
{
    if (!m_proteggi)
        return true;
    // A destination that cannot be used is refused before the overwrite question, so the user is
    // not asked about a file that would be rejected anyway.
    if (const QString errore = destinazioneNonValida(m_destinazione, m_origini); !errore.isEmpty()) {
        mostraErrore(errore);
        return false;
    }
    return mkzConfermaSovrascrittura(m_destinazione) == 1;
}

void FinestraStrumento::apri()
{
    // A refusal returns without exec(), so m_concluso stays false and concluso() tells the caller
    // that nothing ran.
    if (!destinazioneAccettata())
        return;
    // The window takes the width its titles need as it opens, and keeps it when the title changes.
    const QMargins margini = layout()->contentsMargins();
    const int titoli = std::max(larghezzaPerTitolo(*this),
                                m_titoloFinale.isEmpty() ? 0 : larghezzaPerTitolo(*this, m_titoloFinale));
    // The layout adds its margins around the spacer, so they come off the width: a title needing
    // 300 pixels with margins of 11 on each side gives a spacer of 278. The layout must be
    // invalidated afterwards, or it keeps the old size.
    m_spazioTitoli->changeSize(titoli - margini.left() - margini.right(), 0, QSizePolicy::Fixed,
                               QSizePolicy::Fixed);
    layout()->invalidate();
    exec();
}

void FinestraStrumento::esegui()
{
    m_inCorso = true;
    m_ultimaPompa.start();
    EsitoStrumento esito;
    {
        // A close that came as the work ended finds the window open on its final counts: a request to
        // end the program closes it again.
        const LavoroInCorso lavoro;
        esito = lavora();
    }
    // Cleared before any message or closing step below, so that a click from here on no longer
    // counts as a cancel.
    m_inCorso = false;
    switch (esito.stato) {
    case EsitoStrumento::Stato::Completato:
        m_concluso = true;
        m_stop->setText(QStringLiteral("Chiudi"));
        if (!m_titoloFinale.isEmpty())
            setWindowTitle(m_titoloFinale);
        mostraConclusione();
        // Lets the final title, button text and counts be painted before the beep and whatever
        // follows it.
        QCoreApplication::processEvents();
        QApplication::beep();
        esito.salvataggio.mostra();
        return;
    case EsitoStrumento::Stato::Errore: mostraErrore(esito.errore); break;
    case EsitoStrumento::Stato::Annullato: break;
    }
    // done() and not reject(): the override below goes through premiStop(), which closes nothing
    // when the work has neither completed nor is still running.
    done(Rejected);
}

void FinestraStrumento::mostraErrore(const QString &testo)
{
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, m_aspetto.titoloErrore);
}

void FinestraStrumento::premiStop()
{
    // While the work runs the press only raises the flag; the window closes when lavora() returns.
    // Before the start and after a failure neither flag is set, and the press does nothing.
    if (m_inCorso)
        m_annulla = true;
    else if (m_concluso)
        done(Accepted);
}

void FinestraStrumento::reject()
{
    // QDialog turns Esc into reject(). The base version is not called, so without escAnnulla the
    // key has no effect.
    if (m_aspetto.escAnnulla)
        premiStop();
}

void FinestraStrumento::closeEvent(QCloseEvent *evento)
{
    // The close box while the tool works cancels it; the window closes once the work stops.
    if (m_inCorso) {
        m_annulla = true;
        evento->ignore();
        return;
    }
    // The event is refused here too, because done() is what closes the window and gives exec() its
    // result.
    evento->ignore();
    if (m_concluso)
        done(Accepted);
}
