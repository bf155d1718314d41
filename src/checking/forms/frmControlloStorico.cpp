/*
 * Checks a column file against past draws and shows prizes and scores as they build up. RunMe
 * resets the figures and opens the window, whose first showing queues EseguiControllo. The check
 * runs on the window's own thread and calls back into it: progresso() refreshes the figures and
 * pompa() lets events through, so Stop can be pressed meanwhile. Stop, Esc and the close box share
 * premiAnnulla(), which asks a running check to stop and closes the window otherwise.
 */
#include "checking/forms/frmControlloStorico.h"

#include "checking/ControlloStorico.h"
#include "checking/SpoglioColonne.h"
#include "checking/TestiSpoglio.h"
#include "checking/forms/BarraSpoglio.h"
#include "checking/forms/CornicePunteggi.h"
#include "core/Prompter.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/LavoroInCorso.h"
#include "core/mkzFunzioniFile.h"
#include "engine/forms/FinestraDialogo.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmControlloStorico::frmControlloStorico(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)),
      m_punteggi(new CornicePunteggi(QStringLiteral("Punteggi totali:"), QStringLiteral("lblDescPunti"),
                                     QStringLiteral("lblPunti"), this)),
      m_colonnari(new CornicePunteggi(QStringLiteral("Punteggi colonnari:"), QStringLiteral("lblDescPuntiC"),
                                      QStringLiteral("lblPuntiC"), this)),
      m_barra(creaBarraSpoglio(this)), m_annulla(new QPushButton(QStringLiteral("Stop"), this)),
      m_area(new AreaScorrevole(new QWidget, this))
{
    setWindowTitle(QStringLiteral("Controllo storico"));
    m_punteggi->aggiungiRighePiu(QStringLiteral("lblDescPuntiP"), QStringLiteral("lblPuntiP"));
    m_colonnari->aggiungiRighePiu(QStringLiteral("lblDescPuntiCP"), QStringLiteral("lblPuntiCP"));

    auto *resoconto = new QGroupBox(QStringLiteral("Resoconto analisi:"), this);
    auto *griglia = new QGridLayout(resoconto);
    griglia->setVerticalSpacing(0);
    m_gruppi =
        rigaResoconto(griglia, QStringLiteral(" Colonne del sistema:"), QStringLiteral("lblGruppiSistema"));
    m_colonne = rigaResoconto(griglia, QStringLiteral(" Colonne singole del sistema:"),
                              QStringLiteral("lblColonneSistema"));
    m_concorsiTotali =
        rigaResoconto(griglia, QStringLiteral(" Concorsi totali:"), QStringLiteral("lblConcorsiTotali"));
    m_analizzati = rigaResoconto(griglia, QStringLiteral(" Concorsi analizzati:"),
                                 QStringLiteral("lblConcorsiAnalizzati"));
    m_vincenti =
        rigaResoconto(griglia, QStringLiteral(" Concorsi vincenti:"), QStringLiteral("lblConcorsiVincenti"));
    // Counts down from the top score: i = 0 is the row for 10, named lblVin1, and i = 3 the row
    // for 7, named lblVin4. mostra() relies on the same order.
    for (int i = 0; i < 4; ++i)
        m_vin[std::size_t(i)] = rigaResoconto(griglia, QStringLiteral(" Totale %1 :").arg(10 - i),
                                              QStringLiteral("lblVin%1").arg(i + 1));
    for (int i = 0; i < 4; ++i)
        m_vinPiu[std::size_t(i)] = rigaResoconto(griglia, QStringLiteral(" Totale %1 + :").arg(10 - i),
                                                 QStringLiteral("lblVin%1p").arg(i + 1));
    m_vinciteTotali = rigaResoconto(griglia, QStringLiteral(" Vincite Totali:"), QStringLiteral("lblVinTot"));
    // rowCount() is the first free row, so the bar goes under the last line of the summary, across
    // both columns.
    griglia->addWidget(m_barra, griglia->rowCount(), 0, 1, 2);
    // Read again after the bar was added, this is an empty row below it. It takes the spare
    // height, so the lines above stay close together.
    griglia->setRowStretch(griglia->rowCount(), 1);

    m_annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    m_annulla->setAutoDefault(false);
    connect(m_annulla, &QPushButton::clicked, this, &frmControlloStorico::premiAnnulla);

    auto *cornici = new QHBoxLayout(m_area->widget());
    cornici->setContentsMargins({});
    cornici->addWidget(resoconto, 1);
    cornici->addWidget(m_punteggi);
    cornici->addWidget(m_colonnari);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addWidget(m_annulla, 0, Qt::AlignRight);
    // The fitting has to come first, because the next line freezes the window at the size hint it
    // leaves.
    adattaAlloSchermo(*this, {m_area});
    setFixedSize(sizeHint());
}

// Adds a caption and a value label in the next free row and returns the value label for later
// updates. The grid must already be set on its widget, which becomes the parent of both labels.
QLabel *frmControlloStorico::rigaResoconto(QGridLayout *griglia, const QString &testo, const QString &nome)
{
    QWidget *cornice = griglia->parentWidget();
    const int riga = griglia->rowCount();
    griglia->addWidget(new QLabel(testo, cornice), riga, 0);
    auto *valore = new QLabel(cornice);
    valore->setObjectName(nome);
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a large amount is reserved now, since the window's size is fixed in the
    // constructor, before any figure is known.
    valore->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00 €")));
    griglia->addWidget(valore, riga, 1);
    return valore;
}

void frmControlloStorico::RunMe(const QString &nomeFile, const QString &nomeSistema)
{
    m_nomeFile = nomeFile;
    setWindowTitle(nomeSistema.isEmpty() ? QStringLiteral("Controllo storico delle colonne [") +
                                               mkzFileNomeVisibile(nomeFile) + QLatin1Char(']')
                                         : QStringLiteral("Controllo storico delle colonne del sistema [") +
                                               nomeSistema + QLatin1Char(']'));
    AzzeraRisultati();
    exec();
}

// Puts captions, counters, bar and button back to their starting state. The summary labels are not
// touched.
void frmControlloStorico::AzzeraRisultati()
{
    for (int p = 0; p <= 10; ++p)
        for (CornicePunteggi *c : {m_punteggi, m_colonnari}) {
            c->descrizione(p)->setText(didascaliaPuntiIniziale(p));
            c->valore(p)->setText(QStringLiteral("0"));
            // Some scores have no "+" row, and for them valorePiu() is null.
            if (c->valorePiu(p))
                c->valorePiu(p)->setText(QStringLiteral("0"));
        }
    mostraAvanzamento(m_barra, 0, QString());
    m_annulla->setText(QStringLiteral("Stop"));
}

void frmControlloStorico::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A window can receive more than one show event; the flag lets the first one alone start the
    // check.
    if (m_avviato)
        return;
    m_avviato = true;
    // A zero timer fires once control is back in the event loop, so the window is up before the
    // long work begins.
    QTimer::singleShot(0, this, &frmControlloStorico::EseguiControllo);
}

void frmControlloStorico::EseguiControllo()
{
    // Closed before the check could start.
    if (!isVisible())
        return;
    m_stop = false;
    m_finito = false;
    m_inCorso = true;
    ControlloStorico controllo(m_nomeFile);
    // Points at a local object, so that progresso() can read partial results. It is cleared as
    // soon as esegui() returns and must not be kept beyond this method.
    m_controllo = &controllo;
    m_cadenzaMostra.azzera();
    bool riuscito = false;
    {
        // As a column tool's: a request's close as the check ends is made again on the window left open.
        const LavoroInCorso lavoro;
        riuscito = controllo.esegui(*this);
    }
    m_controllo = nullptr;
    // From here premiAnnulla() closes the window instead of asking for a stop.
    m_inCorso = false;
    if (riuscito) {
        // Draws the final figures in full, because the timed updates in progresso() may have
        // skipped the last ones.
        mostra(controllo.risultato());
        m_finito = true;
        m_annulla->setText(QStringLiteral("Chiudi"));
        return;
    }
    // When esegui() fails without an error text, the window closes with no message.
    if (!controllo.errore().isEmpty())
        Prompter::get().messaggio(QStringLiteral("Impossibile effettuare il controllo storico.\r\n") +
                                      controllo.errore(),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    QDialog::reject();
}

void frmControlloStorico::mostra(const RisultatoStorico &r)
{
    m_gruppi->setText(testoConteggio(r.colonne));
    m_colonne->setText(testoConteggio(r.colonneSingole));
    m_concorsiTotali->setText(testoConteggio(r.concorsi));
    m_analizzati->setText(testoConteggio(r.analizzati));
    m_vincenti->setText(testoConteggio(r.vincenti));
    // Entry i belongs to score 10 - i, so i = 0 reads the prizes for 10 and i = 3 those for 7.
    for (std::size_t i = 0; i < 4; ++i) {
        m_vin[i]->setText(testoDenaro(r.vincite[10 - i]));
        m_vinPiu[i]->setText(testoDenaro(r.vincitePiu[10 - i]));
    }
    m_vinciteTotali->setText(testoDenaro(r.vinciteTotali()));
    for (int p = 0; p <= 10; ++p) {
        const auto i = std::size_t(p);
        m_punteggi->valore(p)->setText(testoConteggio(r.singole[i]));
        m_colonnari->valore(p)->setText(testoConteggio(r.colonnari[i]));
        // Testing one frame is enough for both, as the constructor adds the "+" rows to each of
        // them.
        if (m_punteggi->valorePiu(p)) {
            m_punteggi->valorePiu(p)->setText(testoConteggio(r.singolePiu[i]));
            m_colonnari->valorePiu(p)->setText(testoConteggio(r.colonnariPiu[i]));
        }
    }
    mostraAvanzamento(m_barra, r.valoreAvanzamento(), r.didascaliaAvanzamento());
}

void frmControlloStorico::progresso(int64_t fatto, int64_t)
{
    // The first call, with fatto at 0, is shown at once; later ones wait for the interval to pass,
    // so redrawing does not slow the check.
    if (m_controllo && (fatto == 0 || m_cadenzaMostra.scaduta()))
        mostra(m_controllo->risultato());
}

void frmControlloStorico::pompa()
{
    // Handling events here is what lets a click on Stop arrive during the check. Slots can
    // therefore run in the middle of esegui(), which is why closing must go through
    // premiAnnulla().
    if (m_cadenzaPompa.scaduta())
        QCoreApplication::processEvents();
}

void frmControlloStorico::premiAnnulla()
{
    // While the check runs this just raises the flag. The window stays open, and EseguiControllo
    // closes it or leaves the results on view once esegui() returns.
    if (m_inCorso)
        m_stop = true;
    else
        QDialog::reject();
}

// QDialog sends both Esc and the close box here, so neither can close the window under a running
// check.
void frmControlloStorico::reject()
{
    premiAnnulla();
}
