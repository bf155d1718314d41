/*
 * Drives the archive's windows as a user would, with clicks and keys, and checks the texts, tables
 * and charts they show. The windows run modally, so each test sets up an AzioneModale with the
 * steps to take before it calls RunMe, and those steps must end by closing the window or the call
 * would not return. A window opened from another one gets its own nested action, set up before the
 * click that opens it. What the steps see is gathered in local variables and compared once RunMe
 * is back. The archive and its statistics are written to disk beforehand.
 */
#include "ArchivioProva.h"
#include "AsseMostrato.h"
#include "AzioneModale.h"
#include "TestoIntero.h"

#include "archive/CreaStatistiche.h"
#include "archive/VisteArchivio.h"
#include "archive/forms/Grafico3D.h"
#include "archive/forms/frmArchivioAnalisi.h"
#include "archive/forms/frmArchivioGrafico.h"
#include "archive/forms/frmArchivioSpia.h"
#include "archive/forms/frmArchivioVideo.h"
#include "core/Avanzamento.h"
#include "engine/forms/GrigliaPronostico.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

void clic(QDialog &d, const char *nome)
{
    QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
}

// The title of the frame around the grid is the running summary: numbers in play, fixed ones and
// resulting columns.
QString riepilogo(QDialog &d)
{
    return figlio<QGroupBox>(d, "fraGriglia")->title();
}

GrigliaPronostico *griglia(QDialog &d)
{
    return figlio<GrigliaPronostico>(d, "Griglia");
}

// Fixture shared by the window tests: it resets the season filter and prepares archives,
// statistics and an open chart for the tests that need them.
class Impostazioni : public CartellaArchivio
{
protected:
    void SetUp() override
    {
        CartellaArchivio::SetUp();
        // These globals outlive a test, so a season range chosen in one would otherwise carry over
        // to the next.
        gArchivioFiltroDa = 0;
        gArchivioFiltroA = 0;
    }

    // Thirty draws and their statistics, the viewer of the pairs, and its chart, where azione
    // acts before the chart is closed.
    void suGraficoAmbi(const std::function<void(frmArchivioGrafico &)> &azione)
    {
        std::vector<RecordEstrazione> v;
        // The two numbers lie 5 apart around a circle of 20, so they never coincide: k = 15 gives
        // 16 and 1.
        for (int k = 1; k <= 30; ++k)
            v.push_back(estrazione(k, 1, 1, 2020, {k % 20 + 1, (k + 5) % 20 + 1}));
        scriviArchivio(v);
        AvanzamentoMuto muto;
        // The viewer reads these statistics files, so they have to be written before it opens.
        ASSERT_TRUE(CreaStatistiche(FiltroStagioni(0, 0), muto));
        AzioneModale vista([&](QDialog &d) {
            AzioneModale grafico(
                [&](QDialog &g) {
                    // The cast relies on the window name given to this action, which names the
                    // same class.
                    azione(static_cast<frmArchivioGrafico &>(g));
                    g.reject();
                },
                &d, "frmArchivioGrafico");
            // This click returns once the chart is closed, and the viewer can be closed after it.
            clic(d, "cmdGrafico");
            d.accept();
        });
        frmArchivioVideo video;
        video.RunMe(1);
    }

    // n draws, one a day: 1 to 9 on even days, 11 to 19 on odd ones, 20 in every draw and 10 in
    // none, so that the numbers' first ten rows chart counts up to n.
    void statisticheDi(int n)
    {
        std::vector<RecordEstrazione> v;
        for (int k = 1; k <= n; ++k) {
            const QDate giorno = QDate(2000, 1, 1).addDays(k);
            // Number 10 is never drawn, so its delay grows to n and is the largest value among the
            // first ten rows. Numbers 1 to 9 come in about half of the draws, and 20 lies outside
            // those rows.
            const int primo = k % 2 == 0 ? 1 : 11;
            v.push_back(estrazione(k, giorno.day(), giorno.month(), giorno.year(),
                                   {primo, primo + 1, primo + 2, primo + 3, primo + 4, primo + 5, primo + 6,
                                    primo + 7, primo + 8, 20}));
        }
        scriviArchivio(v);
        AvanzamentoMuto muto;
        ASSERT_TRUE(CreaStatistiche(FiltroStagioni(0, 0), muto));
    }

    // The largest value of the rows the chart shows.
    static int64_t massimoMostrato(const frmArchivioGrafico &g)
    {
        // Takes the rows visible with the scroll bar at its start and looks through all the series
        // there; with no rows the result is 0.
        const auto [prima, quante] = g.modello().finestra(0);
        int64_t massimo = 0;
        for (const auto &s : g.modello().serie)
            for (int i = prima; i < prima + quante; ++i)
                massimo = std::max(massimo, s[std::size_t(i)]);
        return massimo;
    }
};

} // namespace

TEST_F(Impostazioni, TheSpyWindowCountsTypedNumbersAndCouplesItsLists)
{
    // The second draw mixes valid numbers with an empty entry, a 30 and a repeated 4, plus a
    // Numerone, to see what the load button makes of them.
    scriviArchivio({estrazione(1, 1, 1, 2020, {1, 2}), estrazione(2, 2, 1, 2020, {4, 0, 9, 30, 17, 4}, 5)});
    QStringList righe;
    AzioneModale azione([&](QDialog &d) {
        righe << riepilogo(d);
        // With no number in play there is nothing to analyse, so the button is disabled until the
        // first one is typed.
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdAnalizza")->isEnabled());
        EXPECT_EQ(figlio<QLineEdit>(d, "txtEstrazioni")->text(), QStringLiteral("6"));
        QTest::keyClicks(griglia(d), QStringLiteral("07"));
        righe << riepilogo(d);
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdAnalizza")->isEnabled());
        // 21 names no number; then 5 and Enter cycles the current cell (7, just typed), not 5.
        QTest::keyClicks(griglia(d), QStringLiteral("21"));
        // A lone digit waits for a second one. Enter drops it and acts on the current cell,
        // turning 7 from in play to fixed.
        QTest::keyClicks(griglia(d), QStringLiteral("5"));
        QTest::keyClick(griglia(d), Qt::Key_Return);
        righe << riepilogo(d);
        auto *tipo = figlio<QComboBox>(d, "cboGiocata");
        auto *risultati = figlio<QComboBox>(d, "cboRisultati");
        tipo->setCurrentIndex(2);
        risultati->setCurrentIndex(1);
        // One number cannot fill a combination of the longer kind now chosen, so the summary falls
        // to 0 columns.
        righe << riepilogo(d);
        // Changing the kind of play also sets the results list, overriding the second entry chosen
        // just before.
        tipo->setCurrentIndex(0);
        EXPECT_EQ(risultati->currentText(), QStringLiteral("ESTRATTI"));

        // Loads the last draw: 4, 9 and 17 remain. The 0, the 30, the second 4 and the Numerone 5
        // add nothing.
        clic(d, "cmdCarica");
        righe << riepilogo(d);
        // A drag over 1..7 puts the rectangle 1, 2, 6, 7 in play, the fixed ones too.
        QTest::mouseClick(figlio<QToolButton>(d, "cmdAzzeraTutti"), Qt::LeftButton);
        // Typing 06 twice puts 6 in play and then makes it fixed, so the drag has a fixed number
        // to turn back.
        QTest::keyClicks(griglia(d), QStringLiteral("0606"));
        GrigliaPronostico *g = griglia(d);
        QTest::mousePress(g, Qt::LeftButton, {}, g->centroCella(1));
        // A move event has no button of its own; the left button is passed as held down, which is
        // what makes this a drag.
        QMouseEvent movimento(QEvent::MouseMove, g->centroCella(7), g->mapToGlobal(g->centroCella(7)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &movimento);
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->centroCella(7));
        righe << riepilogo(d);
        QTest::mouseClick(figlio<QToolButton>(d, "cmdSelezionaTutti"), Qt::LeftButton);
        righe << riepilogo(d);
        // The archive disappears while the window is open: loading must show a message and leave
        // the twenty numbers as they are.
        QFile::remove(archivio());
        clic(d, "cmdCarica");
        righe << riepilogo(d);
        // Closes the window so that RunMe returns.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioSpia spia;
    spia.RunMe();
    EXPECT_EQ(righe,
              (QStringList{"0 Numeri - 0 colonne", " 1 Numero - 1 colonne", " 1 Numero (1 Fisso) - 1 colonne",
                           " 1 Numero (1 Fisso) - 0 colonne", "3 Numeri - 3 colonne", "4 Numeri - 4 colonne",
                           "20 Numeri - 20 colonne", "20 Numeri - 20 colonne"}));
    EXPECT_EQ(prompter.testiMessaggi(),
              QStringList{QStringLiteral("Attenzione! Impossibile caricare l'archivio estrazioni.")});
}

TEST_F(Impostazioni, TheAnalysisWindowOpensOnAForecastAndCouplesItsLists)
{
    // Entry 0 is unused. State 2 is a fixed number and 1 one in play, so this forecast has twelve
    // numbers, two of them fixed.
    std::array<int16_t, 21> stati{};
    for (int n = 1; n <= 12; ++n)
        stati[std::size_t(n)] = n <= 2 ? 2 : 1;
    const std::array<int16_t, 21> copia = stati;
    AzioneModale azione([&](QDialog &d) {
        auto *sviluppo = figlio<QComboBox>(d, "cboSviluppo");
        auto *giocata = figlio<QComboBox>(d, "cboGiocata");
        EXPECT_EQ(sviluppo->currentText(), QStringLiteral("...in DECINE"));
        EXPECT_EQ(giocata->currentText(), QStringLiteral("ESTRATTO"));
        // Tens that must contain the 2 fixed numbers take 8 of the other 10, which makes 45
        // columns.
        EXPECT_EQ(riepilogo(d), QStringLiteral("12 Numeri (2 Fissi) - 45 colonne"));
        sviluppo->setCurrentIndex(13);
        EXPECT_EQ(giocata->currentText(), QStringLiteral("DECINA"));
        sviluppo->setCurrentIndex(2);
        EXPECT_EQ(giocata->currentText(), QStringLiteral("TERNO"));
        // A longer result than the combinations of three can give is not accepted, and the list
        // goes back to TERNO.
        giocata->setCurrentIndex(6);
        EXPECT_EQ(giocata->currentText(), QStringLiteral("TERNO"));

        auto *ordinamento = figlio<QGroupBox>(d, "fraOrdinamento");
        EXPECT_FALSE(ordinamento->isVisible());
        // Taken before the extra frame appears, to compare with the size afterwards.
        const QSize prima = d.size();
        QTest::mouseClick(figlio<QToolButton>(d, "cmdSelezionaTutti"), Qt::LeftButton);
        sviluppo->setCurrentIndex(9);
        // Ten numbers out of twenty can be chosen in 184.756 ways.
        EXPECT_EQ(riepilogo(d), QStringLiteral("20 Numeri - 184.756 colonne"));
        EXPECT_FALSE(ordinamento->isVisible());
        figlio<QRadioButton>(d, "optTipo1")->setChecked(true);
        EXPECT_TRUE(ordinamento->isVisible());
        // The choice of results appears in the room the window kept for it.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(d.size(), prima);
        EXPECT_TRUE(figlio<QRadioButton>(d, "optOrdinamento2")->isChecked());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioAnalisi analisi;
    analisi.RunMePronostico(stati, 9);
    // The window works on its own copy, so the caller's forecast must come back unchanged.
    EXPECT_EQ(stati, copia);
}

TEST_F(Impostazioni, AnAnalysisRunsOverTheSeasonsChosenAndTheWindowStaysForTheNext)
{
    std::vector<RecordEstrazione> v;
    // One draw for each season from 2014 to 2020, with the year also used as the draw's number.
    for (int anno = 2014; anno <= 2020; ++anno)
        v.push_back(estrazione(anno, 1, 1, anno, {1, 2, 3}));
    scriviArchivio(v);
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        QTest::keyClicks(griglia(d), QStringLiteral("0102"));
        // Seasons 2020 to 2016 run on 2016 alone.
        QTest::mouseClick(figlio<QCheckBox>(d, "chkDaA0"), Qt::LeftButton);
        QTest::mouseClick(figlio<QCheckBox>(d, "chkDaA1"), Qt::LeftButton);
        figlio<QComboBox>(d, "cboDaA0")->setCurrentText(QStringLiteral("2020"));
        figlio<QComboBox>(d, "cboDaA1")->setCurrentText(QStringLiteral("2016"));
        // Two rounds from the same window show that its choices survive a finished analysis. The
        // action is made anew in each round because each analysis opens a viewer of its own.
        for (int volta = 0; volta < 2; ++volta) {
            AzioneModale video(
                [&](QDialog &r) {
                    auto &vista = static_cast<frmArchivioVideo &>(r);
                    // Row 1 is the first result below the heading: column 0 holds its label and
                    // column 4 its cycle.
                    visti << r.windowTitle() << vista.tabella(0).TextMatrix(1, 0)
                          << vista.tabella(0).TextMatrix(1, 4);
                    r.accept();
                },
                &d, "frmArchivioVideo");
            clic(d, "cmdAnalizza");
            EXPECT_TRUE(d.isVisible());
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioAnalisi analisi;
    analisi.RunMe();
    // One draw analysed, hit: cycle 1 / 1.
    EXPECT_EQ(visti, (QStringList{"Archivio [ANALISI NUMERI]", "Intera Giocata", "1,00   ",
                                  "Archivio [ANALISI NUMERI]", "Intera Giocata", "1,00   "}));
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());
}

TEST_F(Impostazioni, TheSpyAnalysisShowsItsTabsAndAFailureShowsNothing)
{
    scriviArchivio({estrazione(1, 1, 1, 2020, {3, 7}), estrazione(2, 2, 1, 2020, {5, 6}),
                    estrazione(3, 3, 1, 2020, {1})});
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        // Numbers 3 and 7 with the second kind of play form the one pair 3-7, which the first draw
        // alone contains.
        QTest::keyClicks(griglia(d), QStringLiteral("0307"));
        figlio<QComboBox>(d, "cboGiocata")->setCurrentIndex(1);
        AzioneModale video(
            [&](QDialog &r) {
                auto &vista = static_cast<frmArchivioVideo &>(r);
                // The viewer opens on tab 1, the combination, rather than on the total in tab 0.
                // The heading of that tab carries the number of times it was found.
                visti << r.windowTitle() << QString::number(vista.schedaCorrente())
                      << vista.tabella(1).TextMatrix(0, 1);
                r.accept();
            },
            &d, "frmArchivioVideo");
        clic(d, "cmdAnalizza");
        // Without the archive the second analysis must fail with a message and open no viewer,
        // which is why visti ends up with a single set of entries.
        QFile::remove(archivio());
        clic(d, "cmdAnalizza");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioSpia spia;
    spia.RunMe();
    EXPECT_EQ(visti, (QStringList{"Archivio [NUMERI SPIA]", "1", "FREQUENZA (1)"}));
    EXPECT_EQ(prompter.testiMessaggi(),
              QStringList{QStringLiteral("Attenzione! Impossibile effettuare l'analisi.")});
}

TEST_F(Impostazioni, AnnullaStopsALongAnalysisAndNothingIsShown)
{
    std::vector<RecordEstrazione> v;
    // Combinations of ten from all twenty numbers, checked over 3000 draws, give the analysis
    // enough work for Escape to arrive while it is still running.
    for (int k = 0; k < 3000; ++k)
        v.push_back(estrazione(k, 1, 1, 2020, {k % 20 + 1, (k * 7) % 20 + 1, (k * 3) % 20 + 1}));
    scriviArchivio(v);
    // Records that the progress window really appeared; otherwise the test could pass without
    // having stopped anything.
    bool premuto = false;
    AzioneModale azione([&](QDialog &d) {
        QTest::mouseClick(figlio<QToolButton>(d, "cmdSelezionaTutti"), Qt::LeftButton);
        figlio<QComboBox>(d, "cboSviluppo")->setCurrentIndex(9);
        figlio<QRadioButton>(d, "optTipo1")->setChecked(true);
        AzioneModale ferma(
            [&](QDialog &p) {
                premuto = true;
                // This Escape goes to the progress window and stops the analysis; the one further
                // down closes the analysis window itself.
                QTest::keyClick(&p, Qt::Key_Escape);
            },
            &d, "frmArchivioCreaAnalisi");
        clic(d, "cmdAnalizza");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioAnalisi analisi;
    analisi.RunMe();
    EXPECT_TRUE(premuto);
    // Stopping is the user's choice, so it must not be reported as a failed analysis.
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());
}

TEST_F(Impostazioni, TheViewersChartShowsTenRowsAtATimeInEveryStyle)
{
    suGraficoAmbi([](frmArchivioGrafico &g) {
        EXPECT_EQ(g.modello().titolo, QStringLiteral("Ambi "));
        auto *scorri = figlio<QScrollBar>(g, "HScroll1");
        // 190 pairs less the ten shown at a time leave 180 as the last starting row.
        EXPECT_EQ(scorri->maximum(), 180);
        EXPECT_EQ(scorri->pageStep(), 18);
        EXPECT_TRUE(scorri->isVisible());
        QChart *c = g.vista2D()->chart();
        EXPECT_EQ(c->title(), QStringLiteral("Ambi "));
        auto *assi = qobject_cast<QBarCategoryAxis *>(c->axes(Qt::Horizontal).value(0));
        // A failed assertion leaves just this lambda; suGraficoAmbi still closes the chart and the
        // viewer.
        ASSERT_NE(assi, nullptr);
        EXPECT_EQ(assi->categories().first(), QStringLiteral("1-2"));
        scorri->setValue(180);
        // The axis is looked up again after scrolling, because the earlier pointer may belong to a
        // chart that has been replaced.
        assi = qobject_cast<QBarCategoryAxis *>(g.vista2D()->chart()->axes(Qt::Horizontal).value(0));
        EXPECT_EQ(assi->categories().size(), 10);
        // Position 180 starts at the 181st pair: four pairs begin with 16, three with 17, two with
        // 18 and one with 19.
        EXPECT_EQ(assi->categories().first(), QStringLiteral("16-17"));
        EXPECT_EQ(assi->categories().last(), QStringLiteral("19-20"));
        auto *stile = figlio<QComboBox>(g, "cboStile");
        EXPECT_EQ(stile->count(), 8);
        stile->setCurrentIndex(4);
        EXPECT_EQ(g.findChild<QStackedWidget *>()->currentWidget()->objectName(),
                  QStringLiteral("Grafico3D"));
        for (int s = 0; s < 8; ++s) {
            stile->setCurrentIndex(s);
            // Grabbing the window forces it to paint, so each style's drawing code runs even
            // though the picture itself is not compared.
            g.grab();
        }
    });
}

// The chart's labels under the categories read whole in every flat style, also with the larger
// type of a desktop: pairs such as "16-17" included.
TEST_F(Impostazioni, TheViewersChartShowsItsLabelsWhole)
{
    // Set before any window is built, so that the viewer and its chart are laid out with the
    // larger type.
    const CarattereApplicazione carattere(12);
    int provati = 0;
    suGraficoAmbi([&](frmArchivioGrafico &g) {
        auto *stile = figlio<QComboBox>(g, "cboStile");
        // The last ten pairs have two digits on both sides, the longest labels of the table.
        figlio<QScrollBar>(g, "HScroll1")->setValue(180);
        for (int s = 0; s < stile->count(); ++s) {
            stile->setCurrentIndex(s);
            // The flat styles share this one view; the others show a different page and are
            // skipped.
            if (g.findChild<QStackedWidget *>()->currentWidget() != g.vista2D())
                continue;
            // Lets pending layout and paint work finish before the drawn texts are collected.
            QApplication::processEvents();
            const QStringList disegnati = testiDisegnati(*g.vista2D());
            for (const QString &etichetta : g.modello().etichette.mid(180, 10))
                EXPECT_TRUE(disegnati.contains(etichetta.trimmed()))
                    << s << ' ' << etichetta.toStdString() << " in " << disegnati.join(u'|').toStdString();
            ++provati;
        }
    });
    // Four of the eight styles are flat; the count makes sure that the loop did not skip them all.
    EXPECT_EQ(provati, 4);
}

// The value axis of the chart, opened as the user opens it: Archivi > Ritardi e Frequenze > Numeri,
// then "Grafico".
TEST_F(Impostazioni, CountsTickOnWholeNumbersInEveryFlatStyleAtSmallAndLargeCounts)
{
    // A small count tempts an axis into fractional ticks, while a large one needs steps wider than
    // 1.
    for (const int estrazioni : {4, 1500}) {
        SCOPED_TRACE(estrazioni);
        statisticheDi(estrazioni);
        int provati = 0;
        AzioneModale vista([&](QDialog &d) {
            AzioneModale grafico(
                [&](QDialog &finestra) {
                    auto &g = static_cast<frmArchivioGrafico &>(finestra);
                    // Confirms the premise of the test: the visible rows really reach the count
                    // that the axis is checked against.
                    EXPECT_EQ(massimoMostrato(g), estrazioni);
                    auto *stile = figlio<QComboBox>(g, "cboStile");
                    auto *pila = g.findChild<QStackedWidget *>();
                    // Steps through the styles with the Down key until the page is no longer the
                    // flat view, which works because the flat styles come first in the list.
                    for (; pila->currentWidget() == g.vista2D(); QTest::keyClick(stile, Qt::Key_Down)) {
                        QApplication::processEvents();
                        // An empty text means that the axis has no defect; anything else describes
                        // it in the failure message.
                        EXPECT_EQ(difettoAsseIntero(*g.vista2D(), double(estrazioni)), "")
                            << stile->currentText().toStdString();
                        ++provati;
                    }
                    g.reject();
                },
                &d, "frmArchivioGrafico");
            QTest::mouseClick(figlio<QPushButton>(d, "cmdGrafico"), Qt::LeftButton);
            d.accept();
        });
        frmArchivioVideo video;
        video.RunMe(VisteArchivio::Numeri);
        // Checked for both counts, so a loop that ended early or never started would not go
        // unnoticed.
        EXPECT_EQ(provati, 4);
    }
}
