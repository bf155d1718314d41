/*
 * Shows the statistics of a column file as three tabs, each pairing a list with a bar chart. The
 * constructor builds the empty widgets; RunMe then sets the title, has AnalizzaColonne compute and
 * fill everything, fits the window to the screen and runs it modally. The fitting comes after the
 * filling, so it measures the lists and charts with their real content. The helpers at the top
 * know nothing of the window and only turn rows and series into widgets.
 */
#include "checking/forms/frmAnalisi.h"

#include "checking/forms/ColonneProporzionali.h"
#include "core/Prompter.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniFile.h"
#include "engine/forms/AsseIntero.h"
#include "engine/forms/CategorieIntere.h"
#include "engine/forms/FinestraDialogo.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

QTreeWidget *elenco(const char *nome, const QStringList &intestazioni, QWidget *parent)
{
    auto *e = new QTreeWidget(parent);
    e->setObjectName(QLatin1String(nome));
    e->setHeaderLabels(intestazioni);
    e->setRootIsDecorated(false);
    e->setUniformRowHeights(true);
    e->setSelectionMode(QAbstractItemView::SingleSelection);
    return e;
}

QChartView *grafico(const char *nome, QWidget *parent)
{
    auto *g = new QChartView(parent);
    g->setObjectName(QLatin1String(nome));
    g->setRenderHint(QPainter::Antialiasing);
    // The chart takes the room its list leaves; it never widens the window.
    g->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return g;
}

// Appends the rows after those already in the list, without clearing it, so a window is meant for
// one analysis. The first cell is the bold row heading and stays left-aligned, the figures after
// it go to the right, and a row flagged rossa is painted red in every cell.
void riempiElenco(QTreeWidget *e, const std::vector<AnalisiColonne::Riga> &righe)
{
    for (const AnalisiColonne::Riga &r : righe) {
        // Passing the list as parent inserts the row and gives the list its ownership.
        auto *voce = new QTreeWidgetItem(e, r.celle);
        QFont grassetto = voce->font(0);
        grassetto.setBold(true);
        voce->setFont(0, grassetto);
        for (int c = 1; c < r.celle.size(); ++c)
            voce->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (r.rossa) {
            for (int c = 0; c < r.celle.size(); ++c)
                voce->setForeground(c, QColor(0xFF, 0x00, 0x00));
        }
    }
}

// Builds a new chart from the data, one bar set per series, and puts it in the view. The largest
// bar found on the way sets the scale of the value axis.
void riempiGrafico(QChartView *vista, const AnalisiColonne::Grafico &dati)
{
    auto *serie = new QBarSeries;
    // Starting from 0 keeps the maximum defined when there are no series or no values.
    double massimo = 0;
    for (size_t s = 0; s < dati.serie.size(); ++s) {
        // value() gives an empty name, not an out-of-range access, when there are fewer names than
        // series.
        auto *insieme = new QBarSet(dati.nomiSerie.value(qsizetype(s)));
        for (double v : dati.serie[s]) {
            *insieme << v;
            massimo = std::max(massimo, v);
        }
        serie->append(insieme);
    }
    auto *chart = new QChart;
    // The series has to be in the chart before an axis can be attached to it, and each axis has to
    // be added to the chart before its attachAxis().
    chart->addSeries(serie);
    auto *categorie = new QBarCategoryAxis;
    categorie->append(dati.categorie);
    chart->addAxis(categorie, Qt::AlignBottom);
    serie->attachAxis(categorie);
    mostraCategorieIntere(chart, categorie);
    auto *valori = new QValueAxis;
    chart->addAxis(valori, Qt::AlignLeft);
    serie->attachAxis(valori);
    impostaAsseIntero(chart, valori, massimo);
    // A single series needs no legend to tell its bars apart.
    chart->legend()->setVisible(dati.serie.size() > 1);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    vista->setChart(chart);
}

} // namespace

frmAnalisi::frmAnalisi(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Analisi"));
    SSTab1 = new QTabWidget;
    m_area = new AreaScorrevole(SSTab1, this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto *numeri = new QWidget;
    lstDistribuzione = elenco(
        "lstDistribuzione", {QStringLiteral("N."), QStringLiteral("Presenze"), QStringLiteral("%")}, numeri);
    lstDistribuzione->setFixedWidth(pixelDaTwips(2385, this));
    MSChart1 = grafico("MSChart1", numeri);
    auto *orizzontale = new QHBoxLayout(numeri);
    orizzontale->addWidget(lstDistribuzione);
    orizzontale->addWidget(MSChart1, 1);
    SSTab1->addTab(numeri, QStringLiteral("Numeri"));

    // Builds a tab with the list above its chart. The first two parameters are references to the
    // member pointers, which the lambda sets, so the members are valid only after the matching
    // call below.
    auto pagina = [this](QTreeWidget *&lista, QChartView *&chart, const char *nomeLista,
                         const char *nomeGrafico, const QStringList &intestazioni, const QString &titolo) {
        auto *p = new QWidget;
        lista = elenco(nomeLista, intestazioni, p);
        lista->setFixedSize(pixelDaTwips(9045, this), pixelDaTwips(1665, this));
        chart = grafico(nomeGrafico, p);
        auto *verticale = new QVBoxLayout(p);
        verticale->addWidget(lista);
        verticale->addWidget(chart, 1);
        SSTab1->addTab(p, titolo);
    };
    pagina(lstPD, MSChart2, "lstPD", "MSChart2",
           {QStringLiteral("N."), QStringLiteral("Pari"), QStringLiteral("Pari consecutivi"),
            QStringLiteral("Dispari"), QStringLiteral("Dispari consecutivi")},
           QStringLiteral("Pari && Dispari"));
    pagina(lstMeta, MSChart3, "lstMeta", "MSChart3",
           {QStringLiteral("N."), QStringLiteral("I Metà"), QStringLiteral("II Metà")},
           QStringLiteral("I && II Metà"));
    SSTab1->setCurrentIndex(0);
    // The columns share the list's width as the window always shared it, less room for the
    // scroll bar, each as wide as its numbers need.
    new ColonneProporzionali(lstDistribuzione, 6, {1, 3, 2}, 300);
    // The second argument is the sum of the shares that follow, 1 + 4 * 5 = 21 here and 1 + 5 + 5
    // = 11 below; a change to one must be carried to the other.
    new ColonneProporzionali(lstPD, 21, {1, 5, 5, 5, 5}, 300);
    new ColonneProporzionali(lstMeta, 11, {1, 5, 5}, 300);

    auto *layout = new QVBoxLayout(this);
    // The same 60 twips are taken off twice, once per side, in the minimum size of the tabs below:
    // 9510 - 120 = 9390 wide.
    const int margine = pixelDaTwips(60, this);
    layout->setContentsMargins(margine, margine, margine, margine);
    layout->addWidget(m_area);
    // The window keeps its size unless larger type widens a list: then it grows with it.
    SSTab1->setMinimumSize(pixelDaTwips(9510 - 2 * 60, this), pixelDaTwips(6375 - 2 * 60, this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAnalisi::RunMe(const QString &NomeFile, const QString &NomeSistema,
                       const std::optional<std::array<int16_t, 21>> &Pronostico)
{
    // AnalizzaColonne takes the path, the name and the forecast from the members, so they are set
    // before it is called. Without a forecast the array keeps its initial zeros.
    m_percorso = NomeFile;
    if (NomeSistema.isEmpty()) {
        m_nomeAnalisi = mkzFileNomeVisibile(NomeFile);
        setWindowTitle(QStringLiteral("Analisi delle colonne [") + m_nomeAnalisi + QStringLiteral("]"));
    } else {
        m_nomeAnalisi = NomeSistema;
        setWindowTitle(QStringLiteral("Analisi delle colonne del sistema [") + NomeSistema +
                       QStringLiteral("]"));
        if (Pronostico)
            m_pronostico = *Pronostico;
    }
    if (!AnalizzaColonne())
        return;
    adattaSchede();
    adattaAlloSchermo(*this, {m_area});
    exec();
}

void frmAnalisi::adattaSchede()
{
    // At a desktop's larger text scale the tabs, sized in twips, would carry the window past the
    // smallest screen: there the charts take the room there is and the lists scroll sideways.
    rimisura(SSTab1);
    // Only the part that overflows is taken away, so a window that fits keeps its full size.
    const QSize eccesso = eccessoSulloSchermo(*this);
    if (eccesso.isNull())
        return;
    // With a minimum of 1000 x 700 and an excess of 80 x 0, the tabs go down to 920 x 700 and a
    // list 940 wide to 860. Both are held at zero or more, since a negative size has no meaning.
    SSTab1->setMinimumSize((SSTab1->minimumSize() - eccesso).expandedTo({0, 0}));
    for (QTreeWidget *lista : {lstPD, lstMeta})
        lista->setFixedWidth(std::max(lista->minimumWidth() - eccesso.width(), 0));
    // The first measure went stale when the minimum sizes changed.
    rimisura(SSTab1);
}

// Fills the lists and charts from the file and returns whether there is anything to show. On
// failure it gives the message itself, so the caller just returns.
bool frmAnalisi::AnalizzaColonne()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<AnalisiColonne> analisi = AnalisiColonne::diFile(m_percorso);
    if (analisi) {
        riempiElenco(lstDistribuzione, analisi->righeNumeri(m_nomeAnalisi, m_pronostico));
        riempiGrafico(MSChart1, analisi->graficoNumeri());
        riempiElenco(lstPD, analisi->righePariDispari());
        riempiGrafico(MSChart2, analisi->graficoPariDispari());
        riempiElenco(lstMeta, analisi->righeMeta());
        riempiGrafico(MSChart3, analisi->graficoMeta());
    }
    // The wait cursor goes before the message box opens, or the user would have to answer it under
    // an hourglass. Both outcomes pass through here, which keeps the set and restore calls paired.
    QApplication::restoreOverrideCursor();
    if (!analisi) {
        Prompter::get().messaggio(AnalisiColonne::messaggioErrore(), Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore"));
    }
    return analisi.has_value();
}
