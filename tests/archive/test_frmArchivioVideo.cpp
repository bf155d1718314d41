/*
 * Runs the archive viewer as a modal dialog and checks what its grid, tabs and buttons show for
 * statistics files, spy results and the analysis of a play. The statistics tests first write a
 * small archive and build the data files from it, while the others fill a result structure by
 * hand. An AzioneModale has to exist before the window is run, because the run call blocks until
 * the dialog closes and the checks happen inside the callback. Each callback therefore ends by
 * closing its dialog, and values wanted afterwards are captured by reference.
 */
#include "ArchivioProva.h"
#include "AzioneModale.h"

#include "archive/CalcoloStatistiche.h"
#include "archive/CreaStatistiche.h"
#include "archive/VisteArchivio.h"
#include "archive/forms/frmArchivioVideo.h"
#include "core/Avanzamento.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace VisteArchivio;

namespace {

// Every column needs a header item: Qt returns null for one that was not set, and the text is read
// without a check.
QStringList intestazioni(QTableWidget *g)
{
    QStringList v;
    for (int c = 0; c < g->columnCount(); ++c)
        v << g->horizontalHeaderItem(c)->text();
    return v;
}

// Reads the cells in displayed row order, so comparing two calls shows whether a sort moved
// anything. Each cell of the column must hold an item, even one with empty text.
QStringList colonna(QTableWidget *g, int c)
{
    QStringList v;
    for (int r = 0; r < g->rowCount(); ++r)
        v << g->item(r, c)->text();
    return v;
}

void clic(QDialog &d, const char *nome)
{
    QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
}

class Visore : public CartellaArchivio
{
protected:
    // Four draws: number 1 in the first only, numbers 2..10 in all, the rest never.
    void statistiche()
    {
        // After these draws number 1 has delay 3, 11 has delay 1, 13 to 20 have delay 4, and 12
        // has delay 0 after an absence of 3. Numbers 2 to 10 have frequency 4 and delay 0. The
        // expected rows in the tests come from these figures, so changing a draw changes them too.
        scriviArchivio({estrazione(1, 1, 1, 2020, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                        estrazione(2, 2, 1, 2020, {11, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                        estrazione(3, 3, 1, 2020, {11, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                        estrazione(4, 4, 1, 2020, {12, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
        AvanzamentoMuto muto;
        // A failed ASSERT returns from this helper alone, so the calling test would carry on
        // without its files.
        ASSERT_TRUE(CreaStatistiche(FiltroStagioni(0, 0), muto));
    }
};

} // namespace

TEST_F(Visore, AStatisticsFileOpensAsItsTableAndAMissingOneDoesNot)
{
    statistiche();
    AzioneModale azione([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Archivio [NUMERI]"));
        auto *g = figlio<QTableWidget>(d, "Griglia0");
        EXPECT_EQ(intestazioni(g), (QStringList{"NUMERO", "FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"}));
        EXPECT_EQ(g->rowCount(), 20);
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("1"));
        // Number 1 came out in the first of four draws, hence 3. The trailing spaces are part of
        // the cell text.
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("3   "));
        // Row 1 is number 2, drawn 4 times in 4 draws, so its cycle is 1, written with a decimal
        // comma.
        EXPECT_EQ(g->item(1, 4)->text(), QStringLiteral("1,00   "));
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        EXPECT_EQ(schede->tabText(0), QStringLiteral("RESOCONTO"));
        for (int t = 1; t < frmArchivioVideo::Schede; ++t)
            EXPECT_FALSE(schede->isTabVisible(t));
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdGrafico")->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioVideo video;
    video.RunMe(Numeri);
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    // With its file gone, RunMe reports through the prompter and returns without opening the
    // window, so no callback is prepared for this run.
    QFile::remove(percorso(QStringLiteral("Somma.dat")));
    frmArchivioVideo mancante;
    mancante.RunMe(Somma);
    EXPECT_EQ(prompter.testiMessaggi(), QStringList{QStringLiteral("Impossibile leggere l'archivio dati!")});
    EXPECT_FALSE(mancante.isVisible());
}

TEST_F(Visore, TheSortDialogStartsOnDelayDescendingAndRemembersItsTabsChoice)
{
    statistiche();
    QList<bool> scelte;
    AzioneModale azione([&](QDialog &d) {
        auto *g = figlio<QTableWidget>(d, "Griglia0");
        {
            // The click on cmdOrdina opens a second modal dialog and returns once that closes, so
            // this callback must be in place before the click.
            AzioneModale ordina(
                [&](QDialog &o) {
                    // The first two values are the starting choice. The two read at the second
                    // opening show what was kept from the first.
                    scelte << figlio<QRadioButton>(o, "optOrdina2")->isChecked()
                           << figlio<QRadioButton>(o, "OptVerso0")->isChecked();
                    QTest::mouseClick(figlio<QRadioButton>(o, "optOrdina1"), Qt::LeftButton);
                    QTest::mouseClick(figlio<QRadioButton>(o, "OptVerso1"), Qt::LeftButton);
                    clic(o, "cmdOK");
                },
                &d);
            clic(d, "cmdOrdina");
        }
        // Ascending frequency: the numbers never drawn first, in their order, then 1, 11, 12.
        EXPECT_EQ(colonna(g, 0).mid(0, 8), (QStringList{"13", "14", "15", "16", "17", "18", "19", "20"}));
        // Numbers 1 and 12 came out once and stay in number order, and 11 follows with two.
        EXPECT_EQ(colonna(g, 0).mid(8, 3), (QStringList{"1", "12", "11"}));
        {
            AzioneModale ordina(
                [&](QDialog &o) {
                    scelte << figlio<QRadioButton>(o, "optOrdina1")->isChecked()
                           << figlio<QRadioButton>(o, "OptVerso1")->isChecked();
                    clic(o, "cmdAnnulla");
                },
                &d);
            clic(d, "cmdOrdina");
        }
        // The second sort dialog was cancelled, so the grid keeps the ascending order.
        EXPECT_EQ(colonna(g, 0).first(), QStringLiteral("13"));
        clic(d, "cmdOK");
    });
    frmArchivioVideo video;
    video.RunMe(Numeri);
    EXPECT_EQ(scelte, (QList<bool>{true, true, true, true}));
}

TEST_F(Visore, MaximumDelaysAreMarkedInRedOrReportedAsNone)
{
    statistiche();
    AzioneModale azione([&](QDialog &d) {
        auto *g = figlio<QTableWidget>(d, "Griglia0");
        clic(d, "cmdRitardiMassimi");
        // Every number but 12 is at its longest delay; the longest delays come first.
        EXPECT_EQ(colonna(g, 0).mid(0, 10),
                  (QStringList{"13", "14", "15", "16", "17", "18", "19", "20", "1", "11"}));
        // Number 12 has delay 0 against a longest of 3. Numbers 2 to 10 have 0 against 0, which
        // counts as being at the maximum, so they are marked too.
        for (int r = 0; r < g->rowCount(); ++r) {
            const bool segnata = g->item(r, 0)->text() != QLatin1String("12");
            EXPECT_EQ(g->item(r, 0)->foreground().color() == Qt::red, segnata) << r;
            EXPECT_EQ(g->item(r, 4)->font().bold(), segnata) << r;
        }
        clic(d, "cmdOK");
    });
    frmArchivioVideo video;
    video.RunMe(Numeri);
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    // Every run one draw short of its longest absence.
    QByteArray cons;
    // Record 1 holds 1 against 2 and record 10 holds 10 against 11, so no row qualifies.
    for (int r = 1; r <= 10; ++r)
        cons += CalcoloStatistiche::codifica({r, r + 1, 1, 4.0f});
    scrivi(QStringLiteral("Cons.dat"), cons);
    QStringList prima, dopo;
    AzioneModale nessuno([&](QDialog &d) {
        auto *g = figlio<QTableWidget>(d, "Griglia0");
        // The order is read on both sides of the click, because with nothing to mark the rows must
        // stay where they were.
        prima = colonna(g, 0);
        clic(d, "cmdRitardiMassimi");
        dopo = colonna(g, 0);
        clic(d, "cmdOK");
    });
    frmArchivioVideo video2;
    video2.RunMe(Consecutivi);
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(prompter.testiMessaggi(),
              QStringList{QStringLiteral("Nessun valore è giunto al proprio ritardo massimo!")});
}

TEST_F(Visore, SpyResultsShowTheirTabsAndToggleTheirOrder)
{
    RisultatoSpia s;
    s.trovati = {10, 10};
    // Index 0 is the total and the groups start at 1. The frequency vectors have 21 places so that
    // numbers 1 to 20 index them directly.
    s.numeri = {{}, {3, 7, 12}};
    s.frequenze.assign(2, std::vector<int64_t>(21, 0));
    s.frequenze[1][5] = 4;
    s.frequenze[1][6] = 2;
    s.frequenze[0] = s.frequenze[1];
    QStringList ordini;
    AzioneModale azione([&](QDialog &d) {
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        EXPECT_FALSE(schede->isTabVisible(0));
        EXPECT_EQ(schede->currentIndex(), 1);
        EXPECT_EQ(schede->tabText(1), QStringLiteral("3-7-12"));
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdRitardiMassimi")->isVisible());
        auto *g = figlio<QTableWidget>(d, "Griglia1");
        EXPECT_EQ(intestazioni(g), (QStringList{"(3-7-12) > NUMERO", "FREQUENZA (10)", "%%", "CICLO"}));
        ordini << colonna(g, 0).mid(0, 2).join(',');
        // For spy results the button reverses the order at once, with no dialog. Number 5 has
        // frequency 4 and 6 has 2, so they lead the descending order and close the ascending one
        // as 6,5 in rows 18 and 19.
        clic(d, "cmdOrdina");
        ordini << colonna(g, 0).mid(18, 2).join(',');
        clic(d, "cmdOrdina");
        ordini << colonna(g, 0).mid(0, 2).join(',');
        clic(d, "cmdOK");
    });
    frmArchivioVideo video;
    video.RunMeSpia(s);
    EXPECT_EQ(ordini, (QStringList{"5,6", "6,5", "5,6"}));

    RisultatoSpia sei;
    sei.ambi = true;
    // Seven entries are the total plus six groups. Twenty numbers form 20 * 19 / 2 = 190 pairs,
    // and the place at index 0 makes 191.
    sei.trovati.assign(7, 1);
    sei.numeri.assign(7, {1, 2, 3});
    sei.frequenze.assign(7, std::vector<int64_t>(191, 0));
    AzioneModale azione2([&](QDialog &d) {
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Archivio [NUMERI SPIA]"));
        EXPECT_TRUE(schede->isTabVisible(0));
        EXPECT_EQ(schede->tabText(0), QStringLiteral("TOTALE"));
        EXPECT_EQ(schede->tabText(6), QStringLiteral("C.6"));
        EXPECT_FALSE(schede->isTabVisible(7));
        EXPECT_EQ(figlio<QTableWidget>(d, "Griglia0")->rowCount(), 190);
        // The other tabs are filled when first shown.
        EXPECT_EQ(figlio<QTableWidget>(d, "Griglia3")->item(0, 0)->text(), QString());
        schede->setCurrentIndex(3);
        EXPECT_EQ(figlio<QTableWidget>(d, "Griglia3")->item(0, 0)->text(), QStringLiteral("1-2"));
        clic(d, "cmdOK");
    });
    frmArchivioVideo ambi;
    ambi.RunMeSpia(sei);
}

TEST_F(Visore, AnAnalysisOfTheWholePlayIsOneRowAndPrintsUnderItsName)
{
    RisultatoAnalisi a;
    a.analizzate = 10;
    a.frequenze = {0, 0};
    // The row shown comes from index 1. Its delay equals its longest delay, which is what lets the
    // later click mark it in red.
    a.ritardi = {0, 10};
    a.ritardiMassimi = {0, 10};
    a.numeri = {{}, {}};
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Archivio [ANALISI NUMERI]"));
        auto *g = figlio<QTableWidget>(d, "Griglia0");
        EXPECT_EQ(intestazioni(g).first(), QStringLiteral("GIOCATA"));
        EXPECT_EQ(colonna(g, 0), QStringList{"Intera Giocata"});
        // A frequency of 0 gives no cycle to compute, and the cell reads 0.
        EXPECT_EQ(g->item(0, 4)->text(), QStringLiteral("0   "));
        AzioneModale anteprima(
            [](QDialog &p) {
                const DatiAnteprima &dati = qobject_cast<frmAnteprima *>(&p)->dati();
                EXPECT_EQ(p.windowTitle(), QStringLiteral("ANALISI giocata "));
                EXPECT_EQ(dati.Griglia.Tag, QStringLiteral("ANALISI giocata "));
                // The print grid counts its header as row 0, so the data row is 1 here and 0 in
                // the table widget.
                EXPECT_EQ(dati.Griglia.TextMatrix(0, 0), QStringLiteral("GIOCATA"));
                EXPECT_EQ(dati.Griglia.TextMatrix(1, 0), QStringLiteral("Intera Giocata"));
                EXPECT_EQ(dati.ProfiloStampa, 1);
                // Closing the preview lets the click on cmdStampa return.
                p.reject();
            },
            &d);
        clic(d, "cmdStampa");
        clic(d, "cmdRitardiMassimi");
        EXPECT_EQ(g->item(0, 0)->foreground().color(), QColor(Qt::red));
        clic(d, "cmdOK");
    });
    frmArchivioVideo video;
    video.RunMeAnalisi(a);
    EXPECT_EQ(video.NomeTabella(), QStringLiteral("ANALISI giocata "));
}
