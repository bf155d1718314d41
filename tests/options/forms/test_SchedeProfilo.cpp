/*
 * Drives the options dialog through its own widgets to check the three print profile tabs: when
 * their samples are redrawn, what their boxes accept and what reaches the global settings. A test
 * calls apri with a lambda that acts as the user and closes the dialog, then compares the globals
 * once apri has returned. Indices shift between the two sides: schedaProfilo(0) is on tab 1 and is
 * kept in gImpostazioniVP[1], up to schedaProfilo(2), tab 3 and entry 3. Samples are drawn from
 * the event loop, so processEvents has to run before disegni or documento is read.
 */
#include "ProvaOpzioni.h"
#include "support/SistemaStampaProva.h"

#include "options/forms/SchedaProfilo.h"
#include "print/document/VPRegistrazione.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPrinterInfo>

namespace {

int colonneNelCampione(const VPDocumento &vp)
{
    // A column counts when one text of the page is exactly its five numbers on five lines: count
    // on a string list compares whole entries. Pages start at 1 and PageCount() is included, so
    // columns that flow onto later pages are counted too.
    int n = 0;
    for (int p = 1; p <= vp.PageCount(); ++p)
        n += int(testiPagina(vp, p).count(QStringLiteral("1\n10\n20\n40\n90")));
    return n;
}

} // namespace

using SchedeProfilo = ProvaOpzioni;

TEST_F(SchedeProfilo, ASampleIsDrawnWhenItsTabShowsAndOnceForABurstOfKeys)
{
    apri([](frmOptions &d) {
        SchedaProfilo *tabulato = d.schedaProfilo(2);
        // Gives a pending draw its chance to run, so the 0 below means that none was due and not
        // that one was still waiting.
        QCoreApplication::processEvents();
        EXPECT_EQ(tabulato->disegni(), 0) << "a hidden tab draws nothing";
        scheda(d, 3);
        QCoreApplication::processEvents();
        EXPECT_EQ(tabulato->disegni(), 1);
        EXPECT_EQ(colonneNelCampione(tabulato->documento()), 300);

        // Suffix 1 is the columns frame stored in entry 3 and suffix 0 the one in entry 2, while
        // the printer, font and page controls use suffix 0 for profile 1.
        scrivi(figlio<QLineEdit>(d, "txtSkXRiga1"), QStringLiteral("12"));
        QCoreApplication::processEvents();
        EXPECT_EQ(tabulato->disegni(), 2) << "the keystrokes of one burst draw once";
        const QStringList ultime = testiPagina(tabulato->documento(), tabulato->documento().PageCount());
        EXPECT_TRUE(ultime.contains(QStringLiteral("300")));

        auto *stile = figlio<QComboBox>(d, "cboStileTab1");
        stile->setFocus();
        QTest::keyClick(stile, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(tabulato->disegni(), 3);

        // No value changes and no event runs between the two switches, so the one extra draw comes
        // from the tab being shown again.
        scheda(d, 2);
        scheda(d, 3);
        QCoreApplication::processEvents();
        EXPECT_EQ(tabulato->disegni(), 4) << "shown again, drawn again";
        EXPECT_EQ(d.schedaProfilo(0)->disegni(), 0);
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(gSchedinaPerRiga[3], 12);
    EXPECT_EQ(gTabelleStile[3], 1);
    EXPECT_EQ(gSchedinaPerRiga[2], 15) << "the other columns frame is its own";
}

TEST_F(SchedeProfilo, TheColumnsBoxesKeepTheirRulesAsTheUserTypes)
{
    apri([](frmOptions &d) {
        scheda(d, 2);
        auto *colonne = figlio<QLineEdit>(d, "txtColXSk0");
        auto *schedine = figlio<QLineEdit>(d, "txtSkXRiga0");
        // The rows run in order on the same two boxes. The columns box goes back to 1 after 5 or
        // nothing; the other turns 0 or nothing into 1 and drops a third digit or a letter, so 150
        // leaves 15 and 7x leaves 7. The last row of each box is what OK stores: 1 and 7.
        const struct
        {
            QLineEdit *casella;
            const char *digitato, *resta;
        } casi[] = {
            {colonne, "5", "1"},    {colonne, "", "1"},      {schedine, "0", "1"},  {schedine, "", "1"},
            {schedine, "99", "99"}, {schedine, "150", "15"}, {schedine, "7x", "7"},
        };
        for (const auto &c : casi) {
            scrivi(c.casella, QString::fromUtf8(c.digitato));
            EXPECT_EQ(c.casella->text(), QString::fromUtf8(c.resta)) << c.digitato;
        }
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(gColonnePerSchedina[2], 1);
    EXPECT_EQ(gSchedinaPerRiga[2], 7);
}

TEST_F(SchedeProfilo, CancelledDialogsChangeNothingButThePageSetUpIsReadBackAnyway)
{
    gImpostazioniVP[1].BrushColor = 0x00FF00;
    apri([](frmOptions &d) {
        scheda(d, 1);
        SchedaProfilo *prospetto = d.schedaProfilo(0);
        QCoreApplication::processEvents();
        // Counted after the tab's first draw has run, so the later comparisons measure only what
        // the dialogs cause.
        const int disegni = prospetto->disegni();
        auto *campione = figlio<QLabel>(d, "lblRiempimento0");
        const QString colore = campione->styleSheet();
        // The colour dialog is Qt's own, hence the cast and the standard button box. The font
        // dialog below is the program's: it holds a QFontDialog named dlgFont and has its own
        // cmdAnnulla.
        dentro(d, figlio<QPushButton>(d, "cmdRiempimento0"), [](QDialog &c) {
            static_cast<QColorDialog &>(c).setCurrentColor(Qt::blue);
            clic(c.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel));
        });
        dentro(d, figlio<QPushButton>(d, "cmdCarattereHeader0"), [](QDialog &f) {
            figlio<QFontDialog>(f, "dlgFont")->setCurrentFont(QFont(QStringLiteral("Liberation Mono"), 30));
            clic(figlio<QPushButton>(f, "cmdAnnulla"));
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(campione->styleSheet(), colore);
        EXPECT_EQ(prospetto->disegni(), disegni) << "nothing to draw again";

        dentro(d, figlio<QPushButton>(d, "cmdImpostaPagina0"),
               [](QDialog &f) { clic(f.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)); });
        QCoreApplication::processEvents();
        EXPECT_EQ(prospetto->disegni(), disegni + 1) << "the page set-up redraws also after Annulla";
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    // The options were confirmed with OK, so a cancelled choice still held by the dialog would
    // show up in the stored profile here.
    EXPECT_EQ(gImpostazioniVP[1].BrushColor, 0x00FF00);
    EXPECT_NE(gImpostazioniVP[1].HdrFontName, QStringLiteral("Liberation Mono"));
}

TEST_F(SchedeProfilo, TheLargeFontReachesTheSampleAndTheProfile)
{
    const struct
    {
        double punti;
        int32_t atteso;
    } casi[] = {{9.0, 9}, {48.0, 48}};
    // Each round opens the dialog on the profile the round before has stored, so 48 is chosen over
    // a stored 9.
    for (const auto &c : casi) {
        apri([&](frmOptions &d) {
            scheda(d, 1);
            dentro(d, figlio<QPushButton>(d, "cmdCarattereGrande0"), [&](QDialog &f) {
                QFont font(QStringLiteral("Liberation Sans"));
                font.setPointSizeF(c.punti);
                font.setBold(true);
                figlio<QFontDialog>(f, "dlgFont")->setCurrentFont(font);
                clic(figlio<QPushButton>(f, "cmdOK"));
            });
            QCoreApplication::processEvents();
            const VPDocumento &vp = d.schedaProfilo(0)->documento();
            // The font is reached from the drawn text, through e.risorsa. Without trovato the test
            // would pass when no element reads 99.000, as the loop would then check nothing.
            bool trovato = false;
            for (const VPElemento &e : vp.pagine()[0].elementi)
                if (e.testo == QStringLiteral("99.000")) {
                    trovato = true;
                    EXPECT_EQ(vp.fontRegistrato(e.risorsa).dimensione, float(c.atteso));
                }
            EXPECT_TRUE(trovato);
            clic(figlio<QPushButton>(d, "cmdOK"));
        });
        EXPECT_EQ(gImpostazioniVP[1].udtFontSizeA, c.atteso) << c.punti;
        EXPECT_TRUE(gImpostazioniVP[1].udtFontBoldA);
    }
}

// A profile's printer the printing system says it has not gives way to the default printer, which
// the list shows, a line under it saying so; where the system cannot be asked (the tests' own is
// nobody) the printer is listed as stored, unchecked, and the line says why. Either way OK keeps it.
TEST_F(SchedeProfilo, AProfilesPrinterNoLongerInstalledIsShownAsTheOneUsedInsteadAndKept)
{
    for (const bool sistema : {true, false}) {
        SCOPED_TRACE(sistema ? "printing system answering" : "no printing system");
        // Lives for one round of the loop: the printing system started in the first round is gone
        // when the second opens the dialog.
        std::optional<SistemaStampaProva> cups;
        if (sistema) {
            cups.emplace();
            if (!cups->avviato())
                SALTA_SENZA_PARTE("printing system of the test's own (cupsd)")
                    << cups->motivo().toStdString();
            ASSERT_TRUE(cups->aggiungiCoda(QStringLiteral("Ufficio"), true));
        }
        gImpostazioniVP[2].Device = QStringLiteral("Stampante rimossa");
        apri([&](frmOptions &d) {
            auto *elenco = figlio<QComboBox>(d, "cboStampante1");
            auto *riga = figlio<QLabel>(d, "lblStampante1");
            if (sistema) {
                EXPECT_EQ(elenco->currentText(), QStringLiteral("Ufficio"));
                EXPECT_EQ(elenco->findText(QStringLiteral("Stampante rimossa")), -1);
                EXPECT_EQ(riga->text(),
                          QStringLiteral("La stampante <Stampante rimossa> non è installata: le "
                                         "stampe vanno sulla stampante predefinita."));
            } else {
                EXPECT_EQ(elenco->currentText(), QStringLiteral("Stampante rimossa"));
                EXPECT_EQ(riga->text(),
                          QStringLiteral("Nessun sistema di stampa è in funzione su questo computer."));
            }
            // Asks isHidden because this profile's tab was never brought to the front: isVisible
            // would be false even for a line meant to be shown.
            EXPECT_FALSE(riga->isHidden());
            clic(figlio<QPushButton>(d, "cmdOK"));
        });
        EXPECT_EQ(gImpostazioniVP[2].Device, QStringLiteral("Stampante rimossa"));
    }
}

// Every report profile offers the PDF output after the installed printers, as the slip tab does.
// A profile that names no printer shows the one it prints on: the default printer, or the PDF output
// on a machine with no printer (a first start's profiles); looking leaves the profile as it was.
// Chosen from the list and confirmed, the PDF output is the profile's own printer from then on.
TEST_F(SchedeProfilo, EveryProfileShowsThePrinterItPrintsOnAndKeepsThePdfOutputChosen)
{
    const QString pdf = QStringLiteral("Stampa su file PDF");
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    const QString inUso = predefinita.isEmpty() ? pdf : predefinita;
    auto stampante = [](frmOptions &d, int i) {
        // The bytes made by toLatin1 last until the end of this expression, long enough for the
        // call; the pointer must not be kept beyond it.
        return figlio<QComboBox>(d, QStringLiteral("cboStampante%1").arg(i).toLatin1().constData());
    };
    for (int profilo = 1; profilo <= 3; ++profilo)
        ASSERT_TRUE(gImpostazioniVP[size_t(profilo)].Device.isEmpty()) << "a first start's profile";
    apri([&](frmOptions &d) {
        for (int i = 0; i < 3; ++i) {
            scheda(d, i + 1);
            EXPECT_EQ(stampante(d, i)->currentText(), inUso) << i;
        }
        // Confirmed with OK on purpose: only then would a printer that is merely displayed have a
        // chance to be written into a profile whose Device is empty.
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    for (int profilo = 1; profilo <= 3; ++profilo)
        EXPECT_TRUE(gImpostazioniVP[size_t(profilo)].Device.isEmpty()) << profilo;

    apri([&](frmOptions &d) {
        for (int i = 0; i < 3; ++i) {
            scheda(d, i + 1);
            QComboBox *lista = stampante(d, i);
            ASSERT_GE(lista->count(), 1);
            EXPECT_EQ(lista->itemText(lista->count() - 1), pdf) << i;
            lista->setFocus();
            // The keys go to the open list, End to reach the last entry and Return to take it.
            // Setting the index from code would not emit the signal of a user's choice.
            lista->showPopup();
            QAbstractItemView *voci = lista->view();
            QTest::keyClick(voci, Qt::Key_End);
            QTest::keyClick(voci, Qt::Key_Return);
            EXPECT_EQ(lista->currentText(), pdf) << i;
        }
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    for (int profilo = 1; profilo <= 3; ++profilo)
        EXPECT_EQ(gImpostazioniVP[size_t(profilo)].Device, pdf) << profilo;

    // No tab is selected this time: the stored choice has to be in the three lists as soon as the
    // dialog opens.
    apri([&](frmOptions &d) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stampante(d, i)->currentText(), pdf) << i;
        clic(figlio<QPushButton>(d, "cmdCancel"));
    });
}
