/*
 * Drives three dialogs as a user would, one with a list and chart of percentages, one with a
 * read-only text and one with an editable comment, and checks what they show and hand back. RunMe
 * returns only once its dialog has closed, so each AzioneModale is set up before it and its lambda
 * runs while the dialog is open. The lambda copies what it sees into locals captured by reference,
 * then closes the dialog. The expectations on those locals follow RunMe.
 */
#include "AsseMostrato.h"
#include "AzioneModale.h"

#include "engine/forms/frmCommento.h"
#include "engine/forms/frmCronologia.h"
#include "engine/forms/frmVinciteGarantite.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

TEST(frmVinciteGarantite, ListsDescendingChartsAscendingAndClosesWithEscape)
{
    TabellaVinciteGarantite t{};
    // The first index is the points, the second the number of wins: t[9][10] reads "10+ Nove |
    // 12,50", 10 being shown as "10+". The three values are exact in binary, so the chart's
    // numbers can be compared with no tolerance.
    t[9][10] = 12.5f;
    t[10][1] = 2.25f;
    t[0][3] = 85.25f;
    QString esatti;
    QStringList righe, etichette;
    QList<qreal> valori;
    bool grassetto = false;
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), " Resoconto analisi");
        esatti = figlio<QLabel>(d, "lblEsatti")->text();
        auto *elenco = figlio<QTreeWidget>(d, "lstV");
        for (int i = 0; i < elenco->topLevelItemCount(); ++i)
            righe << elenco->topLevelItem(i)->text(0) + QStringLiteral(" | ") +
                         elenco->topLevelItem(i)->text(1);
        grassetto = elenco->topLevelItem(0)->font(1).bold();
        const QChart *grafico = figlio<QChartView>(d, "MSChart1")->chart();
        const auto serie = grafico->series();
        EXPECT_EQ(serie.size(), 1);
        // EXPECT_EQ does not stop the lambda, so an empty chart has to be kept from serie[0] here.
        if (!serie.isEmpty()) {
            auto *barre = static_cast<QBarSeries *>(serie[0]);
            for (int i = 0; i < barre->barSets()[0]->count(); ++i)
                valori << barre->barSets()[0]->at(i);
            const auto assi = grafico->axes(Qt::Horizontal);
            etichette = static_cast<QBarCategoryAxis *>(assi[0])->categories();
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmVinciteGarantite finestra;
    finestra.RunMe(t, 7);
    EXPECT_EQ(esatti, "con 7 numeri esatti");
    // The same three cells in opposite orders: the list goes from ten points down to zero, the
    // chart from zero up to ten.
    EXPECT_EQ(righe, QStringList({"1 Dieci | 2,25", "10+ Nove | 12,50", "3 Zero | 85,25"}));
    EXPECT_TRUE(grassetto);
    EXPECT_EQ(etichette, QStringList({"Zero", "Nove", "Dieci"}));
    EXPECT_EQ(valori, QList<qreal>({85.25, 12.5, 2.25}));
}

// The chart's axis of percentages ticks on whole numbers whether the largest share is small or
// nearly all of the outcomes.
TEST(frmVinciteGarantite, ThePercentagesTickOnWholeNumbers)
{
    const struct
    {
        int punti, vincite;
        float percentuale;
    } casi[] = {{10, 1, 2.25f}, {9, 2, 1.5f}, {0, 3, 97.75f}};
    for (const auto &c : casi) {
        TabellaVinciteGarantite t{};
        // With one cell set, its percentage is the largest share, the value the axis has to reach.
        t[std::size_t(c.punti)][std::size_t(c.vincite)] = c.percentuale;
        AzioneModale azione([&](QDialog &d) {
            // Events still pending from the opening are handled first, so that the axis is
            // examined as the user would see it.
            QApplication::processEvents();
            EXPECT_EQ(difettoAsseIntero(*figlio<QChartView>(d, "MSChart1"), double(c.percentuale)), "");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmVinciteGarantite finestra;
        finestra.RunMe(t, 7);
    }
}

TEST(frmVinciteGarantite, TableOfZerosShowsEmptyListAndChart)
{
    // Both start at -1, which no count can give, so a 0 at the end was read from the dialog.
    int righe = -1;
    qsizetype serie = -1;
    AzioneModale azione([&](QDialog &d) {
        righe = figlio<QTreeWidget>(d, "lstV")->topLevelItemCount();
        serie = figlio<QChartView>(d, "MSChart1")->chart()->series().size();
        d.close();
    });
    frmVinciteGarantite finestra;
    finestra.RunMe(TabellaVinciteGarantite{}, 10);
    EXPECT_EQ(righe, 0);
    EXPECT_EQ(serie, 0);
}

TEST(frmCronologia, ShowsTheHistoryReadOnlyAndEnterOrEscapeClose)
{
    // A closed dialog cannot take the second key, so each key gets a dialog of its own.
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Escape}) {
        QString mostrato;
        bool solaLettura = false;
        AzioneModale azione([&](QDialog &d) {
            auto *testo = figlio<QPlainTextEdit>(d, "txtCronologia");
            mostrato = testo->toPlainText();
            solaLettura = testo->isReadOnly();
            testo->setFocus();
            // The key goes to the text box and not to the dialog: it closes the window only if the
            // read-only box does not keep it for itself.
            QTest::keyClick(testo, tasto);
        });
        frmCronologia finestra;
        finestra.RunMe(
            QStringLiteral("B: 10 colonne - 14/12/2026 10:00\r\nA: 5 colonne - 13/12/2026 09:00\r\n"));
        // QPlainTextEdit gives its lines back parted by "\n" alone, whatever parted them in the
        // text it was given.
        EXPECT_EQ(mostrato, "B: 10 colonne - 14/12/2026 10:00\nA: 5 colonne - 13/12/2026 09:00\n");
        EXPECT_TRUE(solaLettura);
    }
}

TEST(frmCommento, EnterBreaksTheLineAndOkKeepsTheLineBreaks)
{
    // The comment goes in and comes back through the same variable, with "\r\n" between lines,
    // though the box itself works with "\n".
    QString commento = QStringLiteral("prima riga\r\nseconda");
    AzioneModale azione([&](QDialog &d) {
        auto *testo = figlio<QPlainTextEdit>(d, "txtCommento");
        testo->moveCursor(QTextCursor::End);
        QTest::keyClick(testo, Qt::Key_Return);
        QTest::keyClicks(testo, QStringLiteral("terza"));
        EXPECT_TRUE(d.isVisible()) << "Enter is not OK";
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmCommento finestra;
    EXPECT_TRUE(finestra.RunMe(commento));
    EXPECT_EQ(commento, "prima riga\r\nseconda\r\nterza");
}

TEST(frmCommento, CancelInEveryFormLeavesTheCommentAlone)
{
    // The button, Escape and the window's own close must all count as a cancel.
    const std::function<void(QDialog &)> chiusure[] = {
        [](QDialog &d) { QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton); },
        [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog &d) { d.close(); },
    };
    for (const auto &chiudi : chiusure) {
        QString commento = QStringLiteral("originale");
        AzioneModale azione([&](QDialog &d) {
            // The text is changed first, so that an untouched comment afterwards shows the edit
            // was dropped.
            QTest::keyClicks(figlio<QPlainTextEdit>(d, "txtCommento"), QStringLiteral(" cambiato"));
            chiudi(d);
        });
        frmCommento finestra;
        EXPECT_FALSE(finestra.RunMe(commento));
        EXPECT_EQ(commento, "originale");
    }
}
