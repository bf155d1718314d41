/*
 * Drives the reduced-system window from outside: each test builds a small matrix library in
 * temporary folders, queues the answers to prompts, opens `frmRidotti` with `RunMe` and compares
 * what its controls showed. `RunMe` blocks while the dialog is open, so an `AzioneModale` must
 * exist beforehand; its lambda types, clicks, records texts and closes the dialog with Escape.
 * Dialogs opened from that window are handled the same way, one action nested in another. The
 * scripted prompter holds both the queued answers and the messages raised, and the shared globals
 * for paths, prices and currency are assigned anew for each test.
 */
#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchermoPiccolo.h"
#include "TestoIntero.h"

#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/LettoreFileColonne.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/InstallazioneMatrici.h"
#include "shop/matrices/clsSistemaRid.h"
#include "shop/matrices/forms/frmRidotti.h"
#include "support/TemporaneiImpossibili.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// A library with one plain matrix for 12 numbers and, for 12 numbers of which one fixed, a
// plain and a conditioned one (in that order).
class Ridotti : public testing::Test
{
protected:
    // googletest builds a new fixture for each test, so a test may change the index, the matrix
    // files or `gMatriciPath` without affecting the next one. The folder members are constructed
    // before this body runs, which is why their paths can be used here.
    Ridotti()
    {
        gMatriciPath = matrici.path() + '/';
        gPathDefault = sistemi.path() + '/';
        gMatriciMinimoNonFissi = 3;
        // A column costs 1 and a slip holds one column, so counts can be read straight from
        // prices: matrix 1 with 4 columns is listed at 4,00 €, and 3 developed columns give 3
        // slips.
        gCostoColonna = 1;
        gCostoColonnaTipo = 1;
        gValutaDecimali = 2;
        gValuta = QStringLiteral("Euro");
        gValutaAbbreviata = QStringLiteral("€");
        gRecenti = {};
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        gImpostazioniSK[1].Predefinito = true;
        // The order of the records decides the order of the rows. Matrix 3 comes before matrix 2,
        // so with one fixed number among twelve, row 0 is the plain matrix and row 1 the
        // conditioned one, reached with a single Key_Down.
        scriviIndiceProva(matrici.path(), MatriceDistribuita,
                          {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4),
                           recordProva(3, 9, 9, 8, 1, 11, 0, {}, 2),
                           recordProva(2, 9, 9, 8, 1, 11, 2, "1", 3)});
        scriviMatriceProva(matrici.path(), MatriceDistribuita, 1,
                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                            {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
                            {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}});
        scriviMatriceProva(matrici.path(), MatriceDistribuita, 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
        // The numbers here are positions, not played numbers. The two conditioned numbers take
        // positions 1 and 2, and the other non-fixed ones fill 3 to 11 in ascending order; the
        // fixed number has no position and is added to each developed column.
        scriviMatriceProva(
            matrici.path(), MatriceDistribuita, 2,
            {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 4, 5, 6, 7, 8, 9, 10, 11}});
    }

    // Types each number as two digits, 1 as "01", because the grid acts on the second digit. Each
    // entry moves the number one step along off, played, fixed, off: listing a number twice makes
    // it fixed, and typing one that is already played makes it fixed too.
    static void digita(GrigliaPronostico *griglia, std::initializer_list<int> numeri)
    {
        for (int n : numeri)
            QTest::keyClicks(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    }

    // Reads the cells through the item pointer, so every cell of the row must have an item. An
    // empty condition still appears in the joined text, as the two adjacent bars of
    // "Numeri||Decine".
    static QStringList riga(QTableWidget *lista, int r)
    {
        QStringList celle;
        for (int c = 0; c < lista->columnCount(); ++c)
            celle << lista->item(r, c)->text();
        return celle;
    }

    QTemporaryDir matrici;
    QTemporaryDir sistemi;
    PrompterScriptatoInstallato p;
};

} // namespace

// The index is removed before the window is built, so there is nothing to list. No `AzioneModale`
// is needed: `RunMe` returns by itself after a single informational message.
TEST_F(Ridotti, WithoutMatricesTheWindowSaysSoAndNeverShows)
{
    QFile::remove(percorsoIndice(matrici.path(), MatriceDistribuita));
    frmRidotti finestra;
    finestra.RunMe({});
    ASSERT_EQ(p.prompter.domande().size(), 1);
    const auto &d = p.prompter.domande().first();
    EXPECT_EQ(d.testo, "Nessuna matrice disponibile!");
    EXPECT_EQ(d.titolo, "ATTENZIONE!");
    EXPECT_EQ(d.icona, int(Prompter::Informazione));
    EXPECT_FALSE(finestra.isVisible());
}

// With neither the data folder nor the system's temporary location taking a file, the window does not
// open: it says so naming itself, the system of the file it was to open or a new one, and each folder
// with its reason.
TEST_F(Ridotti, WithNoFolderForItsColumnsItSaysSoNamingItselfTheSystemAndEachFolder)
{
    // Has to be in place before the windows are built, and stays for both cases; it also supplies
    // the text with the folders and their reasons that ends the expected message.
    const TemporaneiImpossibili impossibili;
    const QString apertura =
        QStringLiteral("Impossibile aprire Ridotti Immediati: non si possono scrivere le "
                       "colonne del %1.\r\n\r\n") +
        impossibili.motivo();
    // The two cases differ only in the system named by the message: "nuovo sistema" for an empty
    // path, and the file name without folder or extension for a given one. The file is never
    // created, yet the only message is about the columns.
    const struct
    {
        QString file;
        QString messaggio;
    } casi[] = {
        {QString(), apertura.arg("nuovo sistema")},
        {sistemi.filePath("Sabato 12.Cvr"), apertura.arg("sistema <Sabato 12>")},
    };
    for (const auto &c : casi) {
        // Without this the second case would also find the message of the first, and the
        // comparison with a one-entry list would fail.
        p.prompter.azzera();
        frmRidotti finestra;
        finestra.RunMe(c.file);
        EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{c.messaggio});
        EXPECT_EQ(p.prompter.domande().value(0).titolo, "Errore!");
        EXPECT_EQ(p.prompter.domande().value(0).icona, int(Prompter::Critico));
        EXPECT_FALSE(finestra.isVisible());
    }
}

// Follows the count label through typing, Return, a drag and the clear button, then checks the
// list and the detail text. Each step adds to `visti`, and the whole sequence is compared after
// `RunMe` returns, so the order of the steps is the order of the expected strings.
TEST_F(Ridotti, TypingAndDraggingOnTheGridRefillTheMatrixList)
{
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
        auto *conteggi = figlio<QLabel>(d, "lblConteggi");
        auto *lista = figlio<QTableWidget>(d, "grdMatrici");
        auto *esegui = figlio<QPushButton>(d, "cmdEsegui");
        // Packs three facts into one string: the counts, + or - for whether Esegui is enabled, and
        // the number of rows. At the start it reads "0 Numeri - 0 Fisse -0".
        visti << conteggi->text() + (esegui->isEnabled() ? " +" : " -") + QString::number(lista->rowCount());
        // There is no 25 on a grid of 20 numbers, so the count must stay at 0.
        QTest::keyClicks(griglia, "25");
        visti << conteggi->text();
        QTest::keyClicks(griglia, "07");
        visti << conteggi->text();
        // A lone digit selects nothing. Return then acts on the current cell, so the count remains
        // at one number while 7 goes from played to fixed.
        QTest::keyClicks(griglia, "1");
        QTest::keyClick(griglia, Qt::Key_Return); // the current cell is 7's: it becomes fixed
        visti << conteggi->text();
        // The drag spans the grid from its first cell to its last and leaves all 20 numbers
        // played. The count of fixed numbers returns to 0, which shows that 7 lost its fixed state
        // on the way.
        QTest::mousePress(griglia, Qt::LeftButton, {}, griglia->centroCella(1));
        QTest::mouseMove(griglia, griglia->centroCella(20));
        QTest::mouseRelease(griglia, Qt::LeftButton, {}, griglia->centroCella(20));
        visti << conteggi->text();
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni0"), Qt::LeftButton);
        visti << conteggi->text();

        digita(griglia, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        visti << conteggi->text() + (esegui->isEnabled() ? " +" : " -") + QString::number(lista->rowCount());
        visti << riga(lista, 0).join('|') << figlio<QLabel>(d, "lblDettaglio")->text();
        auto *doppia = figlio<QRadioButton>(d, "optTipoGiocata1");
        // Clicks near the left edge, on the button's indicator: a radio button reacts only over
        // its indicator and text, so the middle of a wide one could miss.
        QTest::mouseClick(doppia, Qt::LeftButton, {}, QPoint(6, doppia->height() / 2));
        // The second kind of play doubles the price of the row already listed, from 4,00 € to 8,00
        // €.
        visti << lista->item(0, 3)->text();
        // 12 is already played, so typing it again makes it fixed. The list is refilled with the
        // two matrices for 12 numbers of which one fixed, and the selection is back on row 0.
        digita(griglia, {12});
        visti << conteggi->text() + " " + QString::number(lista->rowCount()) + " " +
                     lista->item(1, 1)->text() + " " + QString::number(lista->currentRow());
        // Moving the selection is enough to change the detail text; here it reaches the
        // conditioned matrix, with one point on two numbers.
        QTest::keyClick(lista, Qt::Key_Down);
        visti << figlio<QLabel>(d, "lblDettaglio")->text();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmRidotti finestra;
    finestra.RunMe({});
    EXPECT_EQ(visti, (QStringList{"0 Numeri - 0 Fisse -0", "0 Numeri - 0 Fisse", "1 Numero - 0 Fisse",
                                  "1 Numero - 1 Fissa", "20 Numeri - 0 Fisse", "0 Numeri - 0 Fisse",
                                  "12 Numeri - 0 Fisse +1", "1 Nove con 10 Numeri||Decine|4,00 €",
                                  "RIDOTTO ASSOLUTO", "8,00 €", "12 Numeri - 1 Fissa 2 2 0",
                                  "RIDOTTO 1 FISSA 1 PUNTO SU 2 NUMERI"}));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

// Runs one system through its whole life: forecast, conditioned numbers, menu, saving, preview and
// reopening. The dialogs nest as window, number choice, menu and preview, and each action is
// created inside the one above it, just before the click that opens its dialog.
TEST_F(Ridotti, EseguiRidottoPicksTheConditionedNumbersDevelopsPricesSavesAndReopens)
{
    const QString fileSistema = QDir(sistemi.path()).filePath("Mio.Cvr");
    const QString fileColonne = QDir(sistemi.path()).filePath("Mio.Cvc");
    QStringList visti;
    QByteArray colonneSalvate;
    const QString fuori = QDir(sistemi.path()).filePath("manca/Mio.Cvc");
    const QString rifiutato = QDir(sistemi.path()).filePath("manca/Rifiutato.Cvr");
    // The surrounding spaces must be dropped: the menu title and the proposed file names show
    // plain "Mio".
    p.prompter.rispondiTesto(QStringLiteral("  Mio  "));
    // Answers are used in the order in which the save dialogs open: three for the system, then two
    // for the columns. Changing the clicks in the menu means changing this list too. The "manca"
    // folder does not exist, so the paths inside it make the write fail.
    for (const QString &f : {fileSistema, fileSistema, rifiutato, fileColonne, fuori})
        p.prompter.rispondiFile(f);
    // Answers the question about replacing Mio.Cvr, raised by the second save.
    p.prompter.rispondiMessaggio(Prompter::No);
    // Declared outside the lambdas that fill them, so the nested actions outlive those lambdas and
    // are released only after `RunMe` has returned.
    std::unique_ptr<AzioneModale> scelta, menu, anteprima;
    AzioneModale azione([&](QDialog &d) {
        auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
        // Twelve numbers, with 13 typed twice and therefore fixed; 12 itself is left out, so
        // positions in the matrix and played numbers do not coincide.
        digita(griglia, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 13});
        figlio<QComboBox>(d, "cboNumerone")->setCurrentIndex(5);
        figlio<QComboBox>(d, "cboAbbonamenti")->setCurrentIndex(2);
        QTest::keyClick(figlio<QTableWidget>(d, "grdMatrici"), Qt::Key_Down);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdCambiaNome"), Qt::LeftButton);

        // Created before the click on Esegui, because that click does not return until the chosen
        // dialog, and the menu opened from it, have closed.
        scelta = std::make_unique<AzioneModale>(
            [&](QDialog &c) {
                auto *numeri = figlio<GrigliaPronostico>(c, "Griglia");
                auto *ok = figlio<QPushButton>(c, "cmdOK");
                visti << figlio<QLabel>(c, "lblDescrizione")->text();
                QTest::mouseClick(numeri, Qt::LeftButton, {}, numeri->centroCella(13)); // fixed: no change
                QTest::mouseClick(numeri, Qt::LeftButton, {}, numeri->centroCella(20)); // off: no change
                visti << QStringLiteral("OK %1").arg(ok->isEnabled());
                // OK is enabled only with exactly the two numbers the matrix asks for: off with
                // none, on with 3 and 5, off again once 9 makes three. Typing 9 a second time
                // removes it, since a number here is simply on or off.
                QTest::keyClicks(numeri, "0305");
                visti << QStringLiteral("OK %1").arg(ok->isEnabled());
                QTest::keyClicks(numeri, "09");
                visti << QStringLiteral("OK %1").arg(ok->isEnabled());
                QTest::keyClicks(numeri, "09");
                // The menu opens from the click on OK, so its action must already be waiting and
                // has the choice dialog as its parent.
                menu = std::make_unique<AzioneModale>(
                    [&](QDialog &m) {
                        visti << figlio<QGroupBox>(m, "fraRiepilogo")->title();
                        for (const char *nome : {"lblNumeri", "lblCondizione", "lblGaranzia", "lblSviluppo",
                                                 "lblSchedine", "lblCosto"})
                            visti << figlio<QLabel>(m, nome)->text();
                        auto *quote = figlio<QLineEdit>(m, "txtQuote");
                        auto *costo = figlio<QLineEdit>(m, "txtCostoQuota");
                        // The cost of a share is the cost of the system divided by the shares: 3
                        // for one share, and 1.5 as soon as 2 is typed, without leaving the field.
                        visti << quote->text() + " " + costo->text();
                        quote->setFocus();
                        // Selects the old value so that the digit replaces it; otherwise "2" would
                        // be added to the 1 already there.
                        quote->selectAll();
                        QTest::keyClicks(quote, "2");
                        visti << quote->text() + " " + costo->text();
                        for (const char *acceso : {"cmdSalvaStampa", "cmdSchedine", "cmdVideo", "cmdZodiaco",
                                                   "cmdUmore", "cmdMercante"})
                            EXPECT_TRUE(figlio<QPushButton>(m, acceso)->isEnabled()) << acceso;
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdSalvaSistema"), Qt::LeftButton);
                        // Three shares now, but the file is not replaced: it keeps two.
                        quote->selectAll();
                        QTest::keyClicks(quote, "3");
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdSalvaSistema"), Qt::LeftButton);
                        // Refused by the disk: the system keeps its name and folder, which the next
                        // dialog proposes.
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdSalvaSistema"), Qt::LeftButton);
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdSalvaColonne"), Qt::LeftButton);
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdSalvaColonne"), Qt::LeftButton);
                        colonneSalvate = contenutoFile(fileColonne);
                        anteprima = std::make_unique<AzioneModale>(
                            [&](QDialog &a) {
                                visti << a.windowTitle();
                                // The cast is unchecked: it relies on this action being created
                                // right before the click on `cmdTabulato`, when the next dialog to
                                // open is the preview.
                                static_cast<frmAnteprima &>(a).Chiudi();
                            },
                            &m);
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdTabulato"), Qt::LeftButton);
                        QTest::mouseClick(figlio<QPushButton>(m, "cmdEsci"), Qt::LeftButton);
                    },
                    &c);
                QTest::mouseClick(ok, Qt::LeftButton);
            },
            &d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmRidotti finestra;
    finestra.RunMe({});
    // The nested actions hold references to local variables and were tied to dialogs that are now
    // closed, so they go before the results are examined.
    scelta.reset();
    menu.reset();
    anteprima.reset();

    EXPECT_EQ(
        visti,
        (QStringList{"SELEZIONARE 2 NUMERI\n(1 punti sui 2 numeri)", "OK 0", "OK 1", "OK 0", "Sistema: Mio",
                     "Ridotto di 12 numeri  con 1 FISSA", "CONDIZIONE: 1 punti sui numeri 3 5",
                     "GARANZIA 1 Nove con 10 numeri esatti", "SVILUPPO in Decine", "SCHEDINE: 3",
                     "Costo sistema: 3,00 €", "1 3", "2 1.5", "Mio (Anteprima)  - " + nomeProdotto()}));
    // Only three messages are raised: the replacement question and the two refused writes. The
    // first save of the system and the first save of the columns succeed silently.
    EXPECT_EQ(p.prompter.testiMessaggi(),
              (QStringList{"Sostituire il file <" + fileSistema + "> ?",
                           "Impossibile salvare il file <" + rifiutato + ">!\r\n\r\nLa cartella non esiste.",
                           "Impossibile salvare il file <" + fuori + ">!\r\n\r\nLa cartella non esiste."}));
    EXPECT_EQ(p.prompter.domande().last().titolo, "Errore");
    // Every queued answer was used, so no expected dialog failed to appear.
    EXPECT_EQ(p.prompter.risposteRimaste(), 0);
    // For a save dialog `testo` holds the proposed path. Made relative to the systems folder, it
    // shows that each dialog proposes "Mio" there, including those that follow a refused write.
    QStringList salvataggi;
    for (const auto &domanda : p.prompter.domande())
        if (domanda.tipo == PrompterScriptato::Domanda::SalvaFile)
            salvataggi << domanda.titolo + ": " + QDir(sistemi.path()).relativeFilePath(domanda.testo);
    EXPECT_EQ(salvataggi, QStringList({"Salva sistema: Mio", "Salva sistema: Mio", "Salva sistema: Mio",
                                       "Salva colonne: Mio", "Salva colonne: Mio"}));

    // The columns: positions 1 and 2 are the conditioned 3 and 5, 13 joins every column.
    const FileColonneLetto colonne = leggiFileColonne(fileColonne);
    ASSERT_TRUE(colonne.letto()) << colonneSalvate.size();
    ASSERT_EQ(colonne.colonne.size(), 3u);
    // The first matrix row is positions 1 to 9: 3 and 5 for the first two, then 1, 2, 4, 6, 7, 8
    // and 9, the lowest numbers that are neither conditioned nor fixed. With 13 the column has ten
    // numbers.
    Colonna prima = bitNumero(13);
    for (int n : {3, 5, 1, 2, 4, 6, 7, 8, 9})
        prima |= bitNumero(n);
    EXPECT_EQ(colonne.colonne[0], prima);
    // The tail of the columns file carries the choices made in the two combo boxes, index 5 and
    // index 2.
    EXPECT_EQ(colonne.coda.numerone, 5);
    EXPECT_EQ(colonne.coda.volte, 2);

    EXPECT_EQ(QDir(cartellaDati()).entryList({"~*.tmp"}, QDir::Files), QStringList())
        << "the columns were dropped";

    // Reads the system back from disk, so these values come from the first save alone: two shares
    // at 1.5, not the three typed before the replacement was declined.
    clsSistemaRid letto;
    ASSERT_EQ(leggiFileRidotto(letto, fileSistema), EsitoFileRidotto::Letto);
    EXPECT_EQ(letto.ID(), 2);
    EXPECT_EQ(letto.Tipo(), MatriceDistribuita);
    EXPECT_EQ(letto.Condizionati(3), 1);
    EXPECT_EQ(letto.Condizionati(5), 1);
    EXPECT_EQ(letto.Condizionati(9), 0);
    // In the forecast 2 stands for a fixed number and 1 for one simply played.
    EXPECT_EQ(letto.Pronostico(13), 2);
    EXPECT_EQ(letto.Quote(), 2);
    EXPECT_EQ(letto.CostoQuota(), 1.5f);
    EXPECT_EQ(letto.CostoSistema(), 3.0f);
    // The constructor emptied the recent files, so this entry can only come from this test, and
    // the refused path did not take its place.
    EXPECT_EQ(gRecenti[0], fileSistema);

    // Opened again, the document shows its forecast and its own matrix row.
    QStringList riaperto;
    AzioneModale riapri([&](QDialog &d) {
        riaperto << figlio<QLabel>(d, "lblConteggi")->text()
                 << QString::number(figlio<QTableWidget>(d, "grdMatrici")->currentRow())
                 << QString::number(figlio<QComboBox>(d, "cboNumerone")->currentIndex())
                 << QString::number(figlio<QComboBox>(d, "cboAbbonamenti")->currentIndex());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmRidotti seconda;
    seconda.RunMe(fileSistema);
    // Row 1 is the conditioned matrix. A window that merely listed the matrices again would stand
    // on row 0, so this proves that the saved matrix was looked up.
    EXPECT_EQ(riaperto, (QStringList{"12 Numeri - 1 Fissa", "1", "5", "2"}));
}

// The columns Esegui Ridotto wrote go as its menu closes, and only while they are still the file the
// run wrote there: a file put at their name while the menu was open (the user's, another program's)
// stays as it is, when the menu goes and when the window goes.
TEST_F(Ridotti, AFilePutAtTheColumnsNameWhileTheMenuIsOpenStaysWhenTheMenuAndTheWindowGo)
{
    const QByteArray altrui = "colonne dell'utente";
    // The first pass leaves the columns alone and expects them gone; the second swaps in another
    // file and expects it to survive. Both expectations therefore reduce to `sostituito`.
    for (const bool sostituito : {false, true}) {
        SCOPED_TRACE(sostituito ? "another's file put at their name" : "the columns as the run wrote them");
        const QDir dati(cartellaDati());
        // Temporary files already in the data folder are noted first, so that the run's own file
        // can be told apart by difference.
        const QStringList prima = dati.entryList({QStringLiteral("~*.tmp")}, QDir::Files);
        QString colonne;
        bool dopoIlMenu = false;
        AzioneModale azione([&](QDialog &d) {
            digita(figlio<GrigliaPronostico>(d, "Griglia"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
            {
                // The matrix for twelve numbers without fixed ones has no condition, so Esegui
                // goes straight to the menu with no number choice in between.
                AzioneModale menu(
                    [&](QDialog &m) {
                        QStringList nuovi = dati.entryList({QStringLiteral("~*.tmp")}, QDir::Files);
                        for (const QString &c : prima)
                            nuovi.removeAll(c);
                        ASSERT_EQ(nuovi.size(), 1) << "the columns are not in the data folder";
                        colonne = dati.filePath(nuovi.first());
                        if (sostituito) {
                            // The new content is written under another name and then renamed over
                            // the old path. Writing into the existing file would leave the same
                            // file with other contents, not a different file at that name.
                            scriviFileProva(colonne + QStringLiteral(".nuovo"), altrui);
                            ASSERT_TRUE(QFile::remove(colonne));
                            ASSERT_TRUE(QFile::rename(colonne + QStringLiteral(".nuovo"), colonne));
                        }
                        QTest::keyClick(&m, Qt::Key_Escape);
                    },
                    &d, "frmRidottiStampa");
                QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
            }
            // Looked at between the closing of the menu and that of the window, because each of
            // the two could delete the file.
            dopoIlMenu = QFileInfo::exists(colonne);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        {
            // The inner scope destroys the window before the final checks, so they also cover what
            // its destructor does.
            frmRidotti finestra;
            finestra.RunMe({});
        }
        // If the menu never opened, the path would be empty and "does not exist" would pass for
        // the wrong reason.
        ASSERT_FALSE(colonne.isEmpty());
        EXPECT_EQ(dopoIlMenu, sostituito);
        EXPECT_EQ(QFileInfo::exists(colonne), sostituito);
        if (sostituito) {
            EXPECT_EQ(contenutoFile(colonne), altrui);
        }
        // Clears away the substitute file, so that the next pass and later tests find the data
        // folder as it was; when the file is already gone this does nothing.
        QFile::remove(colonne);
    }
}

// Two separate failures in one window: the file is refused on opening, then the development fails
// on Esegui. Neither closes the window, which stays usable with an empty forecast after the first.
TEST_F(Ridotti, ARefusedFileLeavesAnEmptySystemAndAFailedDevelopmentOpensNoMenu)
{
    const QString rotto = QDir(sistemi.path()).filePath("Rotto.Cvr");
    QByteArray b(220, '\0');
    b[0] = 20;
    b[4] = 2;
    scriviFileProva(rotto, b);
    // The index still lists matrix 1, so the row appears and Esegui can be pressed; the failure
    // comes only when its columns are read.
    QFile::remove(QDir(matrici.path()).filePath("NQP1.MAT"));
    QString conteggi;
    AzioneModale azione([&](QDialog &d) {
        // Read before typing, to catch the state the refused file left behind.
        conteggi = figlio<QLabel>(d, "lblConteggi")->text();
        digita(figlio<GrigliaPronostico>(d, "Griglia"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmRidotti finestra;
    finestra.RunMe(rotto);
    EXPECT_EQ(conteggi, "0 Numeri - 0 Fisse");
    // Exactly two messages, in the order of the failures. The refusal comes while the window is
    // opening, before the lambda has typed anything.
    ASSERT_EQ(p.prompter.domande().size(), 2);
    EXPECT_EQ(p.prompter.domande()[0].testo,
              "Versione incompatibile!\r\nImpossibile aprire il file <" + rotto + ">!");
    EXPECT_EQ(p.prompter.domande()[0].titolo, "Errore!");
    EXPECT_TRUE(p.prompter.domande()[1].testo.startsWith("Impossibile aprire il file della matrice"));
    EXPECT_EQ(p.prompter.domande()[1].titolo, "ERRORE!");
}

// A matrix replaced by a later one for the same request leaves the list, but a system saved
// with it opens with that matrix chosen, so that it develops the same columns as before.
TEST_F(Ridotti, ASystemSavedWithAReplacedMatrixOpensWithIt)
{
    // Record 4 repeats every value of record 1 except its number, and this is what makes it a
    // replacement. The index is rewritten whole, so matrix 2 is no longer listed.
    scriviIndiceProva(matrici.path(), MatriceDistribuita,
                      {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4), recordProva(3, 9, 9, 8, 1, 11, 0, {}, 2),
                       recordProva(4, 10, 10, 9, 1, 12, 0, {}, 4)});
    // Same number of columns as matrix 1, but the last two rows differ, so the choice of matrix
    // changes the columns a saved system develops.
    scriviMatriceProva(matrici.path(), MatriceDistribuita, 4,
                       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                        {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                        {1, 2, 3, 4, 5, 6, 9, 10, 11, 12},
                        {1, 2, 3, 4, 7, 8, 9, 10, 11, 12}});
    clsSistemaRid salvato;
    for (int n = 1; n <= 12; ++n)
        salvato.setPronostico(n, 1);
    // The number alone does not identify a matrix: it is set together with the library it belongs
    // to.
    salvato.SettaID(1, MatriceDistribuita);
    const QString file = QDir(sistemi.path()).filePath("Vecchio.Cvr");
    ASSERT_TRUE(scriviFileRidotto(salvato, file));

    // Also closes the dialog, so it must be the last call of each action.
    const auto elenco = [](QDialog &d) {
        auto *lista = figlio<QTableWidget>(d, "grdMatrici");
        const QStringList visto{QString::number(lista->rowCount()), QString::number(lista->currentRow())};
        QTest::keyClick(&d, Qt::Key_Escape);
        return visto;
    };
    QStringList nuovo, vecchio;
    {
        AzioneModale azione([&](QDialog &d) {
            digita(figlio<GrigliaPronostico>(d, "Griglia"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
            nuovo = elenco(d);
        });
        frmRidotti finestra;
        finestra.RunMe({});
    }
    {
        AzioneModale azione([&](QDialog &d) { vecchio = elenco(d); });
        frmRidotti finestra;
        finestra.RunMe(file);
    }
    EXPECT_EQ(nuovo, (QStringList{"1", "0"})) << "only matrix 4";
    EXPECT_EQ(vecchio, (QStringList{"2", "0"})) << "matrices 1 and 4, the saved 1 chosen";
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

// The library the program ships, installed as at start-up, offers its matrices: for all 20
// numbers the three of 10-number rows; for 19 numbers of which one fixed, those over 18
// positions: three of 9-number rows, then five of 10-number rows for 9 or 8 exact. A matrix the
// second edition replaced is not offered, so each request is listed once, in index order.
TEST_F(Ridotti, TheShippedLibraryIsListed)
{
    QTemporaryDir installate;
    ASSERT_EQ(InstallaMatriciDistribuite(QStringLiteral(CV_MATRICI_DATA), installate.path()).esito,
              EsitoInstallazioneMatrici::Installate);
    // Replaces the test library set by the constructor; it must happen before the window is built.
    gMatriciPath = installate.path() + '/';
    const auto indice = leggiIndiceMatrici(percorsoIndice(installate.path(), MatriceDistribuita));
    ASSERT_TRUE(indice);
    const std::vector<bool> superate = matriciSuperate(*indice);
    // Expected prices come from the index itself, so a change in the column counts of the shipped
    // data does not break the test. At 1 per column, the price is the column count with two
    // decimals.
    std::map<int, QString> costiAttesi; // by guarantee
    for (std::size_t i = 0; i < indice->size(); ++i)
        if ((*indice)[i].numeri == 20 && !superate[i])
            costiAttesi[(*indice)[i].garanzia] =
                QLocale().toString(double((*indice)[i].colonne), 'f', 2) + QStringLiteral(" €");

    QStringList venti, diciannove;
    AzioneModale azione([&](QDialog &d) {
        auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
        auto *lista = figlio<QTableWidget>(d, "grdMatrici");
        digita(griglia, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        for (int r = 0; r < lista->rowCount(); ++r)
            venti << riga(lista, r).join('|');
        // All 20 numbers are already played, so the first 20 makes it fixed and the second turns
        // it off; 1 is typed once and stays fixed. This leaves 19 numbers with one fixed.
        digita(griglia, {20, 20, 1}); // 20 fixed, then off; 1 fixed
        // The price is left out here: only guarantee, condition and column size are compared.
        for (int r = 0; r < lista->rowCount(); ++r)
            diciannove << riga(lista, r).mid(0, 3).join('|');
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmRidotti finestra;
    finestra.RunMe({});
    ASSERT_EQ(costiAttesi.size(), 3u);
    // Sorted so that the comparison is about which rows are present and how often, not about their
    // order.
    venti.sort();
    EXPECT_EQ(venti, (QStringList{"1 Nove con 10 Numeri||Decine|" + costiAttesi[9],
                                  "1 Otto con 10 Numeri||Decine|" + costiAttesi[8],
                                  "1 Sette con 10 Numeri||Decine|" + costiAttesi[7]}));
    diciannove.sort();
    // The fixed number adds one to each row: rows of 9 give the three "Decine" entries and rows of
    // 10 the five "Undicine" entries.
    EXPECT_EQ(diciannove, (QStringList{"1 Dieci con 10 Numeri||Undicine", "1 Nove con 10 Numeri||Decine",
                                       "1 Nove con 10 Numeri||Undicine", "1 Nove con 9 Numeri||Undicine",
                                       "1 Otto con 10 Numeri||Decine", "1 Otto con 10 Numeri||Undicine",
                                       "1 Otto con 9 Numeri||Undicine", "1 Sette con 10 Numeri||Decine"}));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

// The shipped library's matrices read whole in the list at the window's own size, for small and
// large forecasts with and without fixed numbers, headings included, with no sideways scrolling
// where its screen has room for its window (TestoIntero.h), also with the larger type of a desktop;
// the window and all its controls within the smallest screen (SchermoPiccolo.h).
TEST_F(Ridotti, TheMatrixListShowsEveryColumnWholeOnTheSmallestScreen)
{
    QTemporaryDir installate;
    ASSERT_EQ(InstallaMatriciDistribuite(QStringLiteral(CV_MATRICI_DATA), installate.path()).esito,
              EsitoInstallazioneMatrici::Installate);
    gMatriciPath = installate.path() + '/';
    // The application's own size is read once, when the list is built, before any pass changes the
    // font; 12 points is the larger type.
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        // Held for the whole pass, and created before the window so that its sizes are computed
        // with this font.
        const CarattereApplicazione carattere(punti);
        AzioneModale azione([&](QDialog &d) {
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
            auto *lista = figlio<QTableWidget>(d, "grdMatrici");
            int righe = 0;
            digita(griglia, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
            // Adds one number at a time, so the list is measured after each refill from 13 to 20
            // numbers, not only in its final state.
            for (int n = 13; n <= 20; ++n) {
                digita(griglia, {n});
                righe += lista->rowCount();
                const QStringList tagliate = celleTagliate(*lista);
                EXPECT_TRUE(tagliate.isEmpty()) << n << '\n' << tagliate.join(u'\n').toStdString();
                EXPECT_EQ(scorrimentoLaterale(*lista), QString()) << n;
            }
            digita(griglia, {1, 1, 2, 2});
            EXPECT_GT(lista->rowCount(), 0);
            const QStringList tagliate = celleTagliate(*lista);
            EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(u'\n').toStdString();
            EXPECT_EQ(scorrimentoLaterale(*lista), QString());
            // Guards against an empty success: lists without rows would have no cut cells either.
            EXPECT_GT(righe, 20);
            const QStringList fuori = fuoriPortata(d);
            EXPECT_TRUE(fuori.isEmpty()) << fuori.join(u'\n').toStdString();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmRidotti finestra;
        finestra.RunMe({});
    }
}
