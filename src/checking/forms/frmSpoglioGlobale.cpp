/*
 * Checks a whole list of column files against one draw and shows joint totals with a row-by-row
 * detail. RunMe only stores how the list is to be made; the list is built after the window has
 * appeared, and an empty one closes it. Each check then goes through spoglia, which resets the
 * view, shows partial results from a callback and keeps two lists for printing. Those lists and
 * the state of the print buttons change together.
 */
#include "checking/forms/frmSpoglioGlobale.h"

#include "checking/SpoglioGlobale.h"
#include "checking/TestiSpoglio.h"
#include "checking/forms/BarraSpoglio.h"
#include "checking/forms/CornicePunteggi.h"
#include "checking/forms/PannelloEstrazione.h"
#include "core/CadenzaAggiornamento.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSpoglioGlobale::frmSpoglioGlobale(QWidget *parent)
    : FinestraSpoglio(false, QStringLiteral("Spoglio files"), parent)
{
    risultati()->addTab(creaRisultati(), QStringLiteral("Risultati spoglio"));
    risultati()->addTab(creaDettaglio(), QStringLiteral("Dettaglio vincite"));
}

QWidget *frmSpoglioGlobale::creaRisultati()
{
    auto *scheda = new QWidget(risultati());
    auto *layout = new QHBoxLayout(scheda);
    // Keeps the two frames themselves; their labels are looked up by points whenever they are
    // filled.
    std::tie(m_punteggi, m_colonnari) = aggiungiPunteggi(scheda, layout);
    auto *vincite = new QGroupBox(scheda);
    vincite->setObjectName(QStringLiteral("fraVincite"));
    auto *colonna = new QVBoxLayout(vincite);
    // A starting caption only: mostraVincite replaces it with the one of the result.
    m_descVincite =
        new QLabel(QStringLiteral("Vincite realizzate in ") + gValuta + QLatin1Char(':'), vincite);
    m_descVincite->setObjectName(QStringLiteral("lblDescVincite"));
    m_vincite = new QLabel(vincite);
    m_vincite->setObjectName(QStringLiteral("lbVincite"));
    m_vincite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = m_vincite->font();
    grassetto.setBold(true);
    m_vincite->setFont(grassetto);
    colonna->addWidget(m_descVincite);
    colonna->addWidget(m_vincite);
    colonna->addStretch();
    layout->addWidget(vincite, 1);
    return scheda;
}

QWidget *frmSpoglioGlobale::creaDettaglio()
{
    auto *scheda = new QWidget(risultati());
    auto *layout = new QHBoxLayout(scheda);
    m_resoconto = creaLista(scheda, 10, {3, 1, 1, 1, 1});
    auto *pulsanti = new QVBoxLayout;
    m_stampa[0] =
        creaPulsanteStampa(scheda, QStringLiteral("cmdStampa0"), QStringLiteral(":/checking/stampa.svg"),
                           QStringLiteral("Stampa sintetica"));
    m_stampa[1] = creaPulsanteStampa(scheda, QStringLiteral("cmdStampa1"),
                                     QStringLiteral(":/checking/stampa-dettagliata.svg"),
                                     QStringLiteral("Stampa dettagliata"));
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, so each button keeps its own: 0 for the short printout,
        // 1 for the detailed one.
        connect(m_stampa[std::size_t(i)], &QPushButton::clicked, this, [this, i] { stampa(i); });
        pulsanti->addWidget(m_stampa[std::size_t(i)]);
    }
    pulsanti->addStretch();
    layout->addWidget(m_resoconto, 1);
    layout->addLayout(pulsanti);
    return scheda;
}

void frmSpoglioGlobale::RunMe(int tipo)
{
    // Must be set before the window opens, because costruisciElenco reads it once the window is
    // shown.
    m_tipo = tipo;
    pannello()->prepara(gArchivioPresente);
    risultati()->setCurrentIndex(0);
    AzzeraRisultati();
    mostraModale();
}

// A window can receive several show events, for example when it is hidden and shown again; the
// flag lets only the first one schedule the list, so the user is not asked for files twice.
void frmSpoglioGlobale::showEvent(QShowEvent *evento)
{
    FinestraSpoglio::showEvent(evento);
    if (m_avviato)
        return;
    m_avviato = true;
    // Once the window is on the screen, as its first activation.
    QTimer::singleShot(0, this, &frmSpoglioGlobale::costruisciElenco);
}

// Type 0 takes the files from the default column folder without asking; any other type lets the
// user pick them.
void frmSpoglioGlobale::costruisciElenco()
{
    if (m_tipo == 0)
        m_elenco = ElencoFileColonne(gPathDefaultColonne);
    else
        m_elenco = Prompter::get().apriFileMultipli(QStringLiteral("Files selezionati"), gPathDefaultColonne,
                                                    filtroQt(gFiltroColonne));
    if (!m_elenco.isEmpty())
        return;
    Prompter::get().messaggio(QStringLiteral("Nessun file disponibile!"), Prompter::SoloOk, Prompter::Critico,
                              QStringLiteral("Errore!"));
    // Reached both when the folder yields no files and when the user picks none: with nothing to
    // check, the window closes after the message.
    reject();
}

// Resets everything a check fills except the winnings label. That exception matters to spoglia,
// which on a failure shows the winnings first and then calls this.
void frmSpoglioGlobale::AzzeraRisultati()
{
    m_resoconto->clear();
    m_resoconto->setHeaderLabels({QStringLiteral("Sistema"), QString(), QString(), QString(), QString()});
    for (int p = 0; p <= 10; ++p) {
        m_punteggi->valore(p)->setText(QStringLiteral("0"));
        m_colonnari->valore(p)->setText(QStringLiteral("0"));
    }
    mostraAvanzamento(barra(), 0, QString());
    m_sistemiVincenti.clear();
    m_schedineVincenti.clear();
    for (QPushButton *p : m_stampa)
        p->setEnabled(false);
}

void frmSpoglioGlobale::spoglia()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    AzzeraRisultati();
    // Done here because AzzeraRisultati leaves this label alone; otherwise the amount of the
    // previous check would stay until the first update.
    m_vincite->setText(QStringLiteral("0"));
    const ParametriSpoglio parametri{
        gCostoColonna, double(gImpostazioniSK[std::size_t(SchedinaPredefinita())].ColonnePerSchedina)};
    CadenzaAggiornamento cadenza;
    const RisultatoSpoglioGlobale r = EseguiSpoglioGlobale(m_elenco, pannello()->estrazione(false), parametri,
                                                           [&](const RisultatoSpoglioGlobale &parziale) {
                                                               // Lets through only the updates that are due, so
                                                               // that drawing does not dominate the work.
                                                               if (!cadenza.scaduta())
                                                                   return;
                                                               mostra(parziale);
                                                               repaint();
                                                           });
    // Restored before any message, so that the user does not answer it under a wait cursor. Each
    // override needs exactly one restore, as Qt keeps them on a stack.
    QGuiApplication::restoreOverrideCursor();
    if (r.errore.isEmpty()) {
        mostra(r);
        // Copied into members because the result is local, while the print buttons are pressed
        // later.
        m_sistemiVincenti = r.SistemiVincenti;
        m_schedineVincenti = r.SchedineVincenti;
        // Both buttons depend on the systems list alone: without a winning system neither is
        // enabled.
        for (QPushButton *p : m_stampa)
            p->setEnabled(!m_sistemiVincenti.isEmpty());
        return;
    }
    // The winnings of the files checked before the failure stay shown.
    mostraVincite(r);
    Prompter::get().messaggio(QStringLiteral("Impossibile effettuare lo spoglio\r\n") + r.errore,
                              Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    // Comes after the message, so partial totals and rows stay visible behind it; the print lists
    // are emptied and the buttons disabled too.
    AzzeraRisultati();
}

void frmSpoglioGlobale::mostra(const RisultatoSpoglioGlobale &r)
{
    m_resoconto->setHeaderLabels(r.intestazioni());
    for (int p = 0; p <= 10; ++p) {
        m_punteggi->valore(p)->setText(testoConteggio(r.Totali[std::size_t(p)]));
        m_colonnari->valore(p)->setText(testoConteggio(r.Colonnari[std::size_t(p)]));
    }
    mostraVincite(r);
    // Adds only the rows not yet shown: with 3 in the list and 5 in the result, indexes 3 and 4.
    // This needs the list to be cleared before each check and the result's rows only to grow.
    for (int i = m_resoconto->topLevelItemCount(); i < r.righe.size(); ++i)
        m_resoconto->addTopLevelItem(new QTreeWidgetItem(r.righe[i]));
    mostraAvanzamento(barra(), r.valoreAvanzamento(), r.didascaliaAvanzamento());
}

// Kept apart from mostra so that a failed check can update the winnings without touching the other
// results.
void frmSpoglioGlobale::mostraVincite(const RisultatoSpoglioGlobale &r)
{
    m_descVincite->setText(r.didascaliaVincite());
    m_vincite->setText(testoImporto(r.vincite));
}

// Prints from the lists kept by the last successful check, not from the widget: 0 takes the
// winning systems, the other button the winning slips.
void frmSpoglioGlobale::stampa(int quale)
{
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoTabelleSpoglioGlobale(quale == 0 ? m_sistemiVincenti : m_schedineVincenti);
}
