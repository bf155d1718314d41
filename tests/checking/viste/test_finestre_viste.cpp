/*
 * Drives three modal windows as a user would: the column analysis, the column viewer and the check
 * of a reduced file's winnings against an integral one. A test prepares column files, queues
 * answers for the scripted prompter and sets up an AzioneModale before opening the window, because
 * the opening call returns after the dialog has closed. The callback reads widgets, sends keys and
 * closes the dialog, leaving what it saw in local variables that the test compares afterwards.
 * Messages and file choosers go through the prompter, which hands out its answers in order and
 * records its questions.
 */
#include "AzioneModale.h"

#include "../strumenti/CartellaProva.h"
#include "TestoIntero.h"

#include "checking/forms/frmAnalisi.h"
#include "checking/forms/frmColonneVideo.h"
#include "checking/forms/frmVerificaVincite.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using FileProva::colonna;

namespace {

// Points the default folder of column files into the temporary one and keeps a scripted prompter
// in place for the length of a test, so questions are answered from a queue and recorded.
class FinestreViste : public CartellaProva
{
protected:
    FinestreViste() { gPathDefaultColonne = m_cartella.path() + '/'; }

    PrompterScriptatoInstallato p;
};

// Reads the list one text per row, with the cells joined by '|'; rows nested under another are not
// visited.
QStringList righe(QTreeWidget *e)
{
    QStringList r;
    for (int i = 0; i < e->topLevelItemCount(); ++i) {
        QStringList celle;
        for (int c = 0; c < e->columnCount(); ++c)
            celle << e->topLevelItem(i)->text(c);
        r << celle.join(QLatin1Char('|'));
    }
    return r;
}

// The cast is unchecked, so the charts may hold no other kind of series than QBarSeries.
QStringList serie(QChartView *v)
{
    QStringList s;
    const auto tutte = v->chart()->series();
    for (QAbstractSeries *a : tutte) {
        for (QBarSet *b : static_cast<QBarSeries *>(a)->barSets())
            s << b->label();
    }
    return s;
}

QStringList categorie(QChartView *v)
{
    const auto assi = v->chart()->axes(Qt::Horizontal);
    // Without a horizontal axis first() would have nothing to return, hence the empty list. The
    // cast needs the first axis to be a bar category axis.
    return assi.isEmpty() ? QStringList() : static_cast<QBarCategoryAxis *>(assi.first())->categories();
}

} // namespace

TEST_F(FinestreViste, TheAnalysisShowsThreeTabsWithListsAndCharts)
{
    const QString sorgente = file(
        "sistema.Cvc", {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 11})},
        FileProva::codaProva(0x3FF, 2));
    // The forecast reaches 12 while the records stop at 11, so 12 must appear as a row with 0,
    // marked red.
    std::array<int16_t, 21> pronostico{};
    for (int n = 1; n <= 12; ++n)
        pronostico[size_t(n)] = 1;
    QString titolo;
    QStringList schede, numeri, pd, meta, serie2, categorie1;
    bool rossa = false, grassetto = false;
    // Widgets are read while the dialog is open, because frmAnalisi() below is a temporary and
    // takes them with it when its statement ends.
    AzioneModale leggi([&](QDialog &d) {
        titolo = d.windowTitle();
        auto *tab = figlio<QTabWidget>(d, "SSTab1");
        for (int i = 0; i < tab->count(); ++i)
            schede << tab->tabText(i);
        EXPECT_EQ(tab->currentIndex(), 0);
        auto *lista = figlio<QTreeWidget>(d, "lstDistribuzione");
        numeri = righe(lista);
        rossa = lista->topLevelItem(lista->topLevelItemCount() - 1)->foreground(2).color() == QColor(Qt::red);
        grassetto = lista->topLevelItem(0)->font(0).bold() && !lista->topLevelItem(0)->font(1).bold();
        pd = righe(figlio<QTreeWidget>(d, "lstPD"));
        meta = righe(figlio<QTreeWidget>(d, "lstMeta"));
        serie2 = serie(figlio<QChartView>(d, "MSChart2"));
        categorie1 = categorie(figlio<QChartView>(d, "MSChart1"));
        QTest::keyClick(tab, Qt::Key_Right);
        QTest::keyClick(tab, Qt::Key_Right);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmAnalisi().RunMe(sorgente, QStringLiteral("Prova"), pronostico);
    EXPECT_EQ(titolo, QStringLiteral("Analisi delle colonne del sistema [Prova]"));
    // tabText gives the raw text, where a doubled ampersand stands for one on screen; a single one
    // would mark a shortcut key.
    EXPECT_EQ(schede, QStringList({"Numeri", "Pari && Dispari", "I && II Metà"}));
    EXPECT_EQ(numeri.first(), QStringLiteral("1|2|100,0"));
    EXPECT_EQ(numeri[9], QStringLiteral("10|1|50,0"));
    EXPECT_EQ(numeri.last(), QStringLiteral("12|0|0"));
    EXPECT_TRUE(rossa);
    EXPECT_TRUE(grassetto);
    // The records have 5 and 4 even numbers, 5 and 6 odd ones, even chains of 1 and 1 and odd
    // chains of 1 and 2, since 9 and 11 follow each other in the second.
    EXPECT_EQ(pd, QStringList({"1|0|2|0|1", "2|0|0|0|1", "4|1|0|0|0", "5|1|0|1|0", "6|0|0|1|0"}));
    EXPECT_EQ(meta, QStringList({"0|0|1", "1|0|1", "9|1|0", "10|1|0"}));
    EXPECT_EQ(serie2, QStringList({"Pari", "Par. Cons.", "Dispari", "Dis. Cons."}));
    // The chart leaves out 12, which the list shows because of the forecast. Its labels start with
    // a space even with two digits.
    EXPECT_EQ(categorie1.size(), 11);
    EXPECT_EQ(categorie1.last(), QStringLiteral(" 11"));
}

// Every number reads whole on each of the three tabs, also with the larger type of a desktop:
// in the lists, with no sideways scrolling, and under the bars of the charts, 10 to 20 included.
TEST_F(FinestreViste, TheListsAndChartsShowEveryNumberWhole)
{
    std::vector<Colonna> colonne{colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                 colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
                                 colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}) | bitNumero(20) | bitNumero(2) |
                                     bitNumero(4) | bitNumero(6)};
    const QString sorgente = file("venti.Cvc", colonne, FileProva::codaProva(0xFFFFF, 3));
    // Both sizes are evaluated before the first pass, so the first is the application's own, not
    // one changed by carattere.
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        const CarattereApplicazione carattere(punti);
        std::vector<QStringList> attese, disegnate;
        AzioneModale leggi([&](QDialog &d) {
            auto *tab = figlio<QTabWidget>(d, "SSTab1");
            const std::pair<const char *, const char *> pagine[] = {
                {"lstDistribuzione", "MSChart1"}, {"lstPD", "MSChart2"}, {"lstMeta", "MSChart3"}};
            for (const auto &[nomeLista, nomeGrafico] : pagine) {
                auto *grafico = figlio<QChartView>(d, nomeGrafico);
                // The first page is already current and needs no key; the check that follows
                // catches a key that did not turn the page.
                if (tab->currentWidget() != grafico->parentWidget())
                    QTest::keyClick(tab->tabBar(), Qt::Key_Right);
                EXPECT_EQ(tab->currentWidget(), grafico->parentWidget());
                // Lets pending layout and paint events run, so the cells and the scroll range are
                // those of the page now shown.
                QApplication::processEvents();
                auto *lista = figlio<QTreeWidget>(d, nomeLista);
                const QStringList tagliate = celleTagliate(*lista);
                EXPECT_TRUE(tagliate.isEmpty()) << nomeLista << '\n' << tagliate.join(u'\n').toStdString();
                EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0) << nomeLista;
                QStringList numeri;
                for (const QString &c : categorie(grafico))
                    numeri << c.trimmed();
                attese.push_back(numeri);
                disegnate.push_back(testiDisegnati(*grafico));
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmAnalisi().RunMe(sorgente, QString());
        ASSERT_EQ(attese.size(), 3u);
        EXPECT_EQ(attese[0].size(), 20);
        for (std::size_t g = 0; g < attese.size(); ++g) {
            // contains() on a list matches a whole entry, so a label drawn shortened does not
            // count.
            for (const QString &numero : attese[g])
                EXPECT_TRUE(disegnate[g].contains(numero))
                    << "chart " << g + 1 << ": " << numero.toStdString() << " in "
                    << disegnate[g].join(u'|').toStdString();
        }
    }
}

TEST_F(FinestreViste, AFileThatCannotBeAnalysedGivesTheMessageAndNoWindow)
{
    // The record is good; the flag 2 in the trailer is what makes the file unusable.
    const QString sorgente =
        file("accorpate.Cvc", {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, FileProva::codaProva(0x3FF, 1, 2));
    frmAnalisi finestra;
    finestra.RunMe(sorgente, QString());
    EXPECT_FALSE(finestra.isVisible());
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo,
              QStringLiteral("Impossibile effettuare l'analisi delle colonne!"));
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Errore"));
    // A picked file without a name for the analysis: its file name, also without an extension.
    const QString senzaEstensione = percorso("Colonne");
    FileProva::scrivi(senzaEstensione, FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, {}));
    QString titolo;
    AzioneModale leggi([&titolo](QDialog &d) {
        titolo = d.windowTitle();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmAnalisi().RunMe(senzaEstensione, QString());
    EXPECT_EQ(titolo, QStringLiteral("Analisi delle colonne [Colonne]"));
}

TEST_F(FinestreViste, TheViewerPagesWithButtonsAndKeys)
{
    std::vector<Colonna> colonne;
    // Column i, counted from 0, holds 1 to 9 and 11 + i % 10, so its last number tells
    // neighbouring columns apart.
    for (int i = 0; i < 23; ++i)
        colonne.push_back(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9}) | bitNumero(11 + i % 10));
    const QString sorgente = file("ventitre.Cvc", colonne, FileProva::codaProva(0x3FF, 23));
    // One answer for each Ctrl+T below: 20 leads to card 20, 2.5 to card 2, and 99, beyond the 23
    // cards, leaves the view where it was.
    p.prompter.rispondiTesto(QStringLiteral("20"));
    p.prompter.rispondiTesto(QStringLiteral("2.5"));
    p.prompter.rispondiTesto(QStringLiteral("99"));
    QStringList visti;
    AzioneModale sfoglia([&visti](QDialog &d) {
        auto *avanti = d.findChild<QAction *>(QStringLiteral("Avanti"));
        auto *indietro = d.findChild<QAction *>(QStringLiteral("Indietro"));
        for (const char *chiave : {"Indietro", "Avanti", "Vai"}) {
            EXPECT_FALSE(d.findChild<QAction *>(QLatin1String(chiave))->icon().pixmap(16).isNull()) << chiave;
        }
        // Notes the first and tenth card number plus < and > for the directions still open. In
        // "20/ < >" the tenth is empty, as the cards end at 23.
        auto stato = [&] {
            visti << d.findChild<QLabel *>(QStringLiteral("lblSchedina0"))->text() + QLatin1Char('/') +
                         d.findChild<QLabel *>(QStringLiteral("lblSchedina9"))->text() +
                         (indietro->isEnabled() ? QStringLiteral(" <") : QString()) +
                         (avanti->isEnabled() ? QStringLiteral(" >") : QString());
        };
        stato();
        // Minus does nothing on the first card. Plus and the action move by one card, not by ten:
        // 1/10, 2/11, 3/12.
        QTest::keyClick(&d, Qt::Key_Minus);
        stato();
        QTest::keyClick(&d, Qt::Key_Plus);
        stato();
        avanti->trigger();
        stato();
        QTest::keyClick(&d, Qt::Key_T, Qt::ControlModifier);
        stato();
        QTest::keyClick(&d, Qt::Key_T, Qt::ControlModifier);
        stato();
        QTest::keyClick(&d, Qt::Key_T, Qt::ControlModifier);
        stato();
        // From card 2 it takes 21 steps to reach 23, so thirty show that paging stops there. The
        // box then holds i = 22, whose last number is 11 + 22 % 10 = 13.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(&d, Qt::Key_Plus);
        stato();
        EXPECT_EQ(d.findChild<QTextEdit *>(QStringLiteral("txtColonna10"))->toPlainText(),
                  QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n13\n---\n17"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmColonneVideo().RunMe(sorgente, QString(), 1);
    EXPECT_EQ(visti, QStringList({"1/10 >", "1/10 >", "2/11 < >", "3/12 < >", "20/ < >", "2/11 < >",
                                  "2/11 < >", "23/ <"}));
    ASSERT_EQ(p.prompter.domande().size(), 3);
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Vai alla schedina..."));
    EXPECT_EQ(p.prompter.domande()[0].testo,
              QStringLiteral("Digitare il numero della Schedina\n(Massimo 23)"));
}

TEST_F(FinestreViste, TheViewerOfAMissingFileTellsAndDoesNotOpen)
{
    QString titolo;
    frmColonneVideo finestra;
    finestra.RunMe(percorso("manca.Cvc"), QStringLiteral("Prova"), 1);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Colonne del sistema [Prova]"));
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_TRUE(p.prompter.domande()[0].testo.startsWith(QStringLiteral("Impossibile trovare il file.")));
    EXPECT_EQ(p.prompter.domande()[0].titolo, nomeProdotto());

    // A file of its trailer alone: ten empty cards, nothing to page to.
    const QString vuoto = file("vuoto.Cvc", {}, FileProva::codaProva(0, 0));
    // Starts as false, so the test also fails if the callback does not run.
    bool fermo = false;
    AzioneModale prova([&fermo](QDialog &d) {
        QTest::keyClick(&d, Qt::Key_Plus);
        fermo = d.findChild<QLabel *>(QStringLiteral("lblSchedina0"))->text().isEmpty() &&
                !d.findChild<QAction *>(QStringLiteral("Avanti"))->isEnabled() &&
                !d.findChild<QAction *>(QStringLiteral("Indietro"))->isEnabled();
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdChiudi")), Qt::LeftButton);
    });
    frmColonneVideo().RunMe(vuoto, QString(), 1);
    EXPECT_TRUE(fermo);
}

TEST_F(FinestreViste, TheVerificationPassesReducedFileFirstThenTheIntegral)
{
    struct Chiamata
    {
        QString ridotto, integrale;
        bool conCoda;
        int esatti;
    };
    std::vector<Chiamata> chiamate;
    p.prompter.rispondiFile(percorso("integrale.Cvc"));
    p.prompter.rispondiFile(percorso("ridotto.Cvc"));
    p.prompter.rispondiFile(QString());
    std::vector<bool> abilitato;
    QString resoconto;
    frmVerificaVincite finestra;
    // Replaces the real calculation, to see its arguments and choose its outcome. The call is
    // stored first, so size() == 1 marks the first call, which reports an error; the second
    // succeeds.
    finestra.impostaCalcolo([&](const QString &r, const QString &i, bool coda, int esatti, int &errore) {
        chiamate.push_back({r, i, coda, esatti});
        errore = chiamate.size() == 1 ? 1 : 0;
        TabellaVincite t{};
        t[10][1] = 100;
        return t;
    });
    AzioneModale usa([&](QDialog &d) {
        auto *verifica = figlio<QPushButton>(d, "cmdVerifica");
        // The button is enabled with both boxes empty or both filled, and disabled with just one
        // filled.
        abilitato.push_back(verifica->isEnabled());
        QTest::mouseClick(figlio<QPushButton>(d, "cmdSeleziona0"), Qt::LeftButton);
        abilitato.push_back(verifica->isEnabled());
        QTest::mouseClick(figlio<QPushButton>(d, "cmdSeleziona1"), Qt::LeftButton);
        abilitato.push_back(verifica->isEnabled());
        // The first calculation fails: no report.
        QTest::keyClick(&d, Qt::Key_Return);
        // The box starts on 10, as the first call shows; Home moves to its first entry, 1.
        auto *esatti = figlio<QComboBox>(d, "cboNumeriEsatti");
        esatti->setFocus();
        QTest::keyClick(esatti, Qt::Key_Home);
        {
            // Must exist before Return is sent, because the report is modal and the key press does
            // not come back until it closes.
            AzioneModale rapporto(
                [&](QDialog &r) {
                    resoconto = r.windowTitle() + QLatin1Char('|') + figlio<QLabel>(r, "lblEsatti")->text();
                    QTest::keyClick(&r, Qt::Key_Escape);
                },
                &d);
            QTest::keyClick(&d, Qt::Key_Return);
        }
        // A cancelled chooser empties its box, which disables the button.
        QTest::mouseClick(figlio<QPushButton>(d, "cmdSeleziona1"), Qt::LeftButton);
        abilitato.push_back(verifica->isEnabled());
        EXPECT_TRUE(figlio<QLineEdit>(d, "txtNomeFile1")->text().isEmpty());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    finestra.exec();
    EXPECT_EQ(abilitato, (std::vector<bool>{true, false, true, false}));
    ASSERT_EQ(chiamate.size(), 2u);
    // The integral file is chosen first, yet the reduced path is passed first; both are strings,
    // so a swap would still compile.
    EXPECT_EQ(chiamate[0].ridotto, percorso("ridotto.Cvc"));
    EXPECT_EQ(chiamate[0].integrale, percorso("integrale.Cvc"));
    EXPECT_TRUE(chiamate[0].conCoda);
    EXPECT_EQ(chiamate[0].esatti, 10);
    EXPECT_EQ(chiamate[1].esatti, 1);
    EXPECT_EQ(resoconto, QStringLiteral(" Resoconto analisi|con 1 numeri esatti"));
    EXPECT_EQ(p.prompter.domande()[0].titolo,
              QStringLiteral("Selezionare il file delle colonne integrali..."));
    EXPECT_EQ(p.prompter.domande()[1].titolo, QStringLiteral("Selezionare il file delle colonne ridotte..."));
}

TEST_F(FinestreViste, TheVerificationOwnCalculationReportsItsErrorsAndShowsTheWins)
{
    // Ten numbers out of eleven can be taken in eleven ways, one for each number left out, hence
    // the 11 in the trailer.
    std::vector<Colonna> integrale = FileProva::integrale(11);
    const QString integrali = file("integrale.Cvc", integrale, FileProva::codaProva(0x7FF, 11));
    const QString ridotte = file("ridotto.Cvc", {integrale[0], integrale[5]}, FileProva::codaProva(0x7FF, 2));
    QString resoconto;
    AzioneModale usa([&](QDialog &d) {
        // Both boxes empty: the calculation's own message, no report.
        QTest::keyClick(&d, Qt::Key_Return);
        figlio<QLineEdit>(d, "txtNomeFile0")->setText(integrali);
        figlio<QLineEdit>(d, "txtNomeFile1")->setText(ridotte);
        AzioneModale rapporto(
            [&](QDialog &r) {
                resoconto = figlio<QLabel>(r, "lblEsatti")->text();
                QTest::keyClick(&r, Qt::Key_Escape);
            },
            &d);
        QTest::keyClick(&d, Qt::Key_Return);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmVerificaVincite().exec();
    // One message in all: it comes from the Return on empty boxes, which leave the button enabled,
    // and the second calculation adds none.
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Impossibile eseguire il calcolo delle vincite!"});
    EXPECT_EQ(resoconto, QStringLiteral("con 10 numeri esatti"));
}
