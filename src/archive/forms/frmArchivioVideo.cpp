/*
 * Shows one result as a set of table tabs and lets the user sort, mark, print or chart the tab in
 * front. Each entry point stores the kind and its data first; Apri then lays out empty tables,
 * decides which tabs are visible and loads the first one, and the window runs only if that load
 * succeeded. Further tabs are filled when first selected. The contents live in m_tabelle, and the
 * widgets are redrawn from it by Mostra, so a command changes the table first and redraws after.
 * Print and chart read the same tables, hence they follow the current sort.
 */
#include "archive/forms/frmArchivioVideo.h"

#include "archive/VisteArchivio.h"
#include "archive/forms/frmArchivioGrafico.h"
#include "archive/forms/frmOrdinamento.h"
#include "core/Prompter.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace VisteArchivio;

namespace {

// Nominal table size in twips, turned into pixels where it is used. The width is also what
// PreparaGriglie hands to LarghezzeColonne, so changing it moves columns and table together.
constexpr int larghezzaGriglie = 7785;
constexpr int altezzaGriglie = 4500;

} // namespace

frmArchivioVideo::frmArchivioVideo(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), SSTab1(new QTabWidget(this)),
      cmdRitardiMassimi(
          pulsanteComando(this, QStringLiteral("cmdRitardiMassimi"), QStringLiteral("Ritardi Massimi")))
{
    setWindowTitle(QStringLiteral("Archivio"));
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (std::size_t k = 0; k < Griglia.size(); ++k) {
        auto *g = new QTableWidget(SSTab1);
        g->setObjectName(QStringLiteral("Griglia%1").arg(k));
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        Griglia[k] = g;
        SSTab1->addTab(g, k == 0 ? QStringLiteral("RESOCONTO") : QString());
        // Sort kind 2 (delay) and direction 0 (descending), in the numbering of frmOrdinamento;
        // the dialog opens on these until the user picks something else for this tab.
        m_ordine[k] = {2, 0};
    }
    // Connected after the loop because adding the first tab makes it current and emits
    // currentChanged, which would load a table before any kind has been chosen.
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmArchivioVideo::CambiaScheda);

    auto *cmdStampa = pulsanteComando(this, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"));
    auto *cmdGrafico = pulsanteComando(this, QStringLiteral("cmdGrafico"), QStringLiteral("Grafico"));
    auto *cmdOrdina = pulsanteComando(this, QStringLiteral("cmdOrdina"), QStringLiteral("Ordina..."));
    auto *cmdOK = pulsanteComando(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdRitardiMassimi->setToolTip(QStringLiteral("Evidenzia i ritardi giunti al ritardo massimo."));
    connect(cmdStampa, &QPushButton::clicked, this, &frmArchivioVideo::Stampa);
    connect(cmdGrafico, &QPushButton::clicked, this, &frmArchivioVideo::Grafico);
    connect(cmdOrdina, &QPushButton::clicked, this, &frmArchivioVideo::Ordina);
    connect(cmdRitardiMassimi, &QPushButton::clicked, this, &frmArchivioVideo::RitardiMassimi);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *destra = new QVBoxLayout;
    destra->addWidget(cmdStampa);
    destra->addWidget(cmdGrafico);
    destra->addStretch();
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(SSTab1);
    sopra->addLayout(destra);
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(cmdOrdina);
    sotto->addWidget(cmdRitardiMassimi);
    sotto->addStretch();
    sotto->addWidget(cmdOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sopra);
    layout->addLayout(sotto);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dimensionaGriglie();
}

void frmArchivioVideo::dimensionaGriglie()
{
    // At a desktop's larger text scale the tables, sized in twips, would carry the window past the
    // smallest screen: there they give up what the window has too much and scroll it.
    const QSize misura(pixelDaTwips(larghezzaGriglie, this), pixelDaTwips(altezzaGriglie, this));
    // The full size is restored before measuring. This method runs from the constructor and again
    // from PreparaGriglie, and without the reset a second run would measure tables that were
    // already reduced.
    for (QTableWidget *g : Griglia)
        g->setFixedSize(misura);
    rimisura(Griglia[0]);
    const QSize eccesso = eccessoSulloSchermo(*this);
    if (eccesso.isNull())
        return;
    // Every table gets the same reduction, so the window keeps its size whichever tab is in front.
    // With tables of 520 x 300 pixels and an excess of 0 x 40, each becomes 520 x 260.
    for (QTableWidget *g : Griglia) {
        g->setFixedSize(misura - eccesso);
        g->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    rimisura(Griglia[0]);
}

void frmArchivioVideo::RunMe(int Stile)
{
    // A kind that does not come from a statistics file falls back to Numeri, so CaricaStatistiche
    // is asked only for kinds that daFile accepts.
    m_tipo = daFile(Stile) ? Stile : Numeri;
    if (Apri())
        exec();
}

void frmArchivioVideo::RunMeSpia(const RisultatoSpia &spia)
{
    m_tipo = spia.ambi ? SpiaAmbi : SpiaNumeri;
    // The result is copied into the window before Apri, which reads the number of tabs and rows
    // from m_spia; tabs filled later read it too.
    m_spia = spia;
    if (Apri())
        exec();
}

void frmArchivioVideo::RunMeAnalisi(const RisultatoAnalisi &analisi)
{
    m_tipo = Analisi;
    m_analisi = analisi;
    if (Apri())
        exec();
}

int frmArchivioVideo::schedaCorrente() const
{
    return SSTab1->currentIndex();
}

QString frmArchivioVideo::NomeTabella() const
{
    // The whole-bet flag is read only for an analysis; for other kinds m_analisi does not describe
    // what is shown.
    return VisteArchivio::NomeTabella(m_tipo, m_tipo == Analisi && m_analisi.interaGiocata());
}

bool frmArchivioVideo::Apri()
{
    // Must come first: it creates the tables that CaricaTabella fills at the end.
    PreparaGriglie();
    // The last tab to show. A spy result with K() of 3 shows tab 0 and tabs 1 to 3; other kinds
    // get 0 and so show tab 0 alone. The clamp keeps the index within the fixed set of tabs.
    const int k = spia(m_tipo) ? std::clamp(m_spia.K(), 0, Schede - 1) : 0;
    for (int t = 1; t < Schede; ++t) {
        SSTab1->setTabVisible(t, t <= k);
        if (t <= k)
            SSTab1->setTabText(t, DidascaliaSchedaSpia(m_spia, t));
    }
    if (spia(m_tipo))
        SSTab1->setTabText(0, QStringLiteral("TOTALE"));
    // With a single detail tab the total is hidden and tab 1 opens in its place; in the other
    // cases tab 0 opens.
    const int prima = k == 1 ? 1 : 0;
    SSTab1->setTabVisible(0, prima == 0);
    // Keeps this switch from going through CambiaScheda, which drops the result of the load. The
    // direct call below passes it on, and the callers use it to decide whether to open the window.
    const QSignalBlocker blocco(SSTab1);
    SSTab1->setCurrentIndex(prima);
    return CaricaTabella(prima);
}

void frmArchivioVideo::PreparaGriglie()
{
    setWindowTitle(Didascalia(m_tipo));
    // An analysis and a spy result know their row count beforehand; a statistics file starts from
    // 0 here.
    const int righe = m_tipo == Analisi ? m_analisi.R() : spia(m_tipo) ? m_spia.X() : 0;
    const bool intera = m_tipo == Analisi && m_analisi.interaGiocata();
    const std::vector<int> larghezze = LarghezzeColonne(m_tipo, larghezzaGriglie);
    for (std::size_t k = 0; k < Griglia.size(); ++k) {
        m_tabelle[k] = VisteArchivio::Griglia(m_tipo, righe, intera);
        QTableWidget *g = Griglia[k];
        g->setColumnCount(m_tabelle[k].Cols());
        for (int c = 0; c < g->columnCount(); ++c)
            g->setColumnWidth(c, pixelDaTwips(larghezze[std::size_t(c)], this));
        Mostra(int(k));
    }
    cmdRitardiMassimi->setVisible(!spia(m_tipo));
    // Measured last, when the column widths and the visibility of the delay button are settled.
    dimensionaGriglie();
}

// Fills a tab on first use; later calls return true at once, so a sort or the marks made on it
// survive switching tabs. Only reading a statistics file can fail here, since the other two kinds
// are already in memory.
bool frmArchivioVideo::CaricaTabella(int scheda)
{
    const std::size_t k = std::size_t(scheda);
    if (m_riempita[k])
        return true;
    m_riempita[k] = true;
    bool riuscita = true;
    {
        // The inner block ends this object's life before the message box further down can appear.
        PuntatoreOccupato puntatore;
        if (m_tipo == Analisi)
            CaricaAnalisi(m_analisi, m_tabelle[k]);
        else if (spia(m_tipo))
            CaricaSpia(m_spia, scheda, m_tabelle[k]);
        else
            riuscita = CaricaStatistiche(m_tipo, m_tabelle[k]);
    }
    Mostra(scheda);
    if (!riuscita)
        Prompter::get().messaggio(QStringLiteral("Impossibile leggere l'archivio dati!"), Prompter::SoloOk,
                                  Prompter::Critico, QStringLiteral("Errore!"));
    return riuscita;
}

void frmArchivioVideo::Mostra(int scheda)
{
    const TabellaArchivio &t = m_tabelle[std::size_t(scheda)];
    QTableWidget *g = Griglia[std::size_t(scheda)];
    // Row 0 of the table holds the headings, so the widget has one row less: table row r goes to
    // widget row r - 1. The max keeps an empty table from asking for -1 rows.
    g->setRowCount(std::max(t.Rows() - 1, 0));
    g->setHorizontalHeaderLabels(t.celle().value(0));
    for (int c = 0; c < t.Cols(); ++c)
        if (QTableWidgetItem *intestazione = g->horizontalHeaderItem(c))
            intestazione->setTextAlignment(Qt::AlignCenter);
    // Column 0 is centred, column 1 only for Ambi, and the rest are right-aligned. The test c < 2
    // must stay ahead of the lookup, as this array has two entries.
    const bool centrate[2] = {true, m_tipo == Ambi};
    for (int r = 1; r < t.Rows(); ++r) {
        for (int c = 0; c < t.Cols(); ++c) {
            auto *cella = new QTableWidgetItem(t.TextMatrix(r, c));
            cella->setTextAlignment(Qt::AlignVCenter |
                                    (c < 2 && centrate[c] ? Qt::AlignHCenter : Qt::AlignRight));
            if (t.Segnata(r)) {
                QFont f = cella->font();
                f.setBold(true);
                cella->setFont(f);
                cella->setForeground(Qt::red);
            }
            // The widget takes ownership of the cell and deletes the one it replaces, so redrawing
            // does not pile up old items.
            g->setItem(r - 1, c, cella);
        }
    }
}

void frmArchivioVideo::CambiaScheda(int scheda)
{
    // Qt sends -1 when no tab is current, which would be no valid index into the tables.
    if (scheda >= 0)
        CaricaTabella(scheda);
}

void frmArchivioVideo::Ordina()
{
    const int scheda = schedaCorrente();
    // References into m_ordine: what the dialog or the toggle writes is remembered for this tab
    // alone.
    auto &[ordineTipo, ordine] = m_ordine[std::size_t(scheda)];
    TabellaArchivio &t = m_tabelle[std::size_t(scheda)];
    if (spia(m_tipo)) {
        // Spy tables have no dialog; each press reverses the direction. Starting from 0, the first
        // press gives 1 and the second returns to 0.
        ordine = ordine == 0 ? 1 : 0;
        t.Ordina(ColonnaOrdinamento(m_tipo, ordineTipo), ordine == 0);
    } else {
        frmOrdinamento dialogo(this);
        // Cancelling leaves the stored choice and the row order alone, so no redraw is needed.
        if (!dialogo.RunMe(ordineTipo, ordine))
            return;
        t.Ordina(ColonnaOrdinamento(m_tipo, ordineTipo), ordine == 0);
    }
    Mostra(scheda);
}

void frmArchivioVideo::RitardiMassimi()
{
    const int scheda = schedaCorrente();
    int segnate = 0;
    {
        PuntatoreOccupato puntatore;
        segnate = m_tabelle[std::size_t(scheda)].SegnaRitardiMassimi();
    }
    // Redrawn before the message, so the table behind it already shows the outcome of the search.
    Mostra(scheda);
    if (segnate == 0)
        Prompter::get().messaggio(MessaggioNessunRitardo(m_tipo), Prompter::SoloOk, Prompter::Informazione,
                                  QStringLiteral("Attenzione!"));
}

void frmArchivioVideo::Stampa()
{
    GrigliaStampa griglia;
    griglia.Tag = NomeTabella();
    griglia.celle = m_tabelle[std::size_t(schedaCorrente())].celle();
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoTabelleAnalisi(griglia, 1, QString());
}

void frmArchivioVideo::Grafico()
{
    using Voce = void (frmArchivioGrafico::*)(const TabellaArchivio &, const QString &);
    // Indexed by ModelloGrafico::voceDi, so the order here must match its numbering: a result of
    // 5, for example, calls RunMeSpia. The lookup is unchecked, so a new value there needs an
    // entry here.
    static const std::array<Voce, 7> voci = {
        &frmArchivioGrafico::RunMeAmbate,  &frmArchivioGrafico::RunMeAmbi,  &frmArchivioGrafico::RunMePD,
        &frmArchivioGrafico::RunMeCons,    &frmArchivioGrafico::RunMeSomma, &frmArchivioGrafico::RunMeSpia,
        &frmArchivioGrafico::RunMeAnalisi,
    };
    frmArchivioGrafico grafico(this);
    (grafico.*voci[std::size_t(ModelloGrafico::voceDi(m_tipo))])(m_tabelle[std::size_t(schedaCorrente())],
                                                                 NomeTabella());
}
