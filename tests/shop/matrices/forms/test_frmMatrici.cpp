/*
 * Drives the matrix windows with keys and clicks, then checks what they showed, what they asked
 * and what they left on disk. The steps for an open window are given to an AzioneModale before
 * RunMe is called, because RunMe does not return until the window closes. Those steps note what
 * they read in a list, usually named visti, which is compared afterwards. Messages and file
 * choices are answered by a scripted prompter from a queue, so answers must be queued in the order
 * in which the windows ask. Index and matrix files live in a temporary folder to which the global
 * paths point.
 */
#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchermoPiccolo.h"
#include "TestoIntero.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"
#include "engine/forms/GrigliaPronostico.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"
#include "shop/matrices/forms/frmMatriciElimina.h"
#include "shop/matrices/forms/frmMatriciInserimento.h"
#include "shop/matrices/forms/frmMatriciSeleziona.h"
#include "shop/matrices/forms/frmRidottiCondizione.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FinestreMatrici : public testing::Test
{
protected:
    // The folder member is already built when this body runs, so its path can be used. The paths
    // need the closing slash, since file names are appended to them.
    FinestreMatrici()
    {
        gMatriciPath = cartella.path() + '/';
        gPathDefaultColonne = cartella.path() + '/';
        gMatriciMinimoNonFissi = 3;
    }

    QStringList testi() const { return p.prompter.testiMessaggi(); }
    // Filters the prompter's log down to messages, so file choices do not shift the list against
    // testi().
    QStringList titoliMessaggi() const
    {
        QStringList titoli;
        for (const auto &d : p.prompter.domande())
            if (d.tipo == PrompterScriptato::Domanda::Messaggio)
                titoli << d.titolo;
        return titoli;
    }

    // Selecting the old text first makes the typed text replace it, as it would for a user tabbing
    // into the box.
    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
};

// Reads the cells in the rows' present order, so it shows sorting and filtering too. Each row must
// have an item in the column.
QStringList colonna(QTableWidget *griglia, int c)
{
    QStringList valori;
    for (int r = 0; r < griglia->rowCount(); ++r)
        valori << griglia->item(r, c)->text();
    return valori;
}

} // namespace

TEST_F(FinestreMatrici, ThePickConfirmsExactlyTheConditionedCountOfSelectedNumbers)
{
    // A matrix for 11 numbers, two of them conditioned, to be hit by 1 or 2 points.
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 9, 9, 8, 1, 11, 2, "DA 1 A 2")});
    clsMatrici matrici;
    ASSERT_TRUE(matrici.InitProgramma());
    // Of 12 numbers one is fixed, which leaves 11 and so matches the single matrix in the index.
    matrici.SettaNumeri(12, 1);
    ASSERT_EQ(matrici.MatriciCount(), 1);
    clsSistemaRid s;
    for (int n = 1; n <= 11; ++n)
        s.setPronostico(n, 1);
    // Number 12 is the fixed one; 13 to 20 are off. The four marks below therefore hold two that
    // are valid, 3 and 5, and two that are not.
    s.setPronostico(12, 2);
    s.setTempRiga(1);
    for (int n : {3, 5, 12, 15})
        s.setCondizionati(n, 1);

    // Marks on a fixed or an off number are dropped: 3 and 5 are two, OK is there at once.
    QStringList visti;
    {
        AzioneModale azione([&](QDialog &d) {
            visti << figlio<QLabel>(d, "lblDescrizione")->text();
            visti << QString::number(figlio<QPushButton>(d, "cmdOK")->isEnabled());
            QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        });
        frmRidottiCondizione finestra;
        EXPECT_TRUE(finestra.RunMe(s, matrici));
    }
    // The final "1" is the OK button, already enabled because two valid marks are exactly what the
    // matrix asks for.
    EXPECT_EQ(visti, (QStringList{"SELEZIONARE 2 NUMERI\n(DA 1 A 2 punti sui 2 numeri)", "1"}));
    // Confirming writes back the cleaned selection, so the marks on 12 and 15 are gone from the
    // document as well.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(s.Condizionati(n), n == 3 || n == 5 ? 1 : 0) << n;

    // Changes then Annulla leave the document as it was; 3 then 0 (30) does nothing.
    visti.clear();
    {
        AzioneModale azione([&](QDialog &d) {
            auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
            auto *ok = figlio<QPushButton>(d, "cmdOK");
            QTest::keyClicks(griglia, "30");
            visti << QString::number(ok->isEnabled());
            // A number is typed as two digits and toggles its mark. With 7 there are three marks,
            // and OK goes off.
            QTest::keyClicks(griglia, "07");
            visti << QString::number(ok->isEnabled());
            QTest::keyClick(griglia, Qt::Key_Backspace); // the cursor is on 7: its mark goes
            visti << QString::number(ok->isEnabled());
            // Typing 03 twice removes the mark and restores it, and Return on the cursor removes
            // it again. That leaves 5 alone, too few for OK.
            QTest::keyClicks(griglia, "0303");
            QTest::keyClick(griglia, Qt::Key_Return); // 3 again, by the cursor
            visti << QString::number(ok->isEnabled());
            // 5 and 8 would be a valid pair, so the document stays unchanged because of Escape and
            // not because the choice was incomplete.
            QTest::keyClicks(griglia, "08");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmRidottiCondizione finestra;
        EXPECT_FALSE(finestra.RunMe(s, matrici));
    }
    EXPECT_EQ(visti, (QStringList{"1", "0", "1", "0"}));
    EXPECT_EQ(s.Condizionati(8), 0);
    EXPECT_EQ(s.Condizionati(3), 1);
}

// Goes through a refused list, a refused guarantee and two additions, in one opening of the
// window.
TEST_F(FinestreMatrici, AddingMatricesAnalysesEachListAndCompactsOnClosing)
{
    const QString buona = cartella.filePath("buona.txt");
    const QString saltata = cartella.filePath("saltata.txt");
    // Three rows of 10 numbers drawn from 1 to 12, with an empty line that must not count as a
    // row. The other list starts at 2, so number 1 is missing from it.
    scriviFileProva(buona, "1 2 3 4 5 6 7 8 9 10\n2 3 4 5 6 7 8 9 10 11\n\n3 4 5 6 7 8 9 10 11 12\n");
    scriviFileProva(saltata, "2 3 4\n");
    // Three presses of the browse button follow, and they take these answers in order: the faulty
    // list, then the good one twice.
    p.prompter.rispondiFile(saltata);
    p.prompter.rispondiFile(buona);
    p.prompter.rispondiFile(buona);
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        auto *aggiungi = figlio<QPushButton>(d, "cmdAggiungi");
        auto *sfoglia = figlio<QPushButton>(d, "cmdSfoglia");
        visti << figlio<QLabel>(d, "lblID")->text() + QString::number(aggiungi->isEnabled());
        QTest::mouseClick(sfoglia, Qt::LeftButton);
        // After the faulty list the file box is empty and adding stays disabled, which together
        // read as "0".
        visti << figlio<QLineEdit>(d, "txtFile")->text() + QString::number(aggiungi->isEnabled());
        QTest::mouseClick(sfoglia, Qt::LeftButton);
        // Name, numbers per column, distinct numbers, rows and wins, then two flags: adding is now
        // enabled and the cursor waits in the guarantee box. For the good list this reads "buona
        // 10 12 3 111".
        visti << figlio<QLabel>(d, "lblNomeFile")->text() + " " +
                     figlio<QLabel>(d, "lblTipoGiocata")->text() + " " +
                     figlio<QLabel>(d, "lblNumeri")->text() + " " + figlio<QLabel>(d, "lblColonne")->text() +
                     " " + figlio<QLineEdit>(d, "txtVincite")->text() +
                     QString::number(aggiungi->isEnabled()) +
                     QString::number(d.focusWidget() == figlio<QLineEdit>(d, "txtGaranzia"));
        // The guarantee is typed without the exact count, so the first press is refused. The
        // window keeps the list, and the second press succeeds once 10 is filled in.
        QTest::keyClicks(figlio<QLineEdit>(d, "txtGaranzia"), "9");
        QTest::mouseClick(aggiungi, Qt::LeftButton);
        scrivi(figlio<QLineEdit>(d, "txtEsatti"), "10");
        QTest::mouseClick(aggiungi, Qt::LeftButton);
        // A success moves the window on to ID 2 and disables adding until another list is chosen.
        visti << figlio<QLabel>(d, "lblID")->text() + QString::number(aggiungi->isEnabled());
        // The same list may be added twice; it becomes a second matrix with its own ID.
        QTest::mouseClick(sfoglia, Qt::LeftButton);
        scrivi(figlio<QLineEdit>(d, "txtGaranzia"), "9");
        scrivi(figlio<QLineEdit>(d, "txtEsatti"), "10");
        QTest::mouseClick(aggiungi, Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmMatriciInserimento finestra;
    finestra.RunMe();
    EXPECT_EQ(visti, (QStringList{"ID: 10", "0", "buona 10 12 3 111", "ID: 20"}));
    EXPECT_EQ(testi(), (QStringList{"Numeri saltati nelle colonne.",
                                    "Garanzia di Vincita e Numeri Esatti incompatibili.",
                                    "Matrice inserita correttamente.", "Matrice inserita correttamente."}));
    EXPECT_EQ(titoliMessaggi(), (QStringList{"ATTENZIONE!", "ERRORE!", nomeProdotto(), nomeProdotto()}));
    const auto indice = leggiIndiceMatrici(percorsoIndice(cartella.path(), MatriceUtente)).value();
    ASSERT_EQ(indice.size(), 2u);
    EXPECT_EQ(indice[0].id, 1);
    EXPECT_EQ(indice[1].id, 2);
    // Three rows of 15 bytes each, whatever the count of numbers in a row.
    EXPECT_EQ(contenutoFile(QDir(cartella.path()).filePath("NUT2.MAT")).size(), 45);
    // Closing compacts the index, and no backup may be left behind once that has gone well.
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella.path()).filePath("UTNumeri.BAK")));
}

// A user index that cannot be had keeps the add and delete windows closed, each saying which file and
// why: a folder in its place; none yet, in a folder on a disk mounted read-only, where adding cannot
// make it.
TEST_F(FinestreMatrici, AnIndexThatCannotBeHadKeepsTheAddAndDeleteWindowsClosedAndSaysWhy)
{
    // The messages quote this full path, so the expected texts are built from it.
    const QString indice = QDir(cartella.path()).filePath(nomeIndiceMatriciUtente);
    const QString aggiunta = "Impossibile aprire il file delle matrici <" + indice + ">.\r\n\r\n";
    const QString elenco = "Impossibile caricare le Matrici dal file <" + indice + ">!\r\n\r\n";
    // A prompter of its own makes each call start with no messages. Nothing is set up to close a
    // window, so the test relies on both RunMe calls returning by themselves.
    const auto apri = [] {
        PrompterScriptatoInstallato proprio;
        frmMatriciInserimento inserimento;
        inserimento.RunMe();
        frmMatriciElimina eliminazione;
        eliminazione.RunMe();
        return proprio.prompter.testiMessaggi();
    };

    // With a folder at the index's name, the file can be neither opened nor created, and both
    // windows give the same reason.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(nomeIndiceMatriciUtente));
    const QString cartellaAlPosto = QStringLiteral("Al posto del file c'è una cartella o un file speciale.");
    EXPECT_EQ(apri(), (QStringList{aggiunta + cartellaAlPosto, elenco + cartellaAlPosto}));
    // The name must be free again, because the second half needs the index to be absent.
    ASSERT_TRUE(QDir(cartella.path()).rmdir(nomeIndiceMatriciUtente));

    // The windows run under the read-only restriction, and their messages come back as bytes;
    // hence the join here and the split below.
    const EsitoFiglio esito = inFileSystemRistretto(
        cartella.path(), Ristrettezza::SolaLettura, 0, [] {}, [&] { return apri().join(u'|').toUtf8(); });
    // Some systems cannot offer such a file system, and there the check is skipped instead of
    // failing.
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    // The reasons differ: adding needs to create the index and meets the read-only disk, whereas
    // deleting just finds that no matrix has been added yet.
    EXPECT_EQ(QString::fromUtf8(esito.dati).split(u'|'),
              (QStringList{aggiunta + "Il disco è di sola lettura.",
                           elenco + "Il file non esiste: non è stata ancora aggiunta nessuna matrice."}));
}

TEST_F(FinestreMatrici, DeletingAsksThenCompactsAndTheFilterNarrowsTheList)
{
    // The records are deliberately out of order. The list sorts them by their numbers, 12, 14 and
    // 16, so the IDs appear as 4, 9, 7.
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(7, 10, 10, 9, 1, 16), recordProva(4, 10, 10, 9, 1, 12, 2, "2"),
                       recordProva(9, 8, 8, 7, 1, 14)});
    for (int32_t id : {7, 4, 9})
        scriviMatriceProva(cartella.path(), MatriceUtente, id, {{1, 2, 3}});
    // The answers match three requests in turn: 4 is refused, 9 and then 7 are confirmed.
    p.prompter.rispondiMessaggio(Prompter::No);
    p.prompter.rispondiMessaggio(Prompter::Si);
    p.prompter.rispondiMessaggio(Prompter::Si);
    QStringList visti;
    // Held outside the steps so that it lives as long as the window does; it is released after
    // RunMe has returned.
    std::unique_ptr<AzioneModale> filtro;
    AzioneModale azione([&](QDialog &d) {
        auto *griglia = figlio<QTableWidget>(d, "Griglia");
        // The ID column and the numbers column together show both the order and what it is based
        // on.
        visti << colonna(griglia, 0).join(' ') + " | " + colonna(griglia, 1).join(' ');
        griglia->setFocus();
        QTest::keyClick(griglia, Qt::Key_Delete); // the first row: 4, after No
        visti << colonna(griglia, 0).join(' ');
        QTest::keyClick(griglia, Qt::Key_Down);
        QTest::keyClick(griglia, Qt::Key_Delete); // 9
        visti << colonna(griglia, 0).join(' ');

        // The filter opens on top of the list, so it needs its own action, in place before the
        // button is clicked.
        filtro = std::make_unique<AzioneModale>(
            [&](QDialog &f) {
                auto *condizionati = figlio<QComboBox>(f, "cboCondizionati");
                // The index 0 recorded here shows that the filter starts on its first entry. Entry
                // 1 keeps matrices with no conditioned numbers, which hides 4 and leaves 7.
                visti << condizionati->itemText(1) + "|" + QString::number(condizionati->currentIndex());
                condizionati->setCurrentIndex(1);
                QTest::mouseClick(figlio<QPushButton>(f, "cmdApplica"), Qt::LeftButton);
            },
            &d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFiltro"), Qt::LeftButton);
        visti << colonna(griglia, 0).join(' ');
        // The place is taken after filtering, when 7 has moved up to the first row.
        const QRect cella = griglia->visualItemRect(griglia->item(0, 1));
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
        // A double click asks for the deletion just as the Delete key does, and the confirmed 7
        // leaves the filtered list empty.
        QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
        visti << QString::number(griglia->rowCount());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmMatriciElimina finestra;
    finestra.RunMe();
    filtro.reset();
    EXPECT_EQ(visti,
              (QStringList{"4 9 7 | 12 14 16", "4 9 7", "4 7", " 0 numeri condizionati |0", "7", "0"}));
    EXPECT_EQ(testi(), (QStringList{"Confermi la cancellazione della matrice N. 4",
                                    "Confermi la cancellazione della matrice N. 9",
                                    "Confermi la cancellazione della matrice N. 7"}));
    EXPECT_EQ(p.prompter.domande()[0].titolo, "ATTENZIONE!");
    EXPECT_EQ(p.prompter.domande()[0].icona, int(Prompter::Avviso));
    // Matrix 4 was hidden by the filter but never deleted, so it must be the one record that
    // remains, with its file.
    const auto indice = leggiIndiceMatrici(percorsoIndice(cartella.path(), MatriceUtente)).value();
    ASSERT_EQ(indice.size(), 1u);
    EXPECT_EQ(indice[0].id, 4);
    EXPECT_TRUE(QFileInfo::exists(QDir(cartella.path()).filePath("NUT4.MAT")));
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella.path()).filePath("NUT9.MAT")));
}

// The deletion list reads whole at its own size, also with the larger type of a desktop, the
// window and all its controls within the smallest screen (SchermoPiccolo.h).
TEST_F(FinestreMatrici, TheDeletionListShowsEveryColumnWholeOnTheSmallestScreen)
{
    scriviIndiceProva(cartella.path(), MatriceUtente,
                      {recordProva(7, 10, 10, 9, 1, 16), recordProva(4, 10, 10, 9, 1, 12, 2, "2"),
                       recordProva(9, 8, 8, 7, 1, 14)});
    // The larger type is set before the window is built, and the object is kept until the end of
    // the test.
    const CarattereApplicazione carattere(12);
    AzioneModale azione([&](QDialog &d) {
        auto *griglia = figlio<QTableWidget>(d, "Griglia");
        ASSERT_EQ(griglia->rowCount(), 3);
        // The cut cells are joined into the failure text, so a failing run names them.
        const QStringList tagliate = celleTagliate(*griglia);
        EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(u'\n').toStdString();
        EXPECT_EQ(scorrimentoLaterale(*griglia), QString());
        const QStringList fuori = fuoriPortata(d);
        EXPECT_TRUE(fuori.isEmpty()) << fuori.join(u'\n').toStdString();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmMatriciElimina finestra;
    finestra.RunMe();
}

// With the larger type of a desktop the list window and its controls lie within the smallest
// screen, and each range box shows its largest number whole.
TEST_F(FinestreMatrici, TheListWindowFitsTheSmallestScreenWithItsNumbersWhole)
{
    const CarattereApplicazione carattere(12);
    AzioneModale azione([&](QDialog &d) {
        const QStringList fuori = fuoriPortata(d);
        EXPECT_TRUE(fuori.isEmpty()) << fuori.join(u'\n').toStdString();
        // Each box is paired with the largest number it must show, since a width that suits the
        // starting value could still cut a longer one.
        const std::pair<const char *, QString> massimi[] = {
            {"txtColonneMax", "999999"}, {"txtNumeriMax", "20"}, {"txtFisseMax", "3"}};
        for (const auto &[nome, numero] : massimi) {
            auto *casella = figlio<QLineEdit>(d, nome);
            QStyleOptionFrame opzioni;
            opzioni.initFrom(casella);
            // The style works out the contents from the frame width, and initFrom does not fill
            // that in.
            opzioni.lineWidth =
                casella->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, casella);
            // Qt's text box keeps two pixels either side of its text.
            const int spazio =
                casella->style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, casella).width() - 4;
            // The width is measured in the box's own font, so it follows the larger type.
            EXPECT_GE(spazio, casella->fontMetrics().horizontalAdvance(numero)) << nome;
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmMatriciSeleziona finestra;
    finestra.RunMe();
}

TEST_F(FinestreMatrici, TheListWindowPreviewsWhatItFindsAndStaysOpen)
{
    // One matrix is reduced and the other orthogonal, and they differ in numbers and rows, so the
    // preview shows which of them was found.
    scriviIndiceProva(
        cartella.path(), MatriceDistribuita,
        {recordProva(1, 10, 10, 9, 1, 15, 0, {}, 30), recordProva(2, 12, 10, 10, 1, 16, 0, {}, 40)});
    QStringList visti;
    std::unique_ptr<AzioneModale> anteprima;
    AzioneModale azione([&](QDialog &d) {
        auto *ok = figlio<QPushButton>(d, "cmdOK");
        // All three kinds start ticked, so one click on each clears them, and with none chosen OK
        // must be disabled.
        for (const char *tipo : {"chkRidotti", "chkOrtogonali", "chkCondizionati"}) {
            auto *c = figlio<QCheckBox>(d, tipo);
            // The click lands near the left edge, on the tick itself, because the middle of a wide
            // check box may lie beyond its text.
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        }
        visti << QString::number(ok->isEnabled());
        auto *ortogonali = figlio<QCheckBox>(d, "chkOrtogonali");
        QTest::mouseClick(ortogonali, Qt::LeftButton, {}, QPoint(6, ortogonali->height() / 2));
        visti << QString::number(ok->isEnabled());
        // The preview opens from within the OK click, so its action must exist before that click.
        anteprima = std::make_unique<AzioneModale>(
            [&](QDialog &a) {
                // The cast holds because the preview is the one dialog opened over the list here.
                auto &f = static_cast<frmAnteprima &>(a);
                visti << a.windowTitle();
                visti << f.dati().Griglia.celle.value(0).join('|');
                visti << QString::number(f.dati().Griglia.Rows());
                f.Chiudi();
            },
            &d);
        QTest::mouseClick(ok, Qt::LeftButton);
        // No matrix has 0 columns or fewer, so this search finds nothing and must give a message
        // in place of a preview.
        scrivi(figlio<QLineEdit>(d, "txtColonneMax"), "0");
        QTest::mouseClick(ok, Qt::LeftButton);
        // Records that the window is still open after both a preview and an empty search.
        visti << QString::number(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmMatriciSeleziona finestra;
    finestra.RunMe();
    anteprima.reset();
    // OK is off and then on; then come the preview's title, its first row with 40 columns, its
    // count of one row, and the window still visible.
    EXPECT_EQ(visti,
              (QStringList{"0", "1", "Elenco Matrici",
                           "16 Numeri in DODICINE Garanzia 1 Dieci con 10 esatti Ortogonale assoluto|40", "1",
                           "1"}));
    EXPECT_EQ(testi().last(), "Nessuna matrice disponibile!");
}
