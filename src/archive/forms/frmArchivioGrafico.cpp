/*
 * Draws a statistics table as a chart, with a scroll bar to move along its rows and a combo box
 * for the style. Each public entry point passes its kind of table to RunMe, which builds the
 * model, sets up the controls, draws once and opens the window. From then on, each change of
 * position or style calls Disegna, which either hands the model to the 3D view or builds a new 2D
 * chart, and brings the matching page of the stack to the front. The m_pronto flag holds back
 * drawing while the controls are being set up.
 */
#include "archive/forms/frmArchivioGrafico.h"

#include "archive/forms/Grafico3D.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/Twips.h"
#include "engine/forms/AsseIntero.h"
#include "engine/forms/CategorieIntere.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

frmArchivioGrafico::frmArchivioGrafico(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_pila(new QStackedWidget(this)), m_vista2D(new QChartView(this)), m_vista3D(new Grafico3D(this)),
      m_scorri(new QScrollBar(Qt::Horizontal, this)), cboStile(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Grafico"));
    m_vista2D->setObjectName(QStringLiteral("MSChart1"));
    m_vista2D->setRenderHint(QPainter::Antialiasing);
    // The arrow keys scroll the table, whatever part of the window was clicked.
    m_vista2D->setFocusPolicy(Qt::NoFocus);
    m_vista3D->setFocusPolicy(Qt::NoFocus);
    m_pila->addWidget(m_vista2D);
    m_pila->addWidget(m_vista3D);
    m_scorri->setObjectName(QStringLiteral("HScroll1"));
    cboStile->setObjectName(QStringLiteral("cboStile"));
    cboStile->setFocusPolicy(Qt::ClickFocus);
    m_scorri->setFixedWidth(pixelDaTwips(1500, this));
    cboStile->setFixedWidth(pixelDaTwips(1500, this));

    auto *comandi = new QVBoxLayout;
    comandi->addWidget(m_scorri);
    comandi->addWidget(cboStile);
    auto *sotto = new QHBoxLayout;
    sotto->addStretch();
    sotto->addLayout(comandi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pila, 1);
    layout->addLayout(sotto);
    // The chart draws in whatever room it has: on a screen too small for its size in twips, as at a
    // desktop's larger text scale, the window takes the room there is.
    resize(entroSchermo(*this, QSize(pixelDaTwips(9480, this), pixelDaTwips(6195, this))));

    // Both signals lead to the same full redraw, which reads the position and the style from the
    // controls themselves, so their arguments are not needed.
    connect(m_scorri, &QScrollBar::valueChanged, this, &frmArchivioGrafico::Disegna);
    connect(cboStile, &QComboBox::currentIndexChanged, this, &frmArchivioGrafico::Disegna);
}

void frmArchivioGrafico::RunMeAmbate(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::Ambate, griglia, tag);
}

void frmArchivioGrafico::RunMeAmbi(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::Ambi, griglia, tag);
}

void frmArchivioGrafico::RunMePD(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::PariDispari, griglia, tag);
}

void frmArchivioGrafico::RunMeSomma(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::Somma, griglia, tag);
}

void frmArchivioGrafico::RunMeCons(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::Consecutivi, griglia, tag);
}

void frmArchivioGrafico::RunMeSpia(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::Spia, griglia, tag);
}

void frmArchivioGrafico::RunMeAnalisi(const TabellaArchivio &griglia, const QString &tag)
{
    RunMe(ModelloGrafico::Analisi, griglia, tag);
}

void frmArchivioGrafico::RunMe(ModelloGrafico::Voce voce, const TabellaArchivio &griglia, const QString &tag)
{
    // Filling the controls makes them emit change signals. With the flag down, Disegna ignores
    // these, so the chart is not drawn several times over, or for a combo box that is still empty;
    // one explicit call follows when all is ready.
    m_pronto = false;
    m_modello = ModelloGrafico::da(voce, griglia, tag);
    ImpostaComandi();
    m_pronto = true;
    Disegna();
    // The scroll bar takes the focus so that the arrow keys work as soon as the window opens.
    m_scorri->setFocus();
    exec();
}

// Puts the controls back to the first rows and the first style, whatever an earlier table left in
// them. It needs the model already built, and m_pronto false.
void frmArchivioGrafico::ImpostaComandi()
{
    m_scorri->setRange(0, m_modello.massimo);
    m_scorri->setPageStep(m_modello.passo);
    m_scorri->setSingleStep(1);
    m_scorri->setValue(0);
    cboStile->clear();
    // The items follow the order of StiliGrafico, because Disegna uses the combo box index to look
    // up the style in that same list.
    for (const StileGrafico &s : StiliGrafico())
        cboStile->addItem(s.nome);
    cboStile->setCurrentIndex(0);
}

void frmArchivioGrafico::Disegna()
{
    if (!m_pronto)
        return;
    PuntatoreOccupato puntatore;
    // A combo box with no selection reports -1, which is raised to 0 so that the first style is
    // used instead of an index outside the list.
    const StileGrafico &stile = StiliGrafico()[std::size_t(std::max(cboStile->currentIndex(), 0))];
    if (stile.treD) {
        m_vista3D->mostra(m_modello, m_scorri->value(), stile.forma);
        m_pila->setCurrentWidget(m_vista3D);
    } else {
        disegna2D(stile, m_scorri->value());
        m_pila->setCurrentWidget(m_vista2D);
    }
    // The minimum is 0, so the sum is zero only when the maximum is 0 too: there is nowhere to
    // scroll and the bar is hidden.
    m_scorri->setVisible(m_scorri->minimum() + m_scorri->maximum() != 0);
}

// Builds a complete chart for the rows at the given position and swaps it in at the end, so no
// series or axis of the previous style has to be removed.
void frmArchivioGrafico::disegna2D(const StileGrafico &stile, int valore)
{
    auto *grafico = new QChart;
    grafico->setTitle(m_modello.titolo);
    grafico->setPlotAreaBackgroundBrush(QColor(200, 200, 200));
    grafico->setPlotAreaBackgroundVisible(true);
    // The first row and the number of rows on show; every loop below reads rows prima to prima +
    // quante - 1 of each series.
    const auto [prima, quante] = m_modello.finestra(valore);
    // Only the visible rows are compared, so the vertical scale changes while scrolling. Starting
    // from 0 keeps the maximum defined when there are no rows.
    int64_t massimo = 0;
    for (const auto &s : m_modello.serie)
        for (int i = 0; i < quante; ++i)
            massimo = std::max(massimo, s[std::size_t(prima + i)]);
    auto *asseY = new QValueAxis;
    grafico->addAxis(asseY, Qt::AlignLeft);

    if (stile.forma == StileGrafico::Barre) {
        auto *barre = new QBarSeries;
        for (std::size_t s = 0; s < m_modello.serie.size(); ++s) {
            // The value lookup gives an empty name, not a failure, if a series has no entry in the
            // list of names.
            auto *insieme = new QBarSet(m_modello.nomiSerie.value(int(s)));
            for (int i = 0; i < quante; ++i)
                insieme->append(double(m_modello.serie[s][std::size_t(prima + i)]));
            barre->append(insieme);
        }
        barre->setLabelsVisible(true);
        barre->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        // The chart takes ownership of the series, which must be in the chart before the axes can
        // be attached to it; the lines below follow the same order.
        grafico->addSeries(barre);
        auto *asseX = new QBarCategoryAxis;
        asseX->append(m_modello.etichette.mid(prima, quante));
        grafico->addAxis(asseX, Qt::AlignBottom);
        barre->attachAxis(asseX);
        barre->attachAxis(asseY);
        mostraCategorieIntere(grafico, asseX);
    } else {
        auto *asseX = new QCategoryAxis;
        asseX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        asseX->setStartValue(0);
        // Row i fills the stretch from i to i + 1 with its label in the middle. The third visible
        // row, i = 2, covers 2 to 3 and its point is placed at 2.5, right over the label.
        for (int i = 0; i < quante; ++i)
            asseX->append(m_modello.etichette[prima + i], i + 1);
        // With no rows the range would run from 0 to 0; at least one unit of width is kept.
        asseX->setRange(0, std::max(quante, 1));
        grafico->addAxis(asseX, Qt::AlignBottom);
        mostraCategorieIntere(grafico, asseX, m_modello.etichette.mid(prima, quante));
        for (std::size_t s = 0; s < m_modello.serie.size(); ++s) {
            auto *linea = new QLineSeries;
            linea->setName(m_modello.nomiSerie.value(int(s)));
            if (stile.forma == StileGrafico::Incrementi) {
                linea->append(m_modello.gradini(int(s), valore));
            } else {
                for (int i = 0; i < quante; ++i)
                    linea->append(i + 0.5, double(m_modello.serie[s][std::size_t(prima + i)]));
            }
            QAbstractSeries *serie = linea;
            if (stile.forma == StileGrafico::Area) {
                // The area is bounded above by the line and, with no lower line given, filled down
                // to the horizontal axis. The area then takes the line's place in the chart, which
                // is why it copies the name.
                auto *area = new QAreaSeries(linea);
                area->setName(linea->name());
                area->setPointLabelsVisible(true);
                area->setOpacity(0.7);
                serie = area;
            } else {
                linea->setPointLabelsVisible(true);
            }
            linea->setPointLabelsFormat(QStringLiteral("@yPoint"));
            grafico->addSeries(serie);
            serie->attachAxis(asseX);
            serie->attachAxis(asseY);
        }
    }
    // A tenth more than the largest value leaves room for the values written over the points.
    impostaAsseIntero(grafico, asseY, double(massimo) * 1.1);
    // The view takes over the new chart but gives up the old one without deleting it, so the old
    // pointer is fetched first and freed after the swap. Otherwise every scroll step would leave a
    // chart behind.
    QChart *vecchio = m_vista2D->chart();
    m_vista2D->setChart(grafico);
    delete vecchio;
}
