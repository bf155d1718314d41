/*
 * Opens the analysis dialog on a tiny and a huge column file and checks the axis of its three
 * charts against the tallest bar. The checks run inside an action prepared before the dialog
 * opens, which leaves the measured maxima in a vector for the test body to examine once the dialog
 * has closed.
 */
#include "AsseMostrato.h"
#include "AzioneModale.h"

#include "../strumenti/CartellaProva.h"

#include "checking/forms/frmAnalisi.h"
#include "core/PrompterScriptato.h"

#include <QBarSeries>
#include <QBarSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using FileProva::colonna;

namespace {

double valoreMassimo(const QChartView &vista)
{
    // Starting from 0 makes a chart without bars report 0. The cast below is unchecked, so only
    // charts made of bar series may be passed in.
    double massimo = 0;
    const auto serie = vista.chart()->series();
    for (QAbstractSeries *s : serie)
        for (QBarSet *insieme : static_cast<QBarSeries *>(s)->barSets())
            for (int i = 0; i < insieme->count(); ++i)
                massimo = std::max(massimo, insieme->at(i));
    return massimo;
}

class GraficiAnalisi : public CartellaProva
{
protected:
    PrompterScriptatoInstallato p;
};

} // namespace

// The counts of the three charts of "Analisi colonne", from three columns to every column of the
// twenty numbers.
TEST_F(GraficiAnalisi, CountsTickOnWholeNumbersAtSmallAndLargeCounts)
{
    const struct
    {
        const char *nome;
        std::vector<Colonna> colonne;
        // Numbers 1, 3, 5, 7 and 9 are in all three small columns, hence 3; among all ten-number
        // columns out of twenty, one number occurs C(19, 9) = 92378 times.
        double numeroPiuPresente;
    } casi[] = {
        {"tre.Cvc",
         {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 11}),
          colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19})},
         3},
        {"integrale.Cvc", FileProva::integrale(20), 92378},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString sorgente = file(c.nome, c.colonne, FileProva::codaProva(0xFFFFF, 1));
        std::vector<double> massimi;
        AzioneModale leggi([&](QDialog &d) {
            auto *schede = figlio<QTabWidget>(d, "SSTab1");
            for (const char *nome : {"MSChart1", "MSChart2", "MSChart3"}) {
                auto *grafico = figlio<QChartView>(d, nome);
                // One Right key moves a single tab, so the chart names must be listed in tab
                // order.
                if (schede->currentWidget() != grafico->parentWidget())
                    QTest::keyClick(schede->tabBar(), Qt::Key_Right);
                QApplication::processEvents();
                massimi.push_back(valoreMassimo(*grafico));
                EXPECT_EQ(difettoAsseIntero(*grafico, massimi.back()), "") << nome;
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmAnalisi().RunMe(sorgente, QString());
        // Without this stop, a dialog that never ran the action would leave the vector empty and
        // the next line would read past its end.
        ASSERT_EQ(massimi.size(), 3u);
        EXPECT_EQ(massimi[0], c.numeroPiuPresente);
    }
}
