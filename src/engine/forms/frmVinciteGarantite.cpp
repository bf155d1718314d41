/*
 * Shows a table of guaranteed wins twice, as a two-column list and as a bar chart. RunMe condenses
 * the table into a RiepilogoVinciteGarantite, whose righe() feed the list and whose barre() feed
 * the chart, then opens the window modally. Both fills replace what an earlier call left, so the
 * same window can be run again. List and chart share one scrolling area, while the two headings
 * stay outside it.
 */
#include "engine/forms/frmVinciteGarantite.h"

#include "core/forms/AreaScorrevole.h"
#include "engine/forms/AsseIntero.h"
#include "engine/forms/FinestraDialogo.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
// The list's first column leaves room for the scroll bar: 300 twips at 15 twips a pixel.
constexpr int marginePunteggio = 20;
} // namespace

// The list and the chart are created without a parent because the layout of the scrolling area's
// inner widget adopts them below. That inner widget must therefore exist before the layout is
// built on it.
frmVinciteGarantite::frmVinciteGarantite(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_esatti(new QLabel(this)), m_elenco(new QTreeWidget),
      m_grafico(new QChartView), m_area(new AreaScorrevole(new QWidget, this))
{
    setWindowTitle(QStringLiteral(" Resoconto analisi"));

    auto *titolo = new QLabel(QStringLiteral("VINCITE GARANTITE"), this);
    titolo->setObjectName(QStringLiteral("Label1"));
    titolo->setAlignment(Qt::AlignCenter);
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    titolo->setFont(grassetto);

    m_esatti->setObjectName(QStringLiteral("lblEsatti"));
    m_esatti->setAlignment(Qt::AlignCenter);

    m_elenco->setObjectName(QStringLiteral("lstV"));
    m_elenco->setHeaderLabels({QStringLiteral("Punteggio"), QStringLiteral("% Garantita")});
    m_elenco->setRootIsDecorated(false);
    m_elenco->setSelectionMode(QAbstractItemView::SingleSelection);
    m_elenco->setFixedSize(360, 220);

    m_grafico->setObjectName(QStringLiteral("MSChart1"));
    m_grafico->setRenderHint(QPainter::Antialiasing);
    m_grafico->setFixedSize(360, 260);

    auto *contenuto = new QVBoxLayout(m_area->widget());
    contenuto->setContentsMargins({});
    contenuto->addWidget(m_elenco);
    contenuto->addWidget(m_grafico);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titolo);
    layout->addWidget(m_esatti);
    layout->addWidget(m_area);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmVinciteGarantite::RunMe(const TabellaVinciteGarantite &tabella, int esatti)
{
    m_esatti->setText(QStringLiteral("con %1 numeri esatti").arg(esatti));
    const RiepilogoVinciteGarantite riepilogo(tabella);
    riempiElenco(riepilogo);
    riempiGrafico(riepilogo);
    adattaAlloSchermo(*this, {m_area});
    exec();
}

// The column widths are set again here, once the window is being shown, in addition to the pass
// made while filling the list.
void frmVinciteGarantite::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    adattaColonne();
}

// Splits the list three quarters to one quarter, less the margin: at the fixed width of 360 the
// columns get 360 / 4 * 3 - 20 = 250 and 90 pixels, and the 20 left over stay free.
void frmVinciteGarantite::adattaColonne()
{
    const int larghezza = m_elenco->width();
    m_elenco->setColumnWidth(0, larghezza / 4 * 3 - marginePunteggio);
    m_elenco->setColumnWidth(1, larghezza / 4);
}

void frmVinciteGarantite::riempiElenco(const RiepilogoVinciteGarantite &riepilogo)
{
    m_elenco->clear();
    for (const auto &riga : riepilogo.righe()) {
        // Passing the tree as parent both appends the row and gives the tree its ownership, so
        // clear() frees it on the next fill.
        auto *voce = new QTreeWidgetItem(m_elenco, {riga.punteggio, riga.percentuale});
        QFont grassetto = voce->font(1);
        grassetto.setBold(true);
        voce->setFont(1, grassetto);
    }
    adattaColonne();
}

void frmVinciteGarantite::riempiGrafico(const RiepilogoVinciteGarantite &riepilogo)
{
    auto *grafico = new QChart();
    grafico->legend()->hide();
    // With no bars the chart is left without series and axes, but it is still installed below, so
    // an earlier chart does not stay on view.
    if (!riepilogo.barre().isEmpty()) {
        auto *valori = new QBarSet(QStringLiteral("% Garantita"));
        QStringList etichette;
        double massimo = 0;
        for (const auto &barra : riepilogo.barre()) {
            valori->append(barra.totale);
            etichette.append(barra.etichetta);
            massimo = std::max(massimo, barra.totale);
        }
        auto *serie = new QBarSeries();
        serie->append(valori);
        // The series and each axis must belong to the chart before attachAxis can link them, hence
        // the order of these calls.
        grafico->addSeries(serie);
        auto *assePunti = new QBarCategoryAxis();
        assePunti->append(etichette);
        grafico->addAxis(assePunti, Qt::AlignBottom);
        serie->attachAxis(assePunti);
        auto *assePercentuale = new QValueAxis();
        grafico->addAxis(assePercentuale, Qt::AlignLeft);
        serie->attachAxis(assePercentuale);
        impostaAsseIntero(grafico, assePercentuale, massimo);
    }
    // setChart takes ownership of the new chart and releases the previous one to the caller, so
    // the old chart has to be deleted here, and only after it has been replaced.
    QChart *vecchio = m_grafico->chart();
    m_grafico->setChart(grafico);
    delete vecchio;
}
