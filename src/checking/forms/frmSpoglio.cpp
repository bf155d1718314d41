/*
 * Checks one column file against the draw in the panel and shows the outcome on three tabs. The
 * constructor builds the tabs once; RunMe sets names and captions, resets the results and opens
 * the window. Each check runs through spoglia, which clears the old results, shows partial ones
 * through a callback while the file is read, and then shows the final ones. The detail list only
 * grows during a check, so it must be emptied before the next one.
 */
#include "checking/forms/frmSpoglio.h"

#include "checking/SpoglioColonne.h"
#include "checking/TestiSpoglio.h"
#include "checking/forms/BarraSpoglio.h"
#include "checking/forms/CornicePunteggi.h"
#include "checking/forms/PannelloEstrazione.h"
#include "core/CadenzaAggiornamento.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/mkzFunzioniFile.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// One title row plus 14 rows for numbers, so a best column shows at most its 14 lowest numbers.
constexpr int RigheMigliori = 15;
constexpr int ColonneMigliori = 10;

} // namespace

frmSpoglio::frmSpoglio(QWidget *parent) : FinestraSpoglio(true, QStringLiteral("Spoglio"), parent)
{
    risultati()->addTab(creaRisultati(), QStringLiteral("Risultati spoglio"));
    risultati()->addTab(creaDettaglio(), QStringLiteral("Dettaglio vincite"));
    risultati()->addTab(creaMigliori(), QStringLiteral("Le colonne migliori"));
}

QWidget *frmSpoglio::creaRisultati()
{
    auto *scheda = new QWidget(risultati());
    auto *layout = new QHBoxLayout(scheda);
    const auto [punteggi, colonnari] = aggiungiPunteggi(scheda, layout);
    // Keeps the labels of both frames by points, 0 to 10, so that the later loops can fill them by
    // index.
    for (int p = 0; p <= 10; ++p) {
        const auto i = std::size_t(p);
        m_descPunti[i] = punteggi->descrizione(p);
        m_punti[i] = punteggi->valore(p);
        m_descPuntiC[i] = colonnari->descrizione(p);
        m_puntiC[i] = colonnari->valore(p);
    }
    auto *vincite = new QGroupBox(scheda);
    vincite->setObjectName(QStringLiteral("fraVincite"));
    auto *griglia = new QGridLayout(vincite);
    const QString descrizioni[] = {QStringLiteral("Costo Sistema :"), QStringLiteral("Vincite realizzate :"),
                                   QStringLiteral("Saldo :")};
    // The row order is fixed: 0 cost, 1 winnings, 2 balance. The function mostra writes to these
    // positions.
    for (int i = 0; i < 3; ++i) {
        auto *d = new QLabel(descrizioni[i], vincite);
        d->setObjectName(QStringLiteral("lblDescVincite%1").arg(i));
        auto *v = new QLabel(vincite);
        v->setObjectName(QStringLiteral("lbVincite%1").arg(i));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont grassetto = v->font();
        grassetto.setBold(true);
        v->setFont(grassetto);
        griglia->addWidget(d, i, 0);
        griglia->addWidget(v, i, 1);
        m_descVincite[std::size_t(i)] = d;
        m_vincite[std::size_t(i)] = v;
    }
    // The empty fourth row takes the spare height and keeps the three lines together at the top.
    griglia->setRowStretch(3, 1);
    layout->addWidget(vincite, 1);
    return scheda;
}

QWidget *frmSpoglio::creaDettaglio()
{
    auto *scheda = new QWidget(risultati());
    auto *layout = new QHBoxLayout(scheda);
    m_resoconto = creaLista(scheda, 6, {1.5, 0.5, 1, 1, 1, 1});
    m_stampa = creaPulsanteStampa(scheda, QStringLiteral("cmdStampa"),
                                  QStringLiteral(":/checking/stampa.svg"), QStringLiteral("Stampa"));
    // Printing becomes possible only after a check has found at least one winning row.
    m_stampa->setEnabled(false);
    connect(m_stampa, &QPushButton::clicked, this, &frmSpoglio::stampa);
    layout->addWidget(m_resoconto, 1);
    layout->addWidget(m_stampa, 0, Qt::AlignTop);
    return scheda;
}

QWidget *frmSpoglio::creaMigliori()
{
    m_migliori = new QTableWidget(RigheMigliori, ColonneMigliori, risultati());
    m_migliori->setObjectName(QStringLiteral("GrigliaM"));
    m_migliori->horizontalHeader()->hide();
    m_migliori->verticalHeader()->hide();
    m_migliori->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_migliori->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_migliori->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The top row becomes a single cell across all ten columns for the title.
    m_migliori->setSpan(0, 0, 1, ColonneMigliori);
    auto *titolo = new QTableWidgetItem(QStringLiteral("MIGLIORI COLONNE"));
    titolo->setTextAlignment(Qt::AlignCenter);
    m_migliori->setItem(0, 0, titolo);
    // Every cell gets its item now, because AzzeraRisultati and mostraMigliori use item() without
    // a null test, and a table widget has no items until they are set.
    for (int r = 1; r < RigheMigliori; ++r)
        for (int c = 0; c < ColonneMigliori; ++c) {
            auto *cella = new QTableWidgetItem;
            cella->setTextAlignment(Qt::AlignCenter);
            m_migliori->setItem(r, c, cella);
        }
    return m_migliori;
}

void frmSpoglio::RunMe(const QString &nomeFile, const std::array<int, 21> &pronostico,
                       const QString &nomeSistema)
{
    m_nomeFile = nomeFile;
    if (nomeSistema.isEmpty()) {
        // The name taken from the file serves twice: in the caption, and later as the heading name
        // passed to the printout.
        m_nomeSistema = mkzFileNomeVisibile(nomeFile);
        setWindowTitle(QStringLiteral("Spoglio delle colonne [") + m_nomeSistema + QLatin1Char(']'));
    } else {
        m_nomeSistema = nomeSistema;
        setWindowTitle(QStringLiteral("Spoglio delle colonne del sistema [") + m_nomeSistema +
                       QLatin1Char(']'));
    }
    pannello()->prepara(gArchivioPresente);
    pannello()->mostraPronostico(pronostico);
    // Puts back the neutral captions, since mostra replaces them with those of the result.
    for (int p = 0; p <= 10; ++p) {
        m_descPunti[std::size_t(p)]->setText(didascaliaPuntiIniziale(p));
        m_descPuntiC[std::size_t(p)]->setText(didascaliaPuntiIniziale(p));
    }
    risultati()->setCurrentIndex(0);
    AzzeraRisultati();
    mostraModale();
}

void frmSpoglio::AzzeraRisultati()
{
    // Removes the rows but not the headings, which are set anew below. An empty list is what makes
    // mostra add the rows of the next check from index 0.
    m_resoconto->clear();
    m_resoconto->setHeaderLabels({QStringLiteral("Schedina"), QStringLiteral("C"), QStringLiteral("10+/0+"),
                                  QStringLiteral("9+/1+"), QStringLiteral("8+/2+"), QStringLiteral("7+/3+")});
    for (int p = 0; p <= 10; ++p) {
        m_punti[std::size_t(p)]->setText(QStringLiteral("0"));
        m_puntiC[std::size_t(p)]->setText(QStringLiteral("0"));
    }
    mostraAvanzamento(barra(), 0, QString());
    // Starts at row 1 to leave the title alone. Blanking matters because mostraMigliori writes
    // only the cells it needs, so a shorter column would otherwise keep old numbers beneath it.
    for (int r = 1; r < RigheMigliori; ++r)
        for (int c = 0; c < ColonneMigliori; ++c)
            m_migliori->item(r, c)->setText(QString());
}

// Runs one whole check and returns only when it is over. The callback borrows the local cadence
// object, which is fine because the check ends before this function does.
void frmSpoglio::spoglia()
{
    AzzeraRisultati();
    const ParametriSpoglio parametri{
        gCostoColonna, double(gImpostazioniSK[std::size_t(SchedinaPredefinita())].ColonnePerSchedina)};
    CadenzaAggiornamento cadenza;
    const RisultatoSpoglio r = ::EseguiSpoglio(m_nomeFile, pannello()->estrazione(), parametri,
                                               [&](const RisultatoSpoglio &parziale) {
                                                   // Most partial results may be dropped here, so that
                                                   // redrawing does not slow the check.
                                                   if (!cadenza.scaduta())
                                                       return;
                                                   mostra(parziale);
                                                   // The check holds the thread and the event loop does
                                                   // not run, so the window has to be painted at once.
                                                   repaint();
                                               });
    if (r.errore.isEmpty()) {
        // Needed even after partial updates, because the cadence may have skipped the last of
        // them.
        mostra(r);
        m_stampa->setEnabled(m_stampa->isEnabled() || !r.righe.empty());
        mostraMigliori(r);
    } else {
        Prompter::get().messaggio(QStringLiteral("Impossibile effettuare lo spoglio\r\n") + r.errore,
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
        // Partial rows and totals may already be on screen; a failed check must not leave them
        // looking like a result.
        AzzeraRisultati();
    }
}

// Serves both partial and final results. Labels are overwritten, while the list is extended, which
// relies on a check only appending to its rows.
void frmSpoglio::mostra(const RisultatoSpoglio &r)
{
    const QStringList intestazioni = r.intestazioni();
    m_resoconto->setHeaderLabels(intestazioni);
    for (int p = 0; p <= 10; ++p) {
        const auto i = std::size_t(p);
        m_descPunti[i]->setText(r.didascaliaPunti(p));
        m_descPuntiC[i]->setText(r.didascaliaPunti(p));
        m_punti[i]->setText(testoConteggio(r.Totali[i]));
        m_puntiC[i]->setText(testoConteggio(r.Colonnari[i]));
    }
    m_descVincite[1]->setText(r.didascaliaVincite());
    m_descVincite[2]->setText(r.didascaliaSaldo());
    m_vincite[0]->setText(testoDenaro(r.costo));
    m_vincite[1]->setText(testoDenaro(r.vincite));
    // The balance is negative on a loss: winnings of 30 against a cost of 48 give -18.
    m_vincite[2]->setText(testoDenaro(r.vincite - r.costo));
    QList<QTreeWidgetItem *> nuove;
    // Starts from the rows already shown: with 40 in the list and 55 in the result, it adds
    // indexes 40 to 54. Adding them in one call also spares the view an update for each row.
    for (auto i = std::size_t(m_resoconto->topLevelItemCount()); i < r.righe.size(); ++i)
        nuove.append(new QTreeWidgetItem(r.riga(i)));
    m_resoconto->addTopLevelItems(nuove);
    mostraAvanzamento(barra(), r.valoreAvanzamento(), r.didascaliaAvanzamento());
}

void frmSpoglio::mostraMigliori(const RisultatoSpoglio &r)
{
    for (int f = 0; f < ColonneMigliori; ++f) {
        const ColonnaMigliore &m = r.Migliori[std::size_t(f)];
        // A negative score marks a place with no column, which happens when there are fewer than
        // ten; its cells stay blank.
        if (m.punteggio < 0)
            continue;
        // Numbers are packed downwards from below the title, not placed by value: a column holding
        // 3, 7 and 12 fills rows 1, 2 and 3.
        int riga = 1;
        for (int n = 1; n <= 20 && riga < RigheMigliori; ++n) {
            if (!contieneNumero(m.colonna, n))
                continue;
            QTableWidgetItem *cella = m_migliori->item(riga++, f);
            cella->setText(QString::number(n));
            // Black marks a number that was drawn, red one that was not.
            cella->setForeground(contieneNumero(r.estratti, n) ? QColor(Qt::black) : QColor(Qt::red));
        }
    }
}

// Prints the rows as they stand in the list, so the printout matches what the user sees.
void frmSpoglio::stampa()
{
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoTabelleSpoglio(*m_resoconto, m_nomeSistema);
}
