#include "checking/forms/frmSpoglioGlobale.h"

#include "checking/SpoglioGlobale.h"
#include "checking/TestiSpoglio.h"
#include "checking/forms/BarraSpoglio.h"
#include "checking/forms/CornicePunteggi.h"
#include "checking/forms/PannelloEstrazione.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Twips the list keeps free of columns, for its border and scroll bar.
constexpr int marginiLista = 350;

} // namespace

frmSpoglioGlobale::frmSpoglioGlobale(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_pannello(new PannelloEstrazione(false, this)),
      m_risultati(new QTabWidget(this)), m_avvia(new QPushButton(QStringLiteral("F2 - Avvia spoglio"), this)),
      m_chiudi(new QPushButton(QStringLiteral("Chiudi"), this)), m_barra(creaBarraSpoglio(this))
{
    setWindowTitle(QStringLiteral("Spoglio files"));
    m_risultati->setObjectName(QStringLiteral("SSTabRisultati"));
    m_risultati->addTab(creaRisultati(), QStringLiteral("Risultati spoglio"));
    m_risultati->addTab(creaDettaglio(), QStringLiteral("Dettaglio vincite"));
    m_avvia->setObjectName(QStringLiteral("cmdSpoglio"));
    m_chiudi->setObjectName(QStringLiteral("cmdAnnulla"));
    m_chiudi->setAutoDefault(false);
    connect(m_avvia, &QPushButton::clicked, this, &frmSpoglioGlobale::EseguiSpoglio);
    connect(m_chiudi, &QPushButton::clicked, this, &QDialog::reject);
    m_pannello->setPulsanteAvvio(m_avvia);
    m_barra->hide();

    auto *piede = new QHBoxLayout;
    piede->addWidget(m_barra, 1);
    piede->addWidget(m_avvia);
    piede->addWidget(m_chiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pannello);
    layout->addWidget(m_risultati, 1);
    layout->addLayout(piede);
}

QWidget *frmSpoglioGlobale::creaRisultati()
{
    auto *scheda = new QWidget(m_risultati);
    auto *layout = new QHBoxLayout(scheda);
    m_punteggi = new CornicePunteggi(QStringLiteral("Punteggi totali:"), QStringLiteral("lblDescPunti"),
                                     QStringLiteral("lblPunti"), scheda);
    m_punteggi->setObjectName(QStringLiteral("fraPunteggi"));
    m_colonnari = new CornicePunteggi(QStringLiteral("Punteggi colonnari:"), QStringLiteral("lblDescPuntiC"),
                                      QStringLiteral("lblPuntiC"), scheda);
    m_colonnari->setObjectName(QStringLiteral("fraPunteggiCol"));
    auto *vincite = new QGroupBox(scheda);
    vincite->setObjectName(QStringLiteral("fraVincite"));
    auto *griglia = new QVBoxLayout(vincite);
    m_descVincite =
        new QLabel(QStringLiteral("Vincite realizzate in ") + gValuta + QLatin1Char(':'), vincite);
    m_descVincite->setObjectName(QStringLiteral("lblDescVincite"));
    m_vincite = new QLabel(vincite);
    m_vincite->setObjectName(QStringLiteral("lbVincite"));
    m_vincite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = m_vincite->font();
    grassetto.setBold(true);
    m_vincite->setFont(grassetto);
    griglia->addWidget(m_descVincite);
    griglia->addWidget(m_vincite);
    griglia->addStretch();
    layout->addWidget(m_punteggi);
    layout->addWidget(m_colonnari);
    layout->addWidget(vincite, 1);
    return scheda;
}

QWidget *frmSpoglioGlobale::creaDettaglio()
{
    auto *scheda = new QWidget(m_risultati);
    auto *layout = new QHBoxLayout(scheda);
    m_resoconto = new QTreeWidget(scheda);
    m_resoconto->setObjectName(QStringLiteral("lstResoconto"));
    m_resoconto->setRootIsDecorated(false);
    m_resoconto->setColumnCount(5);
    m_resoconto->header()->setStretchLastSection(false);
    auto *pulsanti = new QVBoxLayout;
    const QString suggerimenti[] = {QStringLiteral("Stampa sintetica"), QStringLiteral("Stampa dettagliata")};
    const QString icone[] = {QStringLiteral(":/checking/stampa.svg"),
                             QStringLiteral(":/checking/stampa-dettagliata.svg")};
    for (int i = 0; i < 2; ++i) {
        auto *p = new QPushButton(scheda);
        p->setObjectName(QStringLiteral("cmdStampa%1").arg(i));
        p->setIcon(QIcon(icone[i]));
        p->setIconSize(QSize(32, 32));
        p->setToolTip(suggerimenti[i]);
        p->setAutoDefault(false);
        connect(p, &QPushButton::clicked, this, [this, i] { stampa(i); });
        pulsanti->addWidget(p);
        m_stampa[std::size_t(i)] = p;
    }
    pulsanti->addStretch();
    layout->addWidget(m_resoconto, 1);
    layout->addLayout(pulsanti);
    return scheda;
}

void frmSpoglioGlobale::RunMe(int tipo)
{
    m_tipo = tipo;
    m_pannello->prepara(gArchivioPresente);
    m_risultati->setCurrentIndex(0);
    AzzeraRisultati();
    exec();
}

void frmSpoglioGlobale::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_avviato)
        return;
    m_avviato = true;
    const double unita = (m_resoconto->width() - pixelDaTwips(marginiLista, this)) / 10.0;
    m_resoconto->setColumnWidth(0, int(unita * 3));
    for (int c = 1; c < 5; ++c)
        m_resoconto->setColumnWidth(c, int(unita));
    // Once the window is on the screen, as its first activation.
    QTimer::singleShot(0, this, &frmSpoglioGlobale::costruisciElenco);
}

void frmSpoglioGlobale::costruisciElenco()
{
    if (m_tipo == 0)
        m_elenco = ElencoFileColonne(gPathDefaultColonne);
    else
        m_elenco = Prompter::get().apriFileMultipli(QString(), gPathDefaultColonne, filtroQt(gFiltroColonne));
    if (!m_elenco.isEmpty())
        return;
    Prompter::get().messaggio(QStringLiteral("Nessun file disponibile!"), Prompter::SoloOk, Prompter::Critico,
                              QStringLiteral("Errore!"));
    reject();
}

void frmSpoglioGlobale::AzzeraRisultati()
{
    m_resoconto->clear();
    m_resoconto->setHeaderLabels({QStringLiteral("Sistema"), QString(), QString(), QString(), QString()});
    for (int p = 0; p <= 10; ++p) {
        m_punteggi->valore(p)->setText(QStringLiteral("0"));
        m_colonnari->valore(p)->setText(QStringLiteral("0"));
    }
    mostraAvanzamento(m_barra, 0, QString());
    m_sistemiVincenti.clear();
    m_schedineVincenti.clear();
    for (QPushButton *p : m_stampa)
        p->setEnabled(false);
}

void frmSpoglioGlobale::EseguiSpoglio()
{
    if (!m_avvia->isEnabled())
        return;
    m_avvia->setEnabled(false);
    m_barra->show();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    AzzeraRisultati();
    m_vincite->setText(QStringLiteral("0"));
    const ParametriSpoglio parametri{
        gCostoColonna, double(gImpostazioniSK[std::size_t(SchedinaPredefinita())].ColonnePerSchedina)};
    CadenzaAggiornamento cadenza;
    const RisultatoSpoglioGlobale r = ::EseguiSpoglioGlobale(
        m_elenco, m_pannello->estrazione(false), parametri, [&](const RisultatoSpoglioGlobale &parziale) {
            if (!cadenza.scaduta())
                return;
            mostra(parziale);
            repaint();
        });
    QGuiApplication::restoreOverrideCursor();
    if (r.errore.isEmpty()) {
        mostra(r);
        m_sistemiVincenti = r.SistemiVincenti;
        m_schedineVincenti = r.SchedineVincenti;
        for (QPushButton *p : m_stampa)
            p->setEnabled(!m_sistemiVincenti.isEmpty());
    } else {
        // The winnings of the files checked before the failure stay shown.
        m_descVincite->setText(r.didascaliaVincite());
        m_vincite->setText(testoImporto(r.vincite));
        Prompter::get().messaggio(QStringLiteral("Impossibile effettuare lo spoglio\r\n") + r.errore,
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
        AzzeraRisultati();
    }
    m_barra->hide();
    m_avvia->setEnabled(true);
}

void frmSpoglioGlobale::mostra(const RisultatoSpoglioGlobale &r)
{
    m_resoconto->setHeaderLabels(r.intestazioni());
    for (int p = 0; p <= 10; ++p) {
        m_punteggi->valore(p)->setText(testoConteggio(r.Totali[std::size_t(p)]));
        m_colonnari->valore(p)->setText(testoConteggio(r.Colonnari[std::size_t(p)]));
    }
    m_descVincite->setText(r.didascaliaVincite());
    m_vincite->setText(testoImporto(r.vincite));
    for (int i = m_resoconto->topLevelItemCount(); i < r.righe.size(); ++i)
        m_resoconto->addTopLevelItem(new QTreeWidgetItem(r.righe[i]));
    mostraAvanzamento(m_barra, r.valoreAvanzamento(), r.didascaliaAvanzamento());
}

void frmSpoglioGlobale::stampa(int quale)
{
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoTabelleSpoglioGlobale(quale == 0 ? m_sistemiVincenti : m_schedineVincenti);
}

void frmSpoglioGlobale::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F2) {
        EseguiSpoglio();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmSpoglioGlobale::done(int risultato)
{
    m_pannello->conservaEstrazione();
    QDialog::done(risultato);
}
