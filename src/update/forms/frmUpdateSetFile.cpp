/*
 * A modal dialog in which the user ticks the update items to take. RunMe builds a
 * SceltaAggiornamenti on the caller's list, and that object holds the choice: the widgets are
 * filled from it, and a tick changed by the user goes back into it before the total and the
 * confirm button are refreshed. Only an accepted dialog with something selected reaches conferma.
 */
#include "update/forms/frmUpdateSetFile.h"

#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "update/SceltaAggiornamenti.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

frmUpdateSetFile::frmUpdateSetFile(QWidget *parent)
    : FinestraAggiornamento(QStringLiteral("Avanti >>"), parent)
{
    m_intestazione = new QLabel(this);
    m_intestazione->setTextFormat(Qt::PlainText);
    m_intestazione->setWordWrap(true);
    posiziona(m_intestazione, 180, 1080, 7095, 1470 - 1080);
    m_lista = new QListWidget(this);
    posiziona(m_lista, 150, 1470, 7080, 3435);
    m_totale = new QLabel(this);
    m_totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = m_totale->font();
    grassetto.setBold(true);
    m_totale->setFont(grassetto);
    posiziona(m_totale, 195, 4950, 7035, 225);
    pulsanteConferma()->setEnabled(false);
    connect(pulsanteAnnulla(), &QPushButton::clicked, this, &QDialog::reject);
    connect(pulsanteConferma(), &QPushButton::clicked, this, &QDialog::accept);
    connect(m_lista, &QListWidget::itemChanged, this, &frmUpdateSetFile::spuntaCambiata);
}

frmUpdateSetFile::~frmUpdateSetFile() = default;

bool frmUpdateSetFile::RunMe(clsListaFile &cliLista)
{
    m_scelta = std::make_unique<SceltaAggiornamenti>(cliLista, QUrl(gSitoWeb).host());
    RiempiLista();
    AggiornaTotale();
    // Acceptance alone is not enough: with nothing selected the result is false, as on cancel, and
    // conferma is skipped.
    if (exec() != Accepted || m_scelta->contaSelezionati() == 0)
        return false;
    m_scelta->conferma();
    return true;
}

void frmUpdateSetFile::RiempiLista()
{
    // Setting flags and check states makes the list emit itemChanged, so this stays false until
    // the lines are complete and spuntaCambiata ignores those signals; RunMe refreshes the total
    // afterwards.
    m_riempita = false;
    m_lista->clear();
    for (int k = 0; k < m_scelta->righe(); ++k) {
        auto *riga = new QListWidgetItem(m_scelta->testoRiga(k), m_lista);
        riga->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        riga->setCheckState(m_scelta->spuntata(k) ? Qt::Checked : Qt::Unchecked);
    }
    m_intestazione->setText(m_scelta->intestazione());
    if (m_scelta->conProgramma() &&
        Prompter::get().messaggio(SceltaAggiornamenti::domandaPaginaDownload(), Prompter::SiNo,
                                  Prompter::Informazione, QStringLiteral("ATTENZIONE!")) == Prompter::Si)
        mkzApriBrowser(gPaginaDownload);
    m_riempita = true;
}

void frmUpdateSetFile::AggiornaTotale()
{
    m_totale->setText(m_scelta->totale());
    pulsanteConferma()->setEnabled(m_scelta->avantiAbilitato());
}

void frmUpdateSetFile::spuntaCambiata(QListWidgetItem *riga)
{
    if (!m_riempita)
        return;
    // The row serves as the index in m_scelta, which holds because RiempiLista adds the lines in
    // that order; sorting the widget would break it.
    m_scelta->spunta(m_lista->row(riga), riga->checkState() == Qt::Checked);
    AggiornaTotale();
}
