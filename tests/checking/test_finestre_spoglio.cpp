/*
 * Drives the checking windows through real key presses and clicks and compares what they show,
 * store and print with hand-worked results. Each test prepares globals and column files through
 * the fixture, arms an AzioneModale with the steps to perform, and then calls RunMe, which returns
 * once those steps have closed the dialog. The order matters: the action must exist before RunMe,
 * and whatever the window keeps on closing can be checked only after it. The weekly data in gDati
 * is the shared state, filling the boxes at opening and receiving the draw at closing.
 */
#include "AzioneModale.h"
#include "ProvaSpoglio.h"
#include "TestoIntero.h"

#include "archive/RecordEstrazione.h"
#include "checking/forms/PannelloEstrazione.h"
#include "checking/forms/frmDebug.h"
#include "checking/forms/frmSpoglio.h"
#include "checking/forms/frmSpoglioGlobale.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "support/IncollaEstrazione.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Builds archive draw number numero with ten consecutive numbers starting at numero: draw 1 holds
// 1 to 10, draw 5 holds 5 to 14. Consecutive draws therefore differ, so a test can tell which one
// is on show. Values are narrowed to a byte, so numero has to stay small.
RecordEstrazione estrazione(int numero, int numerone)
{
    RecordEstrazione r;
    r.Numero = numero;
    r.Giorno = 1;
    r.Mese = 2;
    r.Anno = 2020;
    for (int i = 1; i <= 10; ++i)
        r.Numeri[std::size_t(i)] = uint8_t(i + numero - 1);
    r.Numeri[RecordEstrazione::Numerone] = uint8_t(numerone);
    // The plain and plus prizes for nine points differ by a factor of ten, so the amount shown
    // tells which of the two was paid.
    r.Vincita10 = 50000;
    r.Vincita9 = 500;
    r.Vincita9Piu = 5000;
    return r;
}

// Types the draw into the boxes as a user would: each value then Enter, which moves on.
void digita(QDialog &d, const QStringList &valori)
{
    // Key events go to the focus widget, which exists only in an active window, so the window is
    // activated and waited for before any focus is set.
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    auto *prima = figlio<QLineEdit>(d, "txtEstrazione0");
    prima->setFocus();
    for (const QString &v : valori) {
        // The target box is looked up again for every value, because Enter in the previous round
        // moved the focus. Typing therefore also tests the tab order; a wrong jump puts the number
        // in the wrong box or finds no box at all.
        auto *casella = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_NE(casella, nullptr);
        // EXPECT_NE records the failure but carries on, so the return is what keeps a null box
        // from reaching keyClick.
        if (!casella)
            return;
        // Selecting everything first makes the typed value replace the old one. An empty value
        // types nothing, so Enter then moves on and the box keeps what it had.
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(casella, v);
        QTest::keyClick(casella, Qt::Key_Return);
    }
}

// Flattens each top-level row into one string with its cells joined by a bar, such as
// "2|1|0|1|0|0", so a whole list can be compared in one expectation.
QStringList testiLista(const QTreeWidget *lista)
{
    QStringList righe;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QStringList celle;
        for (int c = 0; c < lista->columnCount(); ++c)
            celle.append(lista->topLevelItem(i)->text(c));
        righe.append(celle.join(QLatin1Char('|')));
    }
    return righe;
}

// Gives each test a fresh temporary folder and resets the process-wide settings that the windows
// read. The globals outlive a test, so anything a new test depends on has to be set again here.
class FinestreSpoglio : public testing::Test
{
protected:
    FinestreSpoglio()
    {
        gArchivioPath = dir.path() + QLatin1Char('/');
        // The trailing slash is required, since colonne() builds its paths by plain concatenation.
        gPathDefaultColonne = dir.filePath(QStringLiteral("colonne")) + QLatin1Char('/');
        QDir(dir.path()).mkdir(QStringLiteral("colonne"));
        // Without an archive the second draw tab is disabled; scriviArchivio turns the flag on for
        // tests that need it.
        gArchivioPresente = false;
        // At a cost of 1 per column the amount spent equals the number of columns, which keeps the
        // expected balances easy to work out.
        gCostoColonna = 1;
        gValuta = QStringLiteral("Euro");
        gValutaAbbreviata = QStringLiteral("€");
        gImpostazioniSK[1].Predefinito = true;
        // One column per slip makes the slip number equal to the column's position in the file, as
        // in the rows starting 1|1 and 2|1.
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        gDati = clsDati();
        // The tests look for this file after a window closes, so a leftover from an earlier test
        // would hide a window that saved nothing.
        QFile::remove(percorsoDatiSettimanali());
    }

    // Writes draws 1 to quante back to back, all with Numerone 3. It must run before the window is
    // opened. ASSERT_TRUE leaves only this helper, so if the file can't be opened the archive flag
    // stays false.
    void scriviArchivio(int quante)
    {
        QFile f(dir.filePath(QStringLiteral("Estrazioni.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int n = 1; n <= quante; ++n)
            f.write(estrazione(n, 3).codifica());
        gArchivioPresente = true;
    }
    // Writes the file into the default column folder, where frmSpoglioGlobale finds it without
    // being given a path, and returns the full path for windows that need one.
    QString colonne(const QString &nome, const std::vector<Colonna> &c, const CodaProva &coda = {})
    {
        return scriviColonneProva(gPathDefaultColonne + nome, c, coda);
    }
    // The windows with a typed draw, each opened as its command opens it and run until closed.
    std::vector<std::pair<const char *, std::function<void()>>> finestreConEstrazioneDigitata();

    QTemporaryDir dir;
    PrompterScriptatoInstallato p;
    clsSistema sistema;
};

// Gives the first two numbers the value 2, the others up to inGioco the value 1 and the rest 0.
// With 12, entries 1 and 2 are 2, entries 3 to 12 are 1 and 13 to 20 are 0. Index 0 is unused, so
// inGioco may be at most 20.
std::array<int, 21> pronosticoDi(int inGioco)
{
    std::array<int, 21> p{};
    for (int n = 1; n <= inGioco; ++n)
        p[std::size_t(n)] = n <= 2 ? 2 : 1;
    return p;
}

// Each entry builds its own window when called, so no state is carried over in a window object.
// The column file must exist beforehand, because the global window closes at once with a message
// when the folder is empty. The last entry uses the fixture's sistema through this, so the list
// must not outlive the test.
std::vector<std::pair<const char *, std::function<void()>>> FinestreSpoglio::finestreConEstrazioneDigitata()
{
    const QString file = colonne(QStringLiteral("Prova.Cvc"), {primiNumeri(10)});
    sistema.setNomeSistema(QStringLiteral("Prova"));
    sistema.setGiocata(10);
    return {
        {"Spoglio",
         [file] {
             frmSpoglio f;
             f.RunMe(file, pronosticoDi(12), QString());
         }},
        {"Spoglio globale",
         [] {
             frmSpoglioGlobale f;
             f.RunMe(0);
         }},
        {"Debug",
         [this] {
             frmDebug f(nullptr, [](QWidget *, clsSistema &, const EstrattiDebug &, int) {});
             f.RunMe(sistema);
         }},
    };
}

} // namespace

TEST_F(FinestreSpoglio, TypedDrawIsCheckedWithTheKeyboardAndKeptOnClose)
{
    // Against the draw 1 to 10 the first column scores ten and the second, 1 to 9 plus 20, scores
    // nine. The third trailer value is the Numerone 5, which the typed draw matches, so the nine
    // counts as 9+.
    const QString file =
        colonne(QStringLiteral("Prova.Cvc"), {primiNumeri(10), primiNumeri(9) | bitNumero(20)}, {1, 0, 5});
    // Puts 4 in the first box at opening, which shows that the window starts from the weekly data
    // and that typing replaces it.
    gDati.setColonnaVincente(1, 4);
    frmSpoglio finestra;
    // Set at the end of the steps and checked after RunMe; without it a test whose action never
    // ran would pass with nothing checked.
    bool visto = false;
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Spoglio delle colonne [Prova]"));
        EXPECT_EQ(figlio<QLineEdit>(d, "txtEstrazione0")->text(), QStringLiteral("4"));
        EXPECT_FALSE(figlio<QTabWidget>(d, "SSTabEstrazioni")->isTabEnabled(1));
        digita(d, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "5"});
        // Enter in the Numerone box leads to the start button; Enter there starts the check.
        EXPECT_EQ(QApplication::focusWidget(), figlio<QPushButton>(d, "cmdSpoglio"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(figlio<QLabel>(d, "lblPunti10")->text(), QStringLiteral("1"));
        EXPECT_EQ(figlio<QLabel>(d, "lblPunti9")->text(), QStringLiteral("1"));
        EXPECT_EQ(figlio<QLabel>(d, "lblDescPunti9")->text(), QStringLiteral("9+ : "));
        // Two columns at 1 cost 2. Ten points pay 10,000 and nine points with the Numerone 1,100,
        // together 11,100, which leaves a balance of 11,098.
        EXPECT_EQ(figlio<QLabel>(d, "lbVincite0")->text(), QStringLiteral("2,00 €"));
        EXPECT_EQ(figlio<QLabel>(d, "lbVincite1")->text(), QStringLiteral("11.100,00 €"));
        EXPECT_EQ(figlio<QLabel>(d, "lbVincite2")->text(), QStringLiteral("11.098,00 €"));
        EXPECT_EQ(figlio<QLabel>(d, "lblDescVincite1")->text(), QStringLiteral("Vincite presunte :"));
        EXPECT_EQ(testiLista(figlio<QTreeWidget>(d, "lstResoconto")),
                  (QStringList{"1|1|1|0|0|0", "2|1|0|1|0|0"}));
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdStampa")->isEnabled());
        auto *griglia = figlio<QTableWidget>(d, "GrigliaM");
        // Grid rows 1 to 10 hold the numbers of a column and each grid column is one of the best
        // columns. Row 10 of the second is 20, which was not drawn and shows red; row 9 is 9,
        // which was drawn and shows black.
        EXPECT_EQ(griglia->item(1, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(griglia->item(10, 1)->text(), QStringLiteral("20"));
        EXPECT_EQ(griglia->item(10, 1)->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(griglia->item(9, 1)->foreground().color(), QColor(Qt::black));
        // F2 runs it again with a changed draw.
        auto *casella = figlio<QLineEdit>(d, "txtEstrazione9");
        // setText goes past the key filter, which would refuse the 1 after the 2. With 21 in place
        // of 10 neither column has a tenth hit, so both score nine.
        casella->setText(QStringLiteral("21"));
        QTest::keyClick(&d, Qt::Key_F2);
        EXPECT_EQ(figlio<QLabel>(d, "lblPunti10")->text(), QStringLiteral("0"));
        EXPECT_EQ(figlio<QLabel>(d, "lblPunti9")->text(), QStringLiteral("2"));
        visto = true;
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Control stays here until the Escape in the steps closes the window. With no system name
    // passed, the title takes the name of the file.
    finestra.RunMe(file, pronosticoDi(12), QString());
    EXPECT_TRUE(visto);
    // Box 0 is stored at index 1 and the Numerone box at index 11. The 21 left in the tenth box is
    // no valid number and is kept as 0.
    EXPECT_EQ(gDati.ColonnaVincente(1), 1);
    EXPECT_EQ(gDati.ColonnaVincente(10), 0);
    EXPECT_EQ(gDati.ColonnaVincente(11), 5);
    // Reads the file back into a separate object, so the check covers what was saved and not just
    // what is in memory.
    clsDati salvati;
    EXPECT_TRUE(leggiDatiSettimanali(percorsoDatiSettimanali(), salvati));
    EXPECT_EQ(salvati.ColonnaVincente(11), 5);
}

// Every window that checks a typed draw refuses at the key what no draw holds, so the boxes show
// the draw that the window then keeps in the weekly data.
TEST_F(FinestreSpoglio, TheTypedDrawBoxesOfEveryCheckingWindowTakeOnlyNumbersOneToTwenty)
{
    const QStringList digitati{"25", "0", "-3", "7.5", "a1", "20", "12", "13", "1 4", "99", "21"};
    // Keys are refused one at a time, so the accepted part stays: 25 leaves 2 because 25 is over
    // 20, 7.5 leaves 7 because the point and then 75 are refused, and "1 4" becomes 14. A lone 0
    // leaves the box empty.
    const QStringList mostrati{"2", "", "3", "7", "1", "20", "12", "13", "14", "9", "2"};
    for (const auto &[nome, apri] : finestreConEstrazioneDigitata()) {
        SCOPED_TRACE(nome);
        // Each window stores its draw here on closing. Without the reset, a window that stored
        // nothing would still pass on the numbers left by the one before.
        gDati = clsDati();
        QStringList visti;
        AzioneModale azione([&](QDialog &d) {
            digita(d, digitati);
            for (int i = 0; i <= 10; ++i) {
                const QByteArray casella = "txtEstrazione" + QByteArray::number(i);
                visti << figlio<QLineEdit>(d, casella.constData())->text();
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        apri();
        EXPECT_EQ(visti, mostrati);
        // Index 1 to 11 in the weekly data matches box 0 to 10, and an empty box reads as 0
        // through toInt.
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(gDati.ColonnaVincente(i), mostrati[i - 1].toInt()) << i;
    }
}

// A paste into the typed draw is taken whole or not at all, the same in every checking window,
// over typed numbers and into empty boxes.
TEST_F(FinestreSpoglio, TheTypedDrawBoxesOfEveryCheckingWindowTakeAPasteWholeOrNotAtAll)
{
    // Filled and empty boxes alternate, so the paste meets both. None of the typed numbers, 11 to
    // 16, occurs in the pasted draw, so a box that was missed can't pass as pasted.
    const QStringList digitati{"11", "", "12", "", "13", "", "14", "", "15", "", "16"};
    const QStringList incollati{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"};
    for (const auto &[nome, apri] : finestreConEstrazioneDigitata()) {
        SCOPED_TRACE(nome);
        gDati = clsDati();
        AzioneModale azione([&](QDialog &d) {
            digita(d, digitati);
            expectIncollaEstrazione(d, incollati);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        apri();
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(gDati.ColonnaVincente(i), incollati[i - 1].toInt()) << i;
    }
}

// The winning list shows every slip number and count whole at the window's own size, three
// digits and more included, with no sideways scrolling, also with the larger type of a desktop.
TEST_F(FinestreSpoglio, TheWinningListShowsEveryNumberWhole)
{
    // 122 losing columns, then one of 14 numbers holding the whole draw: slip 123 wins hundreds.
    std::vector<Colonna> file(122, conPunti(0));
    // Taking ten of the 14 numbers, of which 10 are drawn, gives 1 column with ten points, 10 x 4
    // = 40 with nine, 45 x 6 = 270 with eight and 120 x 4 = 480 with seven. These are the wide
    // counts the list has to show.
    file.push_back(conPunti(10, 14));
    const QString percorso = colonne(QStringLiteral("Lunga.Cvc"), file, {1, 0, 5});
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        // Created before the window, so the widgets are built and sized with this type size from
        // the start.
        const CarattereApplicazione carattere(punti);
        frmSpoglio finestra;
        AzioneModale azione([&](QDialog &d) {
            digita(d, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "5"});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            auto *schede = figlio<QTabWidget>(d, "SSTabRisultati");
            // The list is measured on its own tab, so that tab is brought to the front first, by
            // keyboard as a user would do it.
            schede->tabBar()->setFocus();
            QTest::keyClick(schede->tabBar(), Qt::Key_Right);
            ASSERT_EQ(schede->tabText(schede->currentIndex()), QStringLiteral("Dettaglio vincite"));
            auto *lista = figlio<QTreeWidget>(d, "lstResoconto");
            ASSERT_EQ(testiLista(lista), QStringList{"123|1|1|40|270|480"});
            for (int c = 0; c < lista->columnCount(); ++c) {
                const TestoMisurato t = testoCella(*lista, lista->model()->index(0, c));
                EXPECT_TRUE(t.intero()) << c << ' ' << t.descrizione();
                const TestoMisurato h = testoIntestazione(*lista->header(), c);
                EXPECT_TRUE(h.intero()) << c << ' ' << h.descrizione();
            }
            // A maximum of 0 means that the columns together fit the view; the checks on single
            // cells would not notice columns pushed out of sight.
            EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.RunMe(percorso, pronosticoDi(12), QString());
    }
}

TEST_F(FinestreSpoglio, ArchiveDrawsAreBrowsedAndPayTheirPrizes)
{
    // The archive has to be written before RunMe, since its flag decides whether the archive tab
    // can be used.
    scriviArchivio(5);
    const QString file = colonne(QStringLiteral("Arch.Cvc"), {primiNumeri(9) | bitNumero(20)}, {1, 0, 3});
    frmSpoglio finestra;
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Spoglio delle colonne del sistema [Sistema]"));
        auto *schede = figlio<QTabWidget>(d, "SSTabEstrazioni");
        EXPECT_EQ(schede->currentIndex(), 0);
        schede->setCurrentIndex(1);
        // Browsing starts at the latest draw, number 5, and the first arrow button jumps to number
        // 1, whose numbers are 1 to 10.
        EXPECT_EQ(figlio<QLabel>(d, "lblConc")->text(), QStringLiteral("5"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFreccia0"), Qt::LeftButton);
        EXPECT_EQ(figlio<QLabel>(d, "lblConc")->text(), QStringLiteral("1"));
        EXPECT_EQ(figlio<QLabel>(d, "lblArchEstratti")->text(),
                  QStringLiteral("1  2  3  4  5  6  7  8  9  10"));
        EXPECT_EQ(figlio<QLabel>(d, "lblVal2")->text(), QStringLiteral("500,00 €"));
        QTest::keyClick(&d, Qt::Key_F2);
        EXPECT_EQ(figlio<QLabel>(d, "lblDescVincite1")->text(), QStringLiteral("Vincite realizzate :"));
        // The column 1 to 9 plus 20 scores nine, and the file's Numerone 3 equals that of the
        // draw, so the archive's plus prize of 5,000 is paid and not the plain 500. A draw that
        // took place also changes the caption from presumed to realised winnings.
        EXPECT_EQ(figlio<QLabel>(d, "lbVincite1")->text(), QStringLiteral("5.000,00 €"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton);
    });
    finestra.RunMe(file, pronosticoDi(20), QStringLiteral("Sistema"));
}

TEST_F(FinestreSpoglio, AFailedCheckShowsWhyAndLeavesTheWindowUsable)
{
    // The second trailer value, the merged flag, is 2 here, which the check rejects with
    // "Errore!".
    const QString file = colonne(QStringLiteral("Fuso.Cvc"), {primiNumeri(10)}, {1, 2, 0});
    const QString buono = colonne(QStringLiteral("Buono.Cvc"), {primiNumeri(10)});
    frmSpoglio finestra;
    AzioneModale azione([&](QDialog &d) {
        QTest::keyClick(&d, Qt::Key_F2);
        EXPECT_EQ(p.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Impossibile effettuare lo spoglio\r\nErrore!")});
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdSpoglio")->isEnabled());
        EXPECT_EQ(figlio<QLabel>(d, "lblPunti0")->text(), QStringLiteral("0"));
        d.reject();
    });
    finestra.RunMe(file, pronosticoDi(20), QString());

    // The prompter collects messages, and the next comparison expects exactly one, so the first
    // must be cleared.
    p.prompter.azzera();
    frmSpoglio seconda;
    AzioneModale overflow([&](QDialog &d) {
        // Set directly, because typing 300 would stop at 3. The value is too large for the
        // Numerone and ends the check with "Overflow".
        figlio<QLineEdit>(d, "txtEstrazione10")->setText(QStringLiteral("300"));
        QTest::keyClick(&d, Qt::Key_F2);
        EXPECT_EQ(p.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Impossibile effettuare lo spoglio\r\nOverflow")});
        d.reject();
    });
    seconda.RunMe(buono, pronosticoDi(20), QString());
}

TEST_F(FinestreSpoglio, TheWinningListPrintsThroughThePreview)
{
    const QString file = colonne(QStringLiteral("Stampa.Cvc"), {primiNumeri(10)});
    // Fills the boxes through the weekly data, so F2 can run the check without typing. The single
    // column scores ten and gives the list a row to print.
    for (int i = 1; i <= 10; ++i)
        gDati.setColonnaVincente(i, i);
    frmSpoglio finestra;
    QString titolo;
    AzioneModale azione([&](QDialog &d) {
        QTest::keyClick(&d, Qt::Key_F2);
        // The preview is modal too, so its action must be armed before the click that opens it.
        // The dialog already open is passed along, as the action is meant for the one that comes
        // on top of it.
        AzioneModale anteprima(
            [&](QDialog &a) {
                titolo = a.windowTitle();
                a.reject();
            },
            &d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdStampa"), Qt::LeftButton);
        d.reject();
    });
    finestra.RunMe(file, pronosticoDi(20), QStringLiteral("Sistema"));
    // An empty title here would mean that the preview never opened.
    EXPECT_EQ(titolo, QStringLiteral("Spoglio sistema [Sistema]"));
}

TEST_F(FinestreSpoglio, AFolderWithoutColumnFilesClosesTheWindowAndStillKeepsTheDraw)
{
    frmSpoglioGlobale finestra;
    finestra.RunMe(0);
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{QStringLiteral("Nessun file disponibile!")});
    // The fixture deleted this file, so its presence shows that the window saved the weekly data
    // although it had nothing to check.
    EXPECT_TRUE(QFile::exists(percorsoDatiSettimanali()));

    p.prompter.azzera();
    frmSpoglioGlobale scelti;
    scelti.RunMe(1); // the file dialog cancelled
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{QStringLiteral("Nessun file disponibile!")});
}

TEST_F(FinestreSpoglio, ChosenFilesAreCheckedAndTheirReportsPrint)
{
    // Against 1 to 10, the first column of A scores ten and the second only five, which wins
    // nothing. B is a second-side file whose column holds none of the drawn numbers, and there
    // zero points win as ten.
    const QString a =
        colonne(QStringLiteral("A.Cvc"), {primiNumeri(10), primiNumeri(5) | colonnaDi({11, 12, 13, 14, 15})});
    const QString b =
        colonne(QStringLiteral("B.Cvc"), {colonnaDi({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})}, {2, 0, 0});
    // The answer to the file dialog is queued before RunMe(1), which asks for the files.
    p.prompter.rispondiFileMultipli({a, b});
    frmSpoglioGlobale finestra;
    QStringList titoli;
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(finestra.ElencoFiles(), (QStringList{a, b}));
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdStampa0")->isEnabled());
        digita(d, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        QTest::keyClick(&d, Qt::Key_F2);
        EXPECT_EQ(testiLista(figlio<QTreeWidget>(d, "lstResoconto")),
                  (QStringList{"A|1|0|0|0", "B|1|0|0|0"}));
        // Each file contributes 10,000: A through its ten points, counted in lblPunti10, and B
        // through its zero points, counted in lblPuntiC0.
        EXPECT_EQ(figlio<QLabel>(d, "lbVincite")->text(), QStringLiteral("20.000,00"));
        EXPECT_EQ(figlio<QLabel>(d, "lblDescVincite")->text(), QStringLiteral("Vincite presunte in Euro:"));
        EXPECT_EQ(figlio<QLabel>(d, "lblPunti10")->text(), QStringLiteral("1"));
        EXPECT_EQ(figlio<QLabel>(d, "lblPuntiC0")->text(), QStringLiteral("1"));
        for (const char *pulsante : {"cmdStampa0", "cmdStampa1"}) {
            // A new action is needed for every click, because each click opens a preview of its
            // own.
            AzioneModale anteprima(
                [&](QDialog &x) {
                    titoli.append(x.windowTitle());
                    x.reject();
                },
                &d);
            QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
        }
        // Removing B between two runs makes the second one fail halfway. A has been scored by
        // then, so its 10,000 stays in the total, while the list is emptied and printing is
        // disabled again.
        QFile::remove(b);
        QTest::keyClick(&d, Qt::Key_F2);
        EXPECT_EQ(
            p.prompter.testiMessaggi(),
            QStringList{QStringLiteral("Impossibile effettuare lo spoglio\r\nImpossibile trovare il file.")});
        EXPECT_EQ(figlio<QTreeWidget>(d, "lstResoconto")->topLevelItemCount(), 0);
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdStampa0")->isEnabled());
        EXPECT_EQ(figlio<QLabel>(d, "lbVincite")->text(), QStringLiteral("10.000,00"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    finestra.RunMe(1);
    EXPECT_EQ(titoli, (QStringList{"Spoglio", "Spoglio"}));
    EXPECT_EQ(p.prompter.domande().first().titolo, QStringLiteral("Files selezionati"));
}
