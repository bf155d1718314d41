/*
 * Drives the slip printing dialog as a user would and checks what it hands back to its caller,
 * what it writes into the working record gImpostazioneSKAttiva, and when it stays open. RunMe
 * takes the caller's values by reference together with a job, which Stampa or Cedole runs while
 * the window is still open; the window closes once the job succeeds. Most tests go through the
 * fixture's esegui with a job that just counts its runs, while others pass a job of their own or
 * print a real PDF. Questions to the user are answered by a scripted prompter, whose answers must
 * be queued before the click that asks.
 */
#include "AzioneModale.h"
#include "SchedineProva.h"
#include "support/SceltaNellElenco.h"
#include "support/TestoPdf.h"

#include "core/PrompterScriptato.h"
#include "print/document/VPStampanti.h"
#include "print/slips/StampaColonneSuSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmStampaSchedine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// What the caller of RunMe holds after the dialog. operazione and pagine start from values the
// dialog would not produce in these tests, 99 and "prima", so that a test can tell "left alone"
// from "written".
struct Esito
{
    bool risultato = false;
    int32_t stileBanco = 0, operazione = 99;
    QString pagine = QStringLiteral("prima");
    int lavori = 0; // how many times the dialog ran the job
};

// Starts each test from the first-run settings, with the working record copied from entry 1. The
// records are globals that outlive a test, so a test that loops and needs a fresh record has to
// copy it again itself.
class StampaSchedineFinestra : public ::testing::Test
{
protected:
    StampaSchedineFinestra()
    {
        schedinaPrimoAvvio();
        gImpostazioneSKAttiva = gImpostazioniSK[1];
        gValutaDecimali = 2;
    }

    // Opens the dialog, lets azione act on it as the user, and returns what it gave back; the job
    // it runs is counted, and goes ahead.
    Esito esegui(const std::function<void(QDialog &)> &azione, int32_t tipoShow = 0, int32_t stileBanco = 0)
    {
        Esito e;
        e.stileBanco = stileBanco;
        frmStampaSchedine dialogo;
        // Armed before RunMe, which returns only when the window has closed: an action that leaves
        // it open would keep the test waiting.
        AzioneModale a(azione);
        // The fields of e go in by reference, so they show the caller's values as the dialog left
        // them. The job returns true, which tells the dialog that the printing went through and it
        // may close.
        e.risultato = dialogo.RunMe(e.stileBanco, e.operazione, e.pagine, 1, tipoShow, [&e] {
            ++e.lavori;
            return true;
        });
        return e;
    }
    static void clic(QDialog &d, const char *nome)
    {
        QTest::mouseClick(figlio<QAbstractButton>(d, nome), Qt::LeftButton);
    }
    static void scrivi(QDialog &d, const char *nome, const QString &testo)
    {
        auto *c = figlio<QLineEdit>(d, nome);
        // Selecting first makes the typed keys replace the old text instead of joining it. The
        // text arrives key by key, so a field that stores as it changes also stores the steps on
        // the way.
        c->selectAll();
        QTest::keyClicks(c, testo);
    }

    PrompterScriptatoInstallato p;
};

} // namespace

TEST_F(StampaSchedineFinestra, OpensOnTheWorkingRecord)
{
    gImpostazioneSKAttiva.MargineAlto = 1150;
    gImpostazioneSKAttiva.Device = stampantePdf();
    esegui([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Stampa Schedine"));
        auto *stampanti = figlio<QComboBox>(d, "cboSKStampante");
        // The PDF output closes the list, after whatever printers the system has.
        EXPECT_EQ(stampanti->itemText(stampanti->count() - 1), stampantePdf());
        EXPECT_EQ(stampanti->currentText(), stampantePdf());
        EXPECT_EQ(figlio<QLineEdit>(d, "txtSKCol")->text(), QStringLiteral("1"));
        EXPECT_TRUE(figlio<QLineEdit>(d, "txtSKCol")->isReadOnly());
        EXPECT_EQ(figlio<QLineEdit>(d, "txtSKMargineAlto")->text(), QStringLiteral("1150"));
        EXPECT_EQ(figlio<QLineEdit>(d, "txtSKMargineSinistro")->text(), QStringLiteral("5000"));
        EXPECT_TRUE(figlio<QRadioButton>(d, "optOrientamento0")->isChecked())
            << "orientation 1 shows upright";
        EXPECT_TRUE(figlio<QRadioButton>(d, "optTutte")->isChecked());
        EXPECT_FALSE(figlio<QCheckBox>(d, "chkBanco")->isChecked());
        clic(d, "cmdCancel");
    });
}

// In mode 0 coupons can be asked for from the start; in mode 1 they need a partial list, so the
// button follows the choice between all and partial.
TEST_F(StampaSchedineFinestra, TheListModeDecidesItsTextsAndWhenCouponsCanBeAsked)
{
    const struct
    {
        int32_t tipoShow;
        const char *cornice, *opzione, *inizioSuggerimento;
        bool cedoleAllInizio;
    } casi[] = {
        {0, "Schedine da stampare:", "Schedine:", "Immettere i numeri di schedina", true},
        {1, "Sistemi da stampare:", "Sistemi:", "Immettere il numero di sistema", false},
    };
    for (const auto &c : casi) {
        esegui(
            [&](QDialog &d) {
                auto *cedole = figlio<QPushButton>(d, "cmdCedole");
                // The frame is reached through the radio button's parent, and its title read as a
                // property, so the test needs neither the frame's name nor its class.
                EXPECT_EQ(
                    d.findChild<QRadioButton *>("optTutte")->parentWidget()->property("title").toString(),
                    QLatin1String(c.cornice));
                EXPECT_EQ(figlio<QRadioButton>(d, "optParziale")->text(), QLatin1String(c.opzione));
                EXPECT_TRUE(
                    figlio<QLabel>(d, "Label2")->text().startsWith(QLatin1String(c.inizioSuggerimento)));
                EXPECT_TRUE(figlio<QLabel>(d, "Label2")->text().endsWith(QStringLiteral("Es.: 1,3,5-12")));
                EXPECT_EQ(cedole->isEnabled(), c.cedoleAllInizio);
                clic(d, "optParziale");
                EXPECT_TRUE(cedole->isEnabled());
                // Going back to all must restore the opening state of the button: enabled in mode
                // 0, disabled in mode 1. It also leaves "all" chosen, so that the typing below has
                // something to change.
                clic(d, "optTutte");
                EXPECT_EQ(cedole->isEnabled(), c.cedoleAllInizio);
                QTest::keyClicks(figlio<QLineEdit>(d, "txtSchedine"), QStringLiteral("2"));
                EXPECT_TRUE(figlio<QRadioButton>(d, "optParziale")->isChecked())
                    << "typing a list chooses it";
                EXPECT_TRUE(cedole->isEnabled());
                clic(d, "cmdCancel");
            },
            c.tipoShow);
    }
}

TEST_F(StampaSchedineFinestra, StampaReturnsAllOrTheListTyped)
{
    Esito e = esegui([&](QDialog &d) {
        QTest::keyClicks(figlio<QLineEdit>(d, "txtSchedine"), QStringLiteral("1,3,5-12"));
        clic(d, "chkBanco");
        clic(d, "cmdStampa");
    });
    EXPECT_TRUE(e.risultato);
    EXPECT_EQ(e.lavori, 1);
    // operazione tells the caller what to print: -1 for the slips in pagine, 0 for all of them,
    // and a positive number for that many copies of the coupons.
    EXPECT_EQ(e.operazione, -1);
    EXPECT_EQ(e.pagine, QStringLiteral("1,3,5-12"));
    EXPECT_EQ(e.stileBanco, 1);

    e = esegui(
        [&](QDialog &d) {
            EXPECT_TRUE(figlio<QCheckBox>(d, "chkBanco")->isChecked());
            QTest::keyClicks(figlio<QLineEdit>(d, "txtSchedine"), QStringLiteral("4"));
            // A list typed and then set aside for "all" must not reach the caller: the 4 stays in
            // the field, but pagine comes back empty.
            clic(d, "optTutte");
            QTest::keyClick(&d, Qt::Key_Return);
        },
        0, 5);
    // The style passed in was 5: a value other than 0 shows as a ticked box, and a ticked box
    // comes back as 1.
    EXPECT_TRUE(e.risultato);
    EXPECT_EQ(e.operazione, 0);
    EXPECT_EQ(e.pagine, QString());
    EXPECT_EQ(e.stileBanco, 1);
}

TEST_F(StampaSchedineFinestra, CouponsTakeACountOfOneOrMoreElseTheDialogStaysOpen)
{
    const struct
    {
        // The answer is rounded to a whole number, with halves going to the even one: 2.5 gives 2
        // and 3.5 gives 4, while 0.4 gives 0. A result below 1, or text that is no number, is
        // refused.
        const char *risposta;
        int32_t copie; // 0: the dialog stays open
    } casi[] = {{"3", 3}, {"2.5", 2}, {"3.5", 4}, {"0", 0}, {"0.4", 0}, {"tre", 0}, {"", 0}, {"-2", 0}};
    for (const auto &c : casi) {
        // Clears the questions recorded in the case before; otherwise the count of one question
        // checked below would grow with each case.
        p.prompter.azzera();
        p.prompter.rispondiTesto(QLatin1String(c.risposta));
        const Esito e = esegui([&](QDialog &d) {
            QTest::keyClicks(figlio<QLineEdit>(d, "txtSchedine"), QStringLiteral("2-4"));
            // Returns to "all" with the list still typed. Unlike Stampa, Cedole hands the typed
            // list back all the same, which is why pagine is expected to be "2-4".
            clic(d, "optTutte");
            clic(d, "cmdCedole");
            EXPECT_EQ(d.isVisible(), c.copie == 0) << c.risposta;
            // After a refused count the window is still open and has to be closed here, or RunMe
            // would not return. The cancel then leaves 99 and "prima" as they were.
            if (d.isVisible())
                clic(d, "cmdCancel");
        });
        ASSERT_EQ(p.prompter.domande().size(), 1);
        EXPECT_EQ(p.prompter.domande()[0].testo, QStringLiteral("Inserire il numero copie:"));
        EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Stampa Cedole"));
        EXPECT_EQ(e.risultato, c.copie > 0) << c.risposta;
        EXPECT_EQ(e.lavori, c.copie > 0 ? 1 : 0) << c.risposta;
        EXPECT_EQ(e.operazione, c.copie > 0 ? c.copie : 99) << c.risposta;
        EXPECT_EQ(e.pagine, c.copie > 0 ? QStringLiteral("2-4") : QStringLiteral("prima")) << c.risposta;
    }
}

TEST_F(StampaSchedineFinestra, CancellingKeepsTheCallersValuesAndTheEditsStayInTheWorkingRecord)
{
    for (bool esc : {false, true}) {
        // Cancelling does not undo edits to the working record, so the second pass would otherwise
        // start with the printer and margin of the first.
        gImpostazioneSKAttiva = gImpostazioniSK[1];
        const Esito e = esegui([&](QDialog &d) {
            scegliNellElenco(*figlio<QComboBox>(d, "cboSKStampante"), stampantePdf());
            scrivi(d, "txtSKMargineAlto", QStringLiteral("1250"));
            clic(d, "chkBanco");
            if (esc)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                clic(d, "cmdCancel");
        });
        EXPECT_FALSE(e.risultato);
        EXPECT_EQ(e.lavori, 0);
        EXPECT_EQ(e.operazione, 99);
        EXPECT_EQ(e.pagine, QStringLiteral("prima"));
        // The box was ticked in the window, but the style belongs to the caller and is written
        // only on confirmation, whereas the printer and the margin go to the working record as
        // they are edited.
        EXPECT_EQ(e.stileBanco, 0);
        EXPECT_EQ(gImpostazioneSKAttiva.Device, stampantePdf());
        EXPECT_EQ(gImpostazioneSKAttiva.MargineAlto, 1250);
    }
}

// Stampa runs the job from the open window: a file dialog for the PDF output that the user
// cancels, or a file the disk refuses (told with the file and why), leaves the window open with
// every choice made, and the next Stampa prints and closes it.
TEST_F(StampaSchedineFinestra, ACancelledOrRefusedFileLeavesTheWindowOpenWithItsChoices)
{
    QTemporaryDir cartella;
    gPathDefaultColonne = cartella.path();
    const QString colonne = cartella.filePath(QStringLiteral("Prova.Cvc"));
    // Three columns at one per slip make three slips, so the list "2" typed below must give a
    // single page.
    scriviColonne(colonne, {colonnaProva(1), colonnaProva(2), colonnaProva(3)});
    const QString pdf = cartella.filePath(QStringLiteral("Prova.pdf"));
    // The folder Sparita is never created, so writing there fails with the message about the
    // missing folder.
    const QString rifiutato = cartella.filePath(QStringLiteral("Sparita/Prova.pdf"));
    const struct
    {
        const char *nome;
        QString primoFile;
        QStringList messaggi;
    } casi[] = {
        {"cancelled", QString(), {}},
        {"refused by the disk",
         rifiutato,
         {QStringLiteral("Impossibile stampare le schedine!\r\n\r\nImpossibile scrivere il file <") +
          rifiutato + QStringLiteral(">.\r\n\r\nLa cartella non esiste.")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        schedinaPrimoAvvio();
        // Both cases print to the same file. Without this the page count at the end could be read
        // from the PDF of the case before.
        QFile::remove(pdf);
        p.prompter.azzera();
        // Queues the answer for the first Stampa only; the action queues the good file once the
        // first attempt has failed.
        p.prompter.rispondiFile(c.primoFile);
        frmStampaSchedine dialogo;
        StampanteSchedine uscita;
        AvanzamentoSchedine avanzamento(nullptr);
        {
            AzioneModale a([&](QDialog &d) {
                auto *stampanti = figlio<QComboBox>(d, "cboSKStampante");
                scegliNellElenco(*stampanti, stampantePdf());
                scrivi(d, "txtSKMargineAlto", QStringLiteral("1250"));
                QTest::keyClicks(figlio<QLineEdit>(d, "txtSchedine"), QStringLiteral("2"));
                clic(d, "cmdStampa");
                // Stops the action if the window has closed, since the checks and the second
                // Stampa below need it open.
                ASSERT_TRUE(d.isVisible()) << "the window went with its job";
                EXPECT_EQ(stampanti->currentText(), stampantePdf());
                EXPECT_EQ(figlio<QLineEdit>(d, "txtSKMargineAlto")->text(), QStringLiteral("1250"));
                EXPECT_TRUE(figlio<QRadioButton>(d, "optParziale")->isChecked());
                EXPECT_EQ(figlio<QLineEdit>(d, "txtSchedine")->text(), QStringLiteral("2"));
                p.prompter.rispondiFile(pdf);
                clic(d, "cmdStampa");
            });
            // Runs the real job, which opens the dialog itself, so the failed and the successful
            // print both happen inside this one call.
            StampaColonneSuSchedine(colonne, QStringLiteral("Prova"), dialogo, uscita, avanzamento);
        }
        // One file question for each click on Stampa: the second attempt must ask again, not reuse
        // the first answer.
        int fileChiesti = 0;
        for (const PrompterScriptato::Domanda &d : p.prompter.domande())
            fileChiesti += d.tipo == PrompterScriptato::Domanda::SalvaFile ? 1 : 0;
        EXPECT_EQ(fileChiesti, 2);
        EXPECT_EQ(p.prompter.testiMessaggi(), c.messaggi);
        EXPECT_EQ(paginePdf(pdf), 1) << "slip 2 alone";
        // Read from entry 1 of the stored records and not from the working one: after a successful
        // print the choices made in the window have been saved there.
        EXPECT_EQ(gImpostazioniSK[1].Device, stampantePdf());
        EXPECT_EQ(gImpostazioniSK[1].MargineAlto, 1250);
    }
}

// The job lets the window's events through as it goes: Esc and a second Stampa meanwhile neither
// close the window under it nor start another job.
TEST_F(StampaSchedineFinestra, WhileItsJobRunsTheWindowStays)
{
    frmStampaSchedine dialogo;
    int32_t stile = 0, operazione = 0;
    QString pagine;
    int lavori = 0;
    bool apertaNelLavoro = false;
    AzioneModale a([&](QDialog &d) { clic(d, "cmdStampa"); });
    // Calls RunMe directly because the job has to reach the window it was started from, which
    // esegui does not offer.
    const bool risultato = dialogo.RunMe(stile, operazione, pagine, 1, 0, [&] {
        ++lavori;
        // Both inputs arrive while the job is on the stack. If Esc were obeyed the window would be
        // gone at the check below; if the click were, lavori would reach 2.
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        clic(dialogo, "cmdStampa");
        apertaNelLavoro = dialogo.isVisible();
        return true;
    });
    EXPECT_TRUE(risultato);
    // Holds together with the closed window below: the inputs ignored during the job are not kept
    // for later, and the job's own success is what closes the window.
    EXPECT_EQ(lavori, 1);
    EXPECT_TRUE(apertaNelLavoro);
    EXPECT_FALSE(dialogo.isVisible());
}

// An error that escapes the job, which the program's safety net tells, ends that job only: the window
// stays with its choices, and closes with Esc or Annulla, or runs the job again with Stampa.
TEST_F(StampaSchedineFinestra, AfterAnErrorThatEscapedItsJobTheWindowClosesOrPrintsAgain)
{
    // poi is what the user does after the error. Esc and Annulla leave the count at the one failed
    // run and give false; Stampa runs the job a second time and gives true.
    const struct
    {
        const char *nome;
        std::function<void(QDialog &)> poi;
        bool risultato;
        int lavori;
    } casi[] = {
        {"Esc", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, 1},
        {"Annulla", [](QDialog &d) { clic(d, "cmdCancel"); }, false, 1},
        {"Stampa", [](QDialog &d) { clic(d, "cmdStampa"); }, true, 2},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        frmStampaSchedine dialogo;
        int32_t stile = 0, operazione = 99;
        QString pagine;
        int lavori = 0;
        bool sfuggito = false;
        AzioneModale a([&](QDialog &d) {
            QTest::keyClicks(figlio<QLineEdit>(d, "txtSchedine"), QStringLiteral("2"));
            // The net is the application's own; here the error reaches the click's caller.
            try {
                // The error passes through the dialog's click handling. The dialog has to drop its
                // "job running" state on the way out, or it would go on ignoring Esc and Stampa as
                // it does during a job.
                clic(d, "cmdStampa");
            } catch (const std::runtime_error &) {
                sfuggito = true;
            }
            ASSERT_TRUE(d.isVisible());
            EXPECT_EQ(figlio<QLineEdit>(d, "txtSchedine")->text(), QStringLiteral("2"));
            c.poi(d);
            // Reached with the window open only when poi had no effect. Closing it by force turns
            // what would be an endless wait in RunMe into a plain test failure.
            if (d.isVisible()) {
                ADD_FAILURE() << "the window is held as if its job still ran";
                d.done(QDialog::Rejected);
            }
        });
        const bool risultato = dialogo.RunMe(stile, operazione, pagine, 1, 0, [&] {
            // Only the first run throws, and it is counted before it does, so a successful retry
            // brings the count to 2.
            if (++lavori == 1)
                throw std::runtime_error("a library's failure");
            return true;
        });
        EXPECT_TRUE(sfuggito);
        EXPECT_EQ(risultato, c.risultato);
        EXPECT_EQ(lavori, c.lavori);
    }
}

TEST_F(StampaSchedineFinestra, MarginsReadTheLeadingNumberWithinTheirRange)
{
    // The number is read up to the first character that does not belong to it, rounded, then held
    // within 0 to 10000: "1250abc" gives 1250, "775.5" gives 776, "12345" gives 10000 and "-40"
    // gives 0. Text with no leading number counts as 0.
    const struct
    {
        const char *testo;
        int32_t margine;
    } casi[] = {{"abc", 0}, {"1250abc", 1250}, {"775.5", 776}, {"12345", 10000}, {"-40", 0}, {"  300", 300}};
    for (const auto &c : casi)
        esegui([&](QDialog &d) {
            scrivi(d, "txtSKMargineSinistro", QLatin1String(c.testo));
            EXPECT_EQ(gImpostazioneSKAttiva.MargineSinistro, c.margine) << c.testo;
            clic(d, "cmdCancel");
        });
    esegui([&](QDialog &d) {
        scrivi(d, "txtSKMargineAlto", QStringLiteral("9990"));
        auto *frecce = figlio<QWidget>(d, "UpDown2");
        // A full step from 9990 would reach 10040, so it stops at 10000; the step down then starts
        // from there and gives 9950, not 9990.
        QTest::mouseClick(frecce->findChild<QToolButton *>("su"), Qt::LeftButton);
        EXPECT_EQ(gImpostazioneSKAttiva.MargineAlto, 10000) << "steps of 50, no further than 10000";
        QTest::mouseClick(frecce->findChild<QToolButton *>("giu"), Qt::LeftButton);
        EXPECT_EQ(gImpostazioneSKAttiva.MargineAlto, 9950);
        auto *colonne = figlio<QWidget>(d, "UpDown4");
        QTest::mouseClick(colonne->findChild<QToolButton *>("su"), Qt::LeftButton);
        EXPECT_EQ(gImpostazioneSKAttiva.ColonnePerSchedina, 1) << "one column at most on this slip type";
        clic(d, "cmdCancel");
    });
}

// The tests' own printing system is nobody: the remembered printer cannot be checked, and stays.
TEST_F(StampaSchedineFinestra, APrinterThatCannotBeCheckedIsKeptUntilAnotherIsChosen)
{
    gImpostazioneSKAttiva.Device = QStringLiteral("Stampante rimossa");
    esegui([&](QDialog &d) {
        EXPECT_EQ(figlio<QComboBox>(d, "cboSKStampante")->currentText(), QStringLiteral("Stampante rimossa"));
        EXPECT_EQ(figlio<QLabel>(d, "lblSKStampante")->text(),
                  QStringLiteral("Nessun sistema di stampa è in funzione su questo computer."));
        EXPECT_TRUE(figlio<QLabel>(d, "lblSKStampante")->isVisible());
        EXPECT_EQ(gImpostazioneSKAttiva.Device, QStringLiteral("Stampante rimossa"));
        scegliNellElenco(*figlio<QComboBox>(d, "cboSKStampante"), stampantePdf());
        EXPECT_EQ(gImpostazioneSKAttiva.Device, stampantePdf());
        clic(d, "cmdCancel");
    });
}

TEST_F(StampaSchedineFinestra, TheOrientationIsShownAndStoredThroughTheSlipTypesFlag)
{
    // The stored value is the reverse of the button's number: 1 checks optOrientamento0 and 0
    // checks optOrientamento1. A value that is neither, such as 5, shows as optOrientamento1 and
    // is replaced by 0 as soon as the window opens, before any click.
    const struct
    {
        int32_t memorizzato;
        const char *mostrato;
        int32_t dopoApertura;
    } casi[] = {{1, "optOrientamento0", 1}, {0, "optOrientamento1", 0}, {5, "optOrientamento1", 0}};
    for (const auto &c : casi) {
        gImpostazioneSKAttiva.Orientation = c.memorizzato;
        esegui([&](QDialog &d) {
            EXPECT_TRUE(figlio<QRadioButton>(d, c.mostrato)->isChecked()) << c.memorizzato;
            EXPECT_EQ(gImpostazioneSKAttiva.Orientation, c.dopoApertura) << c.memorizzato;
            clic(d, "optOrientamento1");
            EXPECT_EQ(gImpostazioneSKAttiva.Orientation, 0);
            clic(d, "optOrientamento0");
            EXPECT_EQ(gImpostazioneSKAttiva.Orientation, 1);
            clic(d, "cmdCancel");
        });
    }
}

TEST_F(StampaSchedineFinestra, CalibrationPrintsAtOnceOnTheChosenPrinterAndTheDialogStaysOpen)
{
    QTemporaryDir cartella;
    // The calibration slip depends on the style passed in: with 1 it also carries the sample price
    // 999,99, with 0 it must not.
    for (bool banco : {false, true}) {
        const QString pdf =
            cartella.filePath(banco ? QStringLiteral("banco.pdf") : QStringLiteral("semplice.pdf"));
        // The PDF output asks for its file as soon as cmdTaratura is clicked, so the answer has to
        // be waiting before the window opens.
        p.prompter.rispondiFile(pdf);
        esegui(
            [&](QDialog &d) {
                scegliNellElenco(*figlio<QComboBox>(d, "cboSKStampante"), stampantePdf());
                clic(d, "cmdTaratura");
                EXPECT_TRUE(d.isVisible());
                clic(d, "cmdCancel");
            },
            0, banco ? 1 : 0);
        QProcess testo;
        // Needs the pdftotext program on the computer running the tests; the "-" sends the text to
        // standard output, where it is read back below.
        testo.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(testo.waitForFinished(30000));
        const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
        // Spaces are removed before comparing because text extraction may put them between letters
        // that are drawn apart. The removal works on a copy, so the price check below still sees
        // the text as extracted.
        EXPECT_TRUE(QString(letto).remove(u' ').contains(QStringLiteral("TARATURASCHEDINA")))
            << letto.toStdString();
        EXPECT_EQ(letto.contains(QStringLiteral("999,99")), banco) << letto.toStdString();
    }
}
