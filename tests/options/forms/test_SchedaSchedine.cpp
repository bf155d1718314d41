/*
 * Drives the slips tab of the options dialog with clicks and keys, then checks what the settings
 * hold once it has closed. A test first writes the global records, since the dialog shows what
 * they hold when it opens, and passes apri a function that acts on the live widgets. That function
 * has to end with OK or Annulla, because apri returns only when the dialog closes. OK carries the
 * edits into the records and Annulla drops them. The printing tests also script the prompter's
 * answers or run a printing system of their own, so that they do not depend on the machine's
 * printers.
 */
#include "ImpostaStampanteProva.h"
#include "ProvaOpzioni.h"

#include "core/Impostazioni.h"
#include "engine/forms/UpDown.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPStampanti.h"
#include "print/preview/mkzFunzioniVP.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>

namespace {

// Goes in two steps because the arrows have the same names, "su" and "giu", in the different
// UpDown controls: the control is found first, then the arrow inside it. Both names must exist,
// since the result of the first search is used without a check.
QToolButton *freccia(frmOptions &d, const char *updown, const char *verso)
{
    return d.findChild<UpDown *>(QLatin1String(updown))->findChild<QToolButton *>(QLatin1String(verso));
}

} // namespace

using TabSchedine = ProvaOpzioni;

TEST_F(TabSchedine, OrientationMarginsAndHintsFollowTheUser)
{
    gImpostazioniSK[1].Orientation = 1;
    gImpostazioniSK[1].MargineAlto = 100;
    gImpostazioniSK[1].MargineSinistro = 0;
    gImpostazioniSK[1].ColonnePerSchedina = 1;
    apri([](frmOptions &d) {
        scheda(d, 4);
        // The button's index is not the stored value: optOrientamento0 is Verticale, stored as 1,
        // and choosing optOrientamento1 stores 0, as the check after OK shows.
        auto *verticale = figlio<QRadioButton>(d, "optOrientamento0");
        auto *immagine = figlio<QLabel>(d, "imgOrientamento");
        EXPECT_TRUE(verticale->isChecked()) << "flag set: 1 is Verticale";
        EXPECT_EQ(immagine->property("chiave").toString(), QStringLiteral("verticale1"));
        EXPECT_FALSE(immagine->pixmap().isNull());
        clic(figlio<QRadioButton>(d, "optOrientamento1"));
        EXPECT_EQ(immagine->property("chiave").toString(), QStringLiteral("orizzontale1"));

        auto *alto = figlio<QLineEdit>(d, "txtSKMargineAlto");
        auto *suggerimento = figlio<QLabel>(d, "lblMargini");
        EXPECT_EQ(suggerimento->text(), QStringLiteral("Modificare i margini per allineare le schedine"));
        EXPECT_TRUE(figlio<QLabel>(d, "imgMargini4")->isVisible());
        // One click moves the margin by 50, from 100 to 150, and the hint and picture follow both
        // the margin touched and the direction. The general picture, imgMargini4, gives way to the
        // one for that margin.
        clic(freccia(d, "UpDown2", "su"));
        EXPECT_EQ(alto->text(), QStringLiteral("150"));
        EXPECT_EQ(suggerimento->text(),
                  QStringLiteral("Aumentando il margine alto la stampa viene abbassata"));
        EXPECT_TRUE(figlio<QLabel>(d, "imgMargini0")->isVisible());
        EXPECT_FALSE(figlio<QLabel>(d, "imgMargini4")->isVisible());
        // Margins may go below zero: 0 less one step is -50, and it is stored with its sign.
        clic(freccia(d, "UpDown3", "giu"));
        EXPECT_EQ(figlio<QLineEdit>(d, "txtSKMargineSinistro")->text(), QStringLiteral("-50"));
        EXPECT_EQ(suggerimento->text(),
                  QStringLiteral("Diminuendo il margine sinistro la stampa si sposta a sinistra"));
        EXPECT_TRUE(figlio<QLabel>(d, "imgMargini3")->isVisible());

        // The box is read-only, so the arrows are the way to change it, and they stop at the most
        // columns the slip type allows.
        auto *colonne = figlio<QLineEdit>(d, "txtSKCol");
        EXPECT_TRUE(colonne->isReadOnly());
        clic(freccia(d, "UpDown4", "su"));
        EXPECT_EQ(colonne->text(), QStringLiteral("1")) << "one column at most for this slip";
        // Typing replaces the 150 left by the arrow. The letter does not reach the stored margin,
        // which ends as 12.
        scrivi(alto, QStringLiteral("12a"));
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(gImpostazioniSK[1].Orientation, 0);
    EXPECT_EQ(gImpostazioniSK[1].MargineAlto, 12);
    EXPECT_EQ(gImpostazioniSK[1].MargineSinistro, -50);
    EXPECT_EQ(gImpostazioniSK[1].ColonnePerSchedina, 1);
}

TEST_F(TabSchedine, CouponOptionsAreStoredAsTheirBoxes)
{
    // The two flags start opposite and both boxes are clicked, so one test covers switching on and
    // switching off, and boxes tied to each other's variable would show.
    gCedolaRiepilogativa = 0;
    gCedolaEsposizione = 1;
    apri([](frmOptions &d) {
        scheda(d, 4);
        EXPECT_TRUE(figlio<QCheckBox>(d, "chkCedoleE")->isChecked());
        clic(figlio<QCheckBox>(d, "chkCedoleR"));
        clic(figlio<QCheckBox>(d, "chkCedoleE"));
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(gCedolaRiepilogativa, 1);
    EXPECT_EQ(gCedolaEsposizione, 0);
}

TEST_F(TabSchedine, ShowingASecondTypeAsksWhetherItBecomesTheDefault)
{
    for (const Prompter::Risposta risposta : {Prompter::No, Prompter::Si}) {
        // The types live in this local object and the dialog writes its changes into their
        // records, so it has to outlive apri and be new for each answer.
        DueTipi due;
        // The prompter is shared by the rounds of the loop: without the reset the first round's
        // question would still be counted in the second.
        p.prompter.azzera();
        p.prompter.rispondiMessaggio(risposta);
        apri(
            [](frmOptions &d) {
                scheda(d, 4);
                auto *tipo = figlio<QComboBox>(d, "cboSKTipo");
                EXPECT_EQ(tipo->count(), 2);
                EXPECT_TRUE(figlio<QCheckBox>(d, "chkPredefinito")->isChecked());
                EXPECT_EQ(figlio<QLineEdit>(d, "txtSKMargineAlto")->text(), QStringLiteral("100"));
                tipo->setFocus();
                // Moving to the second type loads its own record: the margin goes from 100 to 200
                // and the default box goes off.
                QTest::keyClick(tipo, Qt::Key_Down);
                EXPECT_EQ(figlio<QLineEdit>(d, "txtSKMargineAlto")->text(), QStringLiteral("200"));
                // The box is off here under both scripted answers, so the answer has no effect
                // before OK.
                EXPECT_FALSE(figlio<QCheckBox>(d, "chkPredefinito")->isChecked());
                clic(figlio<QPushButton>(d, "cmdOK"));
            },
            due.tipi());
        ASSERT_EQ(p.prompter.domande().size(), 1);
        EXPECT_TRUE(p.prompter.domande()[0].testo.startsWith(
            QStringLiteral("Si desidera impostare la schedina: 'Ridotta' come schedina predefinita?")));
        // Either answer leaves exactly one default type: No keeps the first, Si moves the mark to
        // the second and takes it from the first.
        EXPECT_EQ(due.record[1].Predefinito, risposta == Prompter::No);
        EXPECT_EQ(due.record[2].Predefinito, risposta == Prompter::Si);
    }

    // Checking the box makes the shown type the default at once; unchecking it takes nothing away.
    DueTipi due;
    p.prompter.azzera();
    apri(
        [](frmOptions &d) {
            scheda(d, 4);
            auto *tipo = figlio<QComboBox>(d, "cboSKTipo");
            tipo->setFocus();
            QTest::keyClick(tipo, Qt::Key_Down);
            auto *predefinita = figlio<QCheckBox>(d, "chkPredefinito");
            // The first click makes the second type the default, the second click only clears the
            // box. OK then has nothing to ask, and the type stays the default.
            clic(predefinita);
            clic(predefinita);
            clic(figlio<QPushButton>(d, "cmdOK"));
        },
        due.tipi());
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_FALSE(due.record[1].Predefinito);
    EXPECT_TRUE(due.record[2].Predefinito);
}

TEST_F(TabSchedine, EachCalibrationPrintsOnePageWithTheAcceptedShopLines)
{
    QTemporaryDir cartella;
    gPathDefaultColonne = cartella.path() + u'/';
    // The blanks around the name are not checked by this test, because the texts are compared with
    // their blanks removed.
    gDatiPersonali[1] = QStringLiteral("  Ricevitoria Centrale ");
    gDatiPersonali[2] = QStringLiteral("Via Roma 1");
    gDatiPersonali[3] = QString();
    const struct
    {
        const char *pulsante;
        QStringList testi;
    } casi[] = {
        {"cmdTaratura", {"T A R A T U R A   S C H E D I N A"}},
        {"cmdTaraturaBanco", {"T A R A T U R A   S C H E D I N A", "999,99"}},
        {"cmdTaraturaCedole",
         {"999,99", "Descrione cedola riga N. 1", "Descrizione cedola riga N. 5", "Ricevitoria Centrale",
          "Via Roma 1"}},
    };
    for (const auto &c : casi) {
        const QString pdf = cartella.filePath(QLatin1String(c.pulsante) + QStringLiteral(".pdf"));
        // Printing to the PDF output asks for a file name through the prompter, so the answer has
        // to be ready before the button is clicked.
        p.prompter.rispondiFile(pdf);
        apri([&](frmOptions &d) {
            // Typed on the tab shown at opening and never accepted: the calibration must print the
            // stored shop lines, not what the boxes hold at that moment.
            scrivi(figlio<QLineEdit>(d, "txtDatiPersonali2"), QStringLiteral("Scritta ma non confermata"));
            scheda(d, 4);
            auto *stampante = figlio<QComboBox>(d, "cboSKStampante");
            stampante->setFocus();
            // End picks the last entry of the list, the PDF output. The check that follows makes
            // sure of it before anything is printed.
            QTest::keyClick(stampante, Qt::Key_End);
            ASSERT_EQ(stampante->currentText(), stampantePdf());
            clic(figlio<QPushButton>(d, c.pulsante));
            EXPECT_TRUE(d.isVisible());
            // Closing with Annulla drops the typed line and the printer chosen, so the next button
            // starts from the same settings.
            clic(figlio<QPushButton>(d, "cmdCancel"));
        });
        // The PDF's text comes back with its blanks moved: compared without them.
        const QString testo = testoPdf(pdf).remove(u' ');
        for (const QString &atteso : c.testi)
            EXPECT_TRUE(testo.contains(QString(atteso).remove(u' ')))
                << c.pulsante << ": " << atteso.toStdString() << "\n"
                << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("Scrittamanonconfermata")));
        // The extracted text has one form feed for a page, so a count of 1 means that a single
        // page was printed.
        EXPECT_EQ(testo.count(u'\f'), 1) << c.pulsante;
    }
    EXPECT_TRUE(gImpostazioniSK[1].Device.isEmpty()) << "the printer chosen went with Annulla";
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join(u'|').toStdString();
}

TEST_F(TabSchedine, ACalibrationThatCannotPrintSaysSoAndTheDialogStaysOpen)
{
    // The folder does not exist, so the output file cannot be created and the print has to fail.
    p.prompter.rispondiFile(QStringLiteral("/nessuna/cartella/taratura.pdf"));
    apri([](frmOptions &d) {
        scheda(d, 4);
        auto *stampante = figlio<QComboBox>(d, "cboSKStampante");
        stampante->setFocus();
        QTest::keyClick(stampante, Qt::Key_End);
        clic(figlio<QPushButton>(d, "cmdTaratura"));
        EXPECT_TRUE(d.isVisible());
        clic(figlio<QPushButton>(d, "cmdCancel"));
    });
    // One message is expected, and it has to name the file that could not be written as well as
    // say that printing failed.
    const QStringList messaggi = p.prompter.testiMessaggi();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Impossibile stampare le schedine!")))
        << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("/nessuna/cartella/taratura.pdf")));
}

// The slip printer stored, while the printing system cannot be asked (nobody there, or something
// that takes the connection and answers nothing): the tab shows it as it is, unchecked, a line under
// the list saying why, and OK keeps it.
TEST_F(TabSchedine, TheStoredPrinterIsShownWhileThePrintingSystemCannotBeAsked)
{
    const struct
    {
        const char *caso;
        bool muto;
        QString riga;
    } casi[] = {
        {"nobody there", false, QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.")},
        {"a system that answers nothing", true, QStringLiteral("Il sistema di stampa non risponde.")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Declared outside the if so that the silent system lasts through the whole dialog and
        // goes at the end of the round. In the first case it stays empty.
        std::optional<SistemaStampaMuto> muto;
        if (c.muto) {
            muto.emplace();
            // If it were not listening, this case would turn into the one with nobody there and
            // would expect the wrong line.
            ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
        }
        gImpostazioniSK[1].Device = QStringLiteral("Ufficio");
        QString mostrata, riga;
        apri([&](frmOptions &d) {
            scheda(d, 4);
            mostrata = figlio<QComboBox>(d, "cboSKStampante")->currentText();
            auto *linea = figlio<QLabel>(d, "lblSKStampante");
            // A hidden label counts as no line, whatever text it may still hold.
            riga = linea->isVisible() ? linea->text() : QString();
            clic(figlio<QPushButton>(d, "cmdOK"));
        });
        EXPECT_EQ(mostrata, QStringLiteral("Ufficio"));
        EXPECT_EQ(riga, c.riga);
        EXPECT_EQ(gImpostazioniSK[1].Device, QStringLiteral("Ufficio"));
    }
}

// A slips record that names no printer prints on the printing system's default printer, whichever that
// is when the slips window opens: the tab and its Stampante... (Settaggi Avanzati) show that printer,
// where the program had put another in its place for the session as it started (the system had no
// default printer then, and the slips went to the PDF output). While the system then does not answer,
// Stampante... shows the printer the slips went to, with the line that says why.
TEST_F(TabSchedine, TheSlipsPrinterShownIsTheOneTheSlipsWindowPrintsTo)
{
    const QString secondo = QStringLiteral("Secondo");
    const QString nonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
    const struct
    {
        const char *caso;
        bool bloccato;
        QString nellaScheda;
        QStringList impostazione;
    } casi[] = {
        {"a default printer since", false, secondo, {secondo, QString()}},
        {"a default printer since, then no answer", true, secondo, {stampantePdf(), nonRisponde}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Answers are remembered between questions, so those of the previous round have to go
        // before a new printing system starts.
        VPInterrogazioneStampa::dimenticaRisposte();
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
        // As the program starts: the slips record names none, the system answers with no default printer.
        gImpostazioniSK[1].Device.clear();
        ASSERT_TRUE(VPInterrogazioneStampa::interroga());
        VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
        // At this point the system has a queue but no default printer, so the session falls back
        // to the PDF output. Adding the default queue any earlier would leave nothing to replace.
        ConvalidaStampantiImpostazioni();
        ASSERT_TRUE(cups.aggiungiCoda(secondo, true));
        // Asks again so that the dialog opens knowing the new default printer, while the record in
        // memory still carries the session's replacement.
        ASSERT_TRUE(VPInterrogazioneStampa::interroga());
        QString nellaScheda;
        QStringList impostazione;
        apri([&](frmOptions &d) {
            scheda(d, 4);
            nellaScheda = figlio<QComboBox>(d, "cboSKStampante")->currentText();
            // The system is blocked only after the tab has been read: the tab shows Secondo in
            // both cases, and the silence is met by the dialog opened next.
            if (c.bloccato) {
                ASSERT_TRUE(cups.blocca());
            }
            // The dialogs open inside one another and a click does not return until the dialog it
            // opened closes. Each action is therefore prepared before its click, and the dialogs
            // are rejected from the innermost outwards.
            AzioneModale avanzati(
                [&](QDialog &a) {
                    AzioneModale stampante(
                        [&](QDialog &s) {
                            impostazione = stampanteMostrata(s);
                            s.reject();
                        },
                        &a);
                    clic(figlio<QPushButton>(a, "cmdStampante"));
                    a.reject();
                },
                &d);
            clic(figlio<QPushButton>(d, "cmdAvanzati"));
            clic(figlio<QPushButton>(d, "cmdCancel"));
        });
        // Only the round that blocked the system has to set it going again, and it does so after
        // the dialog has closed.
        if (c.bloccato) {
            EXPECT_TRUE(cups.ripartiDaBlocco());
        }
        EXPECT_EQ(nellaScheda, c.nellaScheda);
        EXPECT_EQ(impostazione, c.impostazione);
        // The printer put in for the session must not end up in the stored settings: what would be
        // written for the slip is still an empty name.
        EXPECT_EQ(StampanteScrittaSchedina(1, gImpostazioniSK[1].Device), QString()) << "still names none";
    }
}
