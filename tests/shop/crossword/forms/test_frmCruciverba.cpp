/*
 * Drives the crossword window through real key presses and clicks, then checks what its boxes,
 * grid, document and print menu hold. The fixture fills the globals and writes the matrix library
 * before the window runs, and stands a recording callback in for the print menu. The window and
 * the dialogs it opens are modal, so an action is armed first and the call or click that opens the
 * dialog comes after it. Answers to questions and file choices are likewise queued in the prompter
 * before the click that asks for them. Later tests put the real print menu behind "Sviluppa" and
 * read back the column files, slips and PDF it produces.
 */
#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"
#include "TestoIntero.h"
#include "support/FileSystemRistretto.h"
#include "support/IncollaEstrazione.h"
#include "support/ParteMancante.h"

#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/LettoreFileColonne.h"
#include "model/clsDati.h"
#include "print/document/VPStampanti.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/forms/frmCruciverba.h"
#include "shop/crossword/forms/frmCruciverbaStampa.h"

#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

namespace {

// The window over a library with one matrix, every number in play with weight 1, and a print
// menu that records what it was handed.
class Cruciverba : public testing::Test
{
protected:
    Cruciverba()
    {
        // The members, finestra among them, are already built when this body runs, so these
        // globals are ready for RunMe but not for the window's constructor.
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = cartella.path() + QLatin1Char('/');
        gPathDefault = cartella.path() + QLatin1Char('/');
        gCostoColonna = 1;
        gValutaDecimali = 2;
        // gDati is global, so a fresh object drops whatever an earlier test left before the
        // weights are set.
        gDati = clsDati();
        for (int n = 1; n <= 20; ++n)
            gDati.setPicchettoValore(1, n, 1);
        scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 5)});
        // The stub reads the temporary file while the menu is supposed to be open, because the
        // window removes it once the callback returns. A column takes 4 bytes, so a file of 88
        // bytes is recorded as 22; a file that can't be opened is recorded as -1, which keeps it
        // apart from an empty one.
        finestra.setMenuStampa([this](clsCruciverba &c) {
            QFile f(c.TempFile());
            menu << (f.open(QIODevice::ReadOnly) ? f.size() / 4 : -1);
            nome = c.NomeSistema();
        });
    }

    // Runs the window, acts on it, then closes it with Esc.
    void esegui(const std::function<void(QDialog &)> &azione, const QString &percorso = {})
    {
        // RunMe does not return until the window closes, so the action has to be armed before it,
        // and the Esc at the end is what lets the test go on.
        AzioneModale modale([&](QDialog &d) {
            // Focus checks and key handling depend on the window being active, so the action waits
            // for that before it sends anything.
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            azione(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.RunMe(percorso);
    }

    static QComboBox *tipo(QDialog &d) { return figlio<QComboBox>(d, "cboTipo"); }
    static QLineEdit *casella(QDialog &d, int i)
    {
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid for the whole call to figlio but must not be kept.
        return figlio<QLineEdit>(d, QStringLiteral("txtNum%1").arg(i).toLatin1().constData());
    }
    static QTableWidget *griglia(QDialog &d) { return figlio<QTableWidget>(d, "Matrici"); }
    static void clic(QDialog &d, const char *nome)
    {
        QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
    }
    // Counts the boxes really on show. Qt reports a widget as hidden when one of its ancestors is
    // hidden, so the count is meaningful only while the page with the boxes is the current one.
    static int visibili(QDialog &d)
    {
        int n = 0;
        for (int i = 1; i <= 124; ++i)
            n += casella(d, i)->isVisible() ? 1 : 0;
        return n;
    }

    // Picks a type by keys on the list; a grid answers the type dialog with OK or Annulla.
    void scegliTipo(QDialog &d, int indice, bool okGriglia = true)
    {
        QComboBox *lista = tipo(d);
        lista->setFocus();
        // One key straight to the entry, as arrows would stop on the entries between; a letter
        // after the search interval, so that it starts a new search.
        const auto tasti = [&] {
            QTest::qWait(QApplication::keyboardInputInterval() + 20);
            switch (indice) {
            case 0: QTest::keyClick(lista, Qt::Key_Home); break;
            case 1: QTest::keyClick(lista, Qt::Key_C); break;
            case 2: QTest::keyClick(lista, Qt::Key_E); break;
            case 3: QTest::keyClick(lista, Qt::Key_P); break;
            default: QTest::keyClick(lista, Qt::Key_End); break;
            }
        };
        // Only entry 1 opens the grid's own dialog. For the other entries no action is armed,
        // since there would be no dialog to receive it.
        if (indice != 1) {
            tasti();
            return;
        }
        // Armed before the key goes out, because the dialog opens while that key is being handled
        // and control comes back here once it has closed.
        AzioneModale dialogo(
            [&](QDialog &scelta) {
                EXPECT_EQ(scelta.windowTitle(), QStringLiteral("Selezione tipo CRUCIVERBA"));
                // The labels are copied while the dialog exists; the tests read the joined text
                // later, when it is gone.
                etichetteScelta = figlio<QLabel>(scelta, "lblSistemiOriz")->text() + ' ' +
                                  figlio<QLabel>(scelta, "lblSistemiVert")->text() + ' ' +
                                  figlio<QLabel>(scelta, "lblSistemiDiag")->text() + ' ' +
                                  figlio<QLabel>(scelta, "lblColSisOriz")->text();
                if (okGriglia)
                    clic(scelta, "cmdOK");
                else
                    QTest::keyClick(&scelta, Qt::Key_Escape);
            },
            &d);
        tasti();
    }

    // A new user's road to the print menu: a 10 by 10 grid with diagonals, every number in
    // play, "Completa", then "Sviluppa"; the menu that opens is handed to nelMenu.
    void sviluppaGriglia(QDialog &d, const std::function<void(QDialog &)> &nelMenu)
    {
        scegliTipo(d, 1);
        clic(d, "cmdFunzioni2");
        clic(d, "cmdRiempi");
        AzioneModale azione(nelMenu, &d, "frmCruciverbaStampa");
        // A failed ASSERT leaves this helper and not the calling test, so the caller's own checks
        // still run afterwards.
        ASSERT_TRUE(figlio<QPushButton>(d, "cmdEsegui")->isEnabled());
        clic(d, "cmdEsegui");
    }

    // Members are destroyed in reverse order, so the window goes before the prompter and the
    // temporary folder it works with. Keep these two declared ahead of it.
    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    frmCruciverba finestra;
    QList<qint64> menu;
    QString nome;
    QString etichetteScelta;
};

} // namespace

// Follows one window from no type at all to the figure of 124 boxes and then to the one of 92,
// with the key rules of the boxes checked on the way.
TEST_F(Cruciverba, OpensEmptyOnTheSistemaPageAndFiguresShowTheirBoxes)
{
    esegui([&](QDialog &d) {
        EXPECT_EQ(figlio<QTabWidget>(d, "SSTab1")->currentIndex(), 1);
        EXPECT_EQ(tipo(d)->currentIndex(), 0);
        EXPECT_TRUE(
            figlio<QLabel>(d, "lblOr1")->text().startsWith(QStringLiteral("NESSUN CRUCIVERBA IMPOSTATO")));
        for (const char *pulsante : {"cmdModifica", "cmdRiempi", "cmdInserisciFissa", "cmdCancellaNumeri"})
            EXPECT_FALSE(figlio<QPushButton>(d, pulsante)->isEnabled()) << pulsante;
        // "Sviluppa" is enabled all the same: with no type it does nothing.
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdEsegui")->isEnabled());
        clic(d, "cmdEsegui");
        EXPECT_TRUE(menu.isEmpty());
        EXPECT_FALSE(griglia(d)->isVisible());
        EXPECT_EQ(visibili(d), 0);

        // Nothing has been entered yet, so this first choice asks no question; the message count
        // at the end of the test relies on it.
        scegliTipo(d, 2);
        EXPECT_EQ(visibili(d), 124);
        EXPECT_TRUE(figlio<QLabel>(d, "lblOr1")->text().startsWith(QStringLiteral("11 SISTEMI INTEGRALI")));
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdInserisciFissa")->isEnabled());

        // Boxes: the 5 of 25 is refused at the key, 7 stays, Enter goes on to the next box.
        casella(d, 1)->setFocus();
        QTest::keyClicks(casella(d, 1), QStringLiteral("25"));
        EXPECT_EQ(casella(d, 1)->text(), QStringLiteral("2"));
        QTest::keyClick(casella(d, 1), Qt::Key_Backspace);
        QTest::keyClicks(casella(d, 1), QStringLiteral("7"));
        QTest::keyClick(casella(d, 1), Qt::Key_Return);
        EXPECT_EQ(casella(d, 1)->text(), QStringLiteral("7"));
        EXPECT_TRUE(casella(d, 2)->hasFocus());
        QTest::keyClick(casella(d, 2), Qt::Key_Tab);
        EXPECT_TRUE(casella(d, 3)->hasFocus());
        // Box 124 is the last one, so Enter has nowhere to go and the focus must stay rather than
        // wrap to box 1.
        casella(d, 124)->setFocus();
        QTest::keyClick(casella(d, 124), Qt::Key_Return);
        EXPECT_TRUE(casella(d, 124)->hasFocus());

        // The 7 in box 1 is the number entered before the click; boxes 13 and 113, empty until
        // then, must show it afterwards.
        clic(d, "cmdInserisciFissa");
        EXPECT_EQ(casella(d, 13)->text(), QStringLiteral("7"));
        EXPECT_EQ(casella(d, 113)->text(), QStringLiteral("7"));

        // No keeps the type and the boxes; Si lays out the smaller figure.
        p.prompter.rispondiMessaggio(Prompter::No);
        scegliTipo(d, 4);
        EXPECT_EQ(tipo(d)->currentIndex(), 2);
        EXPECT_EQ(casella(d, 1)->text(), QStringLiteral("7"));
        EXPECT_EQ(finestra.documento().Figura(), 2);
        p.prompter.rispondiMessaggio(Prompter::Si);
        scegliTipo(d, 4);
        // Going from 124 to 92 boxes hides box 93 and those after it, and box 1 loses its 7, so
        // the new figure starts empty.
        EXPECT_EQ(visibili(d), 92);
        EXPECT_EQ(casella(d, 1)->text(), QString());
        EXPECT_FALSE(casella(d, 93)->isVisible());
    });
    // Exactly two questions, one for each choice made over entered numbers.
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList(2, QStringLiteral("I dati inseriti saranno cancellati.\n\nContinuare ?")));
}

// A figure box takes a paste whole or not at all, as a draw box does: over a number it keeps it,
// into an empty box it stays empty, and a whole number 1 to 20 is taken.
TEST_F(Cruciverba, TheFigureBoxesTakeAPasteWholeOrNotAtAll)
{
    esegui([&](QDialog &d) {
        scegliTipo(d, 2);
        // Each tuple holds a box number, the text in the box before the paste and the text it must
        // accept. The first starts empty, the others with one and two digits.
        for (const auto &[i, prima, accettato] :
             {std::tuple{1, "", "20"}, std::tuple{2, "7", "1"}, std::tuple{124, "13", "9"}}) {
            QLineEdit &box = *casella(d, i);
            box.setFocus();
            // With the old text selected, typing replaces it instead of adding to it.
            box.selectAll();
            QTest::keyClicks(&box, QString::fromLatin1(prima));
            for (const QString &testo : incollatiRifiutati()) {
                incolla(box, testo);
                EXPECT_EQ(box.text().toStdString(), prima)
                    << "box " << i << " pasted \"" << testo.toStdString() << '"';
            }
            // The accepted number takes the place of the old one: box 2 goes from 7 to 1, not to
            // 71 or 17.
            incolla(box, QString::fromLatin1(accettato));
            EXPECT_EQ(box.text().toStdString(), accettato) << "box " << i;
        }
    });
}

// Takes a 10 by 10 grid from typed cells to its developed columns, with a refused development and
// a refused clearing in between.
TEST_F(Cruciverba, GridEntryCompletionClearingAndDevelopment)
{
    esegui([&](QDialog &d) {
        scegliTipo(d, 1);
        EXPECT_EQ(etichetteScelta, QStringLiteral("10 10 2 da 1 colonna"));
        QTableWidget *g = griglia(d);
        ASSERT_TRUE(g->isVisible());
        EXPECT_EQ(g->rowCount(), 10);
        EXPECT_EQ(g->columnCount(), 10);
        // Counting from 0, cell (9, 0) lies on the second diagonal, as row and column add up to 9,
        // and is tinted. Cell (1, 0) lies on neither diagonal and stays white.
        EXPECT_EQ(g->item(9, 0)->background().color(), QColor(0xC0, 0xFF, 0xC0));
        EXPECT_EQ(g->item(1, 0)->background().color(), QColor(Qt::white));
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdInserisciFissa")->isEnabled());
        EXPECT_EQ(figlio<QLabel>(d, "lblDi1")->text(),
                  QStringLiteral("2 Sistemi in DIAGONALE di 10 numeri."));

        g->setFocus();
        g->setCurrentCell(0, 0);
        QTest::keyClicks(g, QStringLiteral("25"));
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("2"));
        // The cell holds 2 here. Had the full stop been ignored, the 0 would have followed the 2
        // and made 20; the empty cell shows that both keys together cleared it.
        QTest::keyClick(g, Qt::Key_Period);
        QTest::keyClicks(g, QStringLiteral("0"));
        EXPECT_EQ(g->item(0, 0)->text(), QString());
        QTest::keyClicks(g, QStringLiteral("10"));
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("10"));
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(g->currentColumn(), 1);
        // Enter moves one cell to the right, and from the last cell of the grid it wraps round to
        // the first.
        g->setCurrentCell(9, 9);
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(0, 0));

        // An empty cell stops the development at once.
        clic(d, "cmdEsegui");
        EXPECT_EQ(p.prompter.testiMessaggi().last(),
                  QStringLiteral("Numero mancante oppure errato nella riga N. 1 alla colonna N. 2!"));

        figlio<QPushButton>(d, "cmdFunzioni2")->click();
        // Completing fills the gaps around what was typed: the 10 in the first cell has to survive
        // while the other 99 cells get a number.
        clic(d, "cmdRiempi");
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("10"));
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c)
                EXPECT_FALSE(g->item(r, c)->text().isEmpty());
        }
        p.prompter.rispondiMessaggio(Prompter::No);
        clic(d, "cmdCancellaNumeri");
        EXPECT_FALSE(g->item(5, 5)->text().isEmpty());

        // 10 rows, 10 columns and 2 diagonals with one column each make 22. The list has a single
        // entry, which also proves that the earlier attempt with empty cells never reached the
        // menu.
        clic(d, "cmdEsegui");
        ASSERT_EQ(menu, QList<qint64>{22});
        EXPECT_TRUE(nome.startsWith(QStringLiteral("Cru")));
        // The stub could read the file a moment ago, so its absence now shows that the window
        // deletes it after the menu returns.
        EXPECT_FALSE(QFile::exists(finestra.documento().TempFile()));
        EXPECT_EQ(finestra.documento().Numeri(1, 1), 10);

        p.prompter.rispondiMessaggio(Prompter::Si);
        clic(d, "cmdCancellaNumeri");
        EXPECT_TRUE(g->item(5, 5)->text().isEmpty());
    });
}

// A data folder that has become read-only since the window opened: Sviluppa develops all the same, its
// columns in the program's private folder, and the menu opens on them; nothing is told.
TEST_F(Cruciverba, OnADataFolderTurnedReadOnlySviluppaStillOpensTheMenu)
{
    // The settings in a folder of their own, as a home apart from the data folder keeps them.
    QTemporaryDir impostazioni;
    const EsitoFiglio esito = inFileSystemRistretto(
        cartellaDati(), Ristrettezza::SolaLettura, 0,
        [&] { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path()); },
        [&] {
            esegui([&](QDialog &d) {
                scegliTipo(d, 1);
                clic(d, "cmdFunzioni2");
                clic(d, "cmdRiempi");
                clic(d, "cmdEsegui");
            });
            // The results of the restricted run come back as plain bytes, so the menu sizes and
            // the messages are streamed out here and read below in the same order and with the
            // same types.
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << menu << p.prompter.testiMessaggi();
            return dati;
        });
    // Where the system can't provide such a restricted file system, the test is skipped rather
    // than failed.
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QList<qint64> colonne;
    QStringList messaggi;
    QDataStream flusso(esito.dati);
    flusso >> colonne >> messaggi;
    EXPECT_EQ(colonne, QList<qint64>{22});
    EXPECT_EQ(messaggi, QStringList()) << messaggi.join(QStringLiteral("\n---\n")).toStdString();
}

// Walks through cancelling, shares and costs, renaming, opening and starting anew on one window,
// checking after each step that the document agrees with what is shown.
TEST_F(Cruciverba, CancelledTypeDialogSharesAndDocumentButtons)
{
    // The system is saved under the name "Salvato" in a file called "Figura", so that opening it
    // shows which of the two names wins: the file's.
    const QString file = cartella.filePath(QStringLiteral("Figura.Cvu"));
    {
        clsCruciverba c;
        c.setFigura(3);
        c.setNumeri(1, 1, 9);
        c.setNomeSistema(QStringLiteral("Salvato"));
        ASSERT_TRUE(SalvaSistemaCruciverba(file, true, c));
    }
    esegui([&](QDialog &d) {
        // Esc in the type dialog must undo the choice completely, in the list, in the document and
        // in the caption.
        scegliTipo(d, 1, false);
        EXPECT_EQ(tipo(d)->currentIndex(), 0);
        EXPECT_EQ(finestra.documento().Figura(), 0);
        EXPECT_TRUE(figlio<QLabel>(d, "lblOr1")->text().startsWith(QStringLiteral("NESSUN")));

        scegliTipo(d, 2);
        auto *quote = figlio<QLineEdit>(d, "txtQuote");
        auto *costo = figlio<QLineEdit>(d, "txtCostoQuota");
        EXPECT_EQ(quote->text(), QStringLiteral("1"));
        // Deleting the whole text is refused, so the number of shares never becomes empty here.
        quote->selectAll();
        QTest::keyClick(quote, Qt::Key_Delete);
        EXPECT_EQ(quote->text(), QStringLiteral("1"));
        quote->selectAll();
        // The document follows the typing without waiting for the focus to leave. 3.5 shares
        // become 4, while the cost further down keeps its fraction, with a comma as the decimal
        // sign.
        QTest::keyClicks(quote, QStringLiteral("3.5"));
        EXPECT_EQ(finestra.documento().Quote(), 4);
        costo->selectAll();
        QTest::keyClicks(costo, QStringLiteral("12,5"));
        EXPECT_FLOAT_EQ(finestra.documento().CostoQuota(), 12.5f);
        // Choosing the other kind of play by the space bar puts the shares back from 4 to 1.
        figlio<QWidget>(d, "optTipoGiocata1")->setFocus();
        QTest::keyClick(figlio<QWidget>(d, "optTipoGiocata1"), Qt::Key_Space);
        EXPECT_EQ(finestra.documento().Quote(), 1);
        EXPECT_EQ(finestra.documento().GiocataImporto(), 2);

        p.prompter.rispondiTesto(QStringLiteral("  Pippo  "));
        clic(d, "cmdCambia");
        EXPECT_EQ(finestra.documento().NomeSistema(), QStringLiteral("Pippo"));

        // An empty path stands for a cancelled file dialog, and figure 2 must remain. The second
        // answer then opens the saved file.
        p.prompter.rispondiFile(QString());
        clic(d, "cmdApri");
        EXPECT_EQ(finestra.documento().Figura(), 2);
        p.prompter.rispondiFile(file);
        clic(d, "cmdApri");
        EXPECT_EQ(tipo(d)->currentIndex(), 3);
        EXPECT_EQ(casella(d, 1)->text(), QStringLiteral("9"));
        EXPECT_EQ(visibili(d), 120);
        EXPECT_EQ(finestra.documento().NomeSistema(), QStringLiteral("Figura"));

        clic(d, "cmdNuovo");
        EXPECT_EQ(tipo(d)->currentIndex(), 0);
        EXPECT_EQ(visibili(d), 0);
        // The list acts normally after a cancelled open and a new system: no question now.
        scegliTipo(d, 4);
        EXPECT_EQ(visibili(d), 92);
    });
    // Each queued answer must have been used, so a question that was expected but not asked shows
    // up here.
    EXPECT_EQ(p.prompter.risposteRimaste(), 0);
}

namespace {

void premi(QDialog &d, const char *pulsante)
{
    QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
}

// The numbers of the ten cells of a line from row 1, column 1 on.
Colonna lineaDa(const clsCruciverba &c, int dr, int dc)
{
    Colonna u = 0;
    // Steps of (0, 1) follow the first row, (1, 0) the first column and (1, 1) the main diagonal.
    // A number found twice would set the same bit again, so a line with a repeat yields fewer than
    // ten numbers.
    for (int i = 0; i < 10; ++i)
        u |= bitNumero(c.Numeri(1 + i * dr, 1 + i * dc));
    return u;
}

} // namespace

TEST_F(Cruciverba, SviluppaOpensTheMenuWhichSavesTheColumnsAndPrintsTheSlips)
{
    schedinaPrimoAvvio();
    // One column per slip makes the slips as many as the columns, which the counts at the end
    // depend on.
    gImpostazioniSK[1].ColonnePerSchedina = 1;
    gCedolaRiepilogativa = 0;
    UscitaRegistrata uscita;
    // The real menu takes the stub's place, with its slips sent to the recorder. The callback
    // refers to local objects, so it may run only while this test's body does.
    finestra.setMenuStampa([&](clsCruciverba &c) {
        frmCruciverbaStampa stampa(&finestra);
        stampa.impostaUscitaSchedine(&uscita);
        stampa.RunMe(c);
    });
    const QString unico = cartella.filePath(QStringLiteral("Griglia"));
    p.prompter.rispondiFile(unico);
    esegui([&](QDialog &d) {
        sviluppaGriglia(d, [&](QDialog &m) {
            premi(m, "cmdSalvaColonne1");
            // The slip dialog opens on top of the menu, so its action is armed inside the menu's
            // action, just before the click.
            AzioneModale stampa([](QDialog &s) { premi(s, "cmdStampa"); }, &m);
            premi(m, "cmdSchedine");
            QTest::keyClick(&m, Qt::Key_Escape);
        });
        EXPECT_FALSE(QFile::exists(finestra.documento().TempFile())) << "gone once the menu closed";
    });

    // Rows, columns and the two diagonals, each one integral column of its ten numbers.
    const FileColonneLetto f = leggiFileColonne(unico + ".Cvc");
    ASSERT_TRUE(f.letto());
    ASSERT_EQ(f.colonne.size(), 22u);
    for (Colonna c : f.colonne)
        EXPECT_EQ(quantiNumeri(c), 10);
    // The file keeps rows first, then columns, then diagonals, so indexes 0, 10 and 20 are the
    // first line of each group.
    EXPECT_EQ(f.colonne[0], lineaDa(finestra.documento(), 0, 1));
    EXPECT_EQ(f.colonne[10], lineaDa(finestra.documento(), 1, 0));
    EXPECT_EQ(f.colonne[20], lineaDa(finestra.documento(), 1, 1));
    // Ten numbers give one single column, so 22 lines total 22 and the flag for multiple columns
    // stays 0.
    EXPECT_EQ(f.coda.colonneSingole, 22);
    EXPECT_EQ(f.coda.flagAccorpamento, 0);

    // 22 slips and one summary after them: index 21 is the last slip, marked 22di22, and index 22
    // the summary with the count.
    ASSERT_EQ(uscita.testi.size(), 23);
    const QString sistema = finestra.documento().NomeSistema();
    EXPECT_TRUE(uscita.testi[21].join(u'|').contains(QStringLiteral("-%1-22di22-").arg(sistema)))
        << uscita.testi[21].join(u'|').toStdString();
    EXPECT_TRUE(uscita.testi[22].join(u'\n').contains(QStringLiteral("Numero schedine: 22")));
}

// The program's own menu, with the slips on the slip type's printer (here the PDF one).
TEST_F(Cruciverba, WithoutAnInjectedMenuSviluppaOpensThePrintAndSaveMenu)
{
    schedinaPrimoAvvio();
    gImpostazioniSK[1].Device = stampantePdf();
    // A new window, since the fixture's own already carries the recording callback.
    frmCruciverba propria;
    // File answers are used in the order they are queued: the first goes to the column save, the
    // second to the PDF. Swapping the clicks below means swapping these too.
    p.prompter.rispondiFile(cartella.filePath(QStringLiteral("Righe.Cvc")));
    p.prompter.rispondiFile(cartella.filePath(QStringLiteral("Schedine.pdf")));
    // esegui works on the fixture's window, so the activation and the closing Esc are repeated
    // here for this one.
    AzioneModale finestraAperta([&](QDialog &d) {
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        sviluppaGriglia(d, [&](QDialog &m) {
            EXPECT_EQ(m.windowTitle(), "Menu Stampa");
            premi(m, "cmdSalvaColonne0");
            AzioneModale stampa([](QDialog &s) { premi(s, "cmdStampa"); }, &m);
            premi(m, "cmdSchedine");
            premi(m, "cmdEsci");
        });
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    propria.RunMe({});
    // The chosen name serves as a stem: Righe.Cvc becomes Righe_1.Cvc to Righe_22.Cvc, each with a
    // single column.
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(leggiFileColonne(cartella.filePath(QStringLiteral("Righe_%1.Cvc").arg(k))).colonne.size(),
                  1u)
            << k;
    QFile pdf(cartella.filePath(QStringLiteral("Schedine.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// Every number of a filled grid or figure reads whole in its cell, in the cell's own font,
// whatever the grid's size and the desktop's type: the diagonals' bold numbers too.
TEST_F(Cruciverba, EveryNumberShowsWholeInItsCell)
{
    struct Caso
    {
        // Figure 1 is the grid, the only case that uses the two sizes; the other figures leave
        // them at 0.
        int figura;
        int righe;
        int colonne;
    };
    const double normale = QApplication::font().pointSizeF();
    for (const auto &[caso, punti] :
         {std::pair{Caso{1, 10, 10}, normale}, std::pair{Caso{1, 20, 20}, normale},
          std::pair{Caso{1, 12, 18}, normale}, std::pair{Caso{2, 0, 0}, normale},
          std::pair{Caso{1, 10, 10}, 12.0}, std::pair{Caso{3, 0, 0}, 12.0}}) {
        SCOPED_TRACE(testing::Message()
                     << caso.figura << ' ' << caso.righe << 'x' << caso.colonne << ' ' << punti);
        // The font size has to be in force before the window is built, as its cells are laid out
        // and measured with it.
        const CarattereApplicazione carattere(punti);
        const QString file = cartella.filePath(QStringLiteral("Pieno.Cvu"));
        clsCruciverba c;
        c.setFigura(caso.figura);
        if (caso.figura == 1) {
            c.setNumeriVerticale(caso.righe);
            c.setNumeriOrizzontale(caso.colonne);
            // Diagonals are set only for square grids, so the 12 by 18 case runs without them and
            // without their bold type.
            c.setDiagonali(caso.righe == caso.colonne ? 1 : 0);
            for (int k = 1; k <= 3; ++k) {
                c.setMatriceTipoGiocata(k, 10);
                c.setMatriceColonne(k, 1);
            }
            // The values run over 1 to 20. Row 1, column 1 gets 3, and the check below finds the
            // same 3 at index (0, 0) by adding the 2 that indexes from 0 leave out.
            for (int r = 1; r <= caso.righe; ++r)
                for (int k = 1; k <= caso.colonne; ++k)
                    c.setNumeri(r, k, (r + k) % 20 + 1);
        } else {
            // Gives 10 to 20, two digits in every box, so the widest numbers are tried: box 1 gets
            // 11, box 10 gets 20 and box 11 gets 10.
            for (int i = 1; i <= 124; ++i)
                c.setNumeri(i, 1, i % 11 + 10);
        }
        ASSERT_TRUE(SalvaSistemaCruciverba(file, true, c));
        const int caselle = caso.figura == 2 ? 124 : 120;
        frmCruciverba finestraPiena;
        AzioneModale modale([&](QDialog &d) {
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            int misurate = 0;
            if (caso.figura == 1) {
                QTableWidget *g = griglia(d);
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int k = 0; k < g->columnCount(); ++k) {
                        const TestoMisurato t = testoCella(*g, g->model()->index(r, k));
                        EXPECT_EQ(t.testo, QString::number((r + k + 2) % 20 + 1));
                        EXPECT_TRUE(t.intero()) << r << ',' << k << ' ' << t.descrizione();
                        ++misurate;
                    }
                EXPECT_EQ(g->item(0, 0)->font().bold(), caso.righe == caso.colonne);
            } else {
                for (int i = 1; i <= caselle; ++i) {
                    const TestoMisurato t = testoCasella(*casella(d, i));
                    EXPECT_EQ(t.testo, QString::number(i % 11 + 10));
                    EXPECT_TRUE(t.intero()) << i << ' ' << t.descrizione();
                    ++misurate;
                }
            }
            // Guards against loops that ran over an empty grid and so checked nothing; the 12 by
            // 18 grid, for example, must reach 216.
            EXPECT_EQ(misurate, caso.figura == 1 ? caso.righe * caso.colonne : caselle);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestraPiena.RunMe(file);
    }
}
