/*
 * Drives the weekly data window through its widgets and checks what reaches the global gDati and
 * the data file. Each test starts from the same gDati contents, queues answers for the questions
 * it expects, and prepares an AzioneModale before calling RunMe, which blocks until the window
 * closes. The callback edits and reads the boxes while the window is open. After RunMe returns,
 * the test compares gDati, the files on disk and the questions recorded by the scripted prompter.
 * The tests cover saving, leaving, export and import, and what the draw's boxes accept.
 */
#include "AzioneModale.h"
#include "CaselleMostrate.h"
#include "TestoIntero.h"

#include "archive/FileDatiSettimanali.h"
#include "archive/forms/frmDatiSettimanali.h"
#include "core/CartellaDati.h"
#include "core/PrompterScriptato.h"
#include "core/forms/PrompterQt.h"
#include "model/clsDati.h"
#include "support/IncollaEstrazione.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString domandaUscita = QStringLiteral("Confermi l'uscita senza salvare i dati?");
// Ten numbers with the 9 twice, and a Numerone that is also among them.
const QStringList estrazioneRipetuta{"1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "5"};
const QString avvisoRipetuto = QStringLiteral("Il numero 9 è ripetuto nell'estrazione: correggere i numeri "
                                              "prima di memorizzarla.");

QLineEdit *casella(QDialog &d, const QString &nome)
{
    return figlio<QLineEdit>(d, nome.toLatin1().constData());
}

// Weights count from 1, as in PicchettoValore, while the box names count from 0: weight 1 is
// txtPicchetto0.
QLineEdit *peso(QDialog &d, int n)
{
    return casella(d, QStringLiteral("txtPicchetto%1").arg(n - 1));
}

void clic(QDialog &d, const char *nome)
{
    QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
}

QString titolo(QDialog &d)
{
    return figlio<QGroupBox>(d, "fraPicchetto")->title();
}

class DatiSettimanali : public ::testing::Test
{
protected:
    // gDati outlives the single test, so it is reset here; otherwise values saved by one test
    // would show up in the next. The data file is removed too, which lets a test take its absence
    // as proof that nothing was saved.
    void SetUp() override
    {
        gDati.Azzera();
        gDati.setConcorsoNumero(QStringLiteral("123"));
        gDati.setConcorsoData(QStringLiteral("05/03/2024"));
        gDati.setConcorsoOra(QStringLiteral("08:00"));
        // Positions run from 1 to 11 and match boxes txtEstrazione0 to txtEstrazione10; the
        // eleventh is the Numerone. The nine positions between stay at 0 and show as empty boxes.
        gDati.setColonnaVincente(1, 7);
        gDati.setColonnaVincente(11, 20);
        gDati.setPicchettoDescrizione(2, QStringLiteral("Secondo"));
        // The first weight is too large for the window to show, the second is within range.
        gDati.setPicchettoValore(2, 3, 1500);
        gDati.setPicchettoValore(2, 4, 250);
        QFile::remove(percorsoDatiSettimanali());
    }
    // Must stay declared before prompter, which is a reference into it: members are built in
    // declaration order.
    PrompterScriptatoInstallato installato;
    PrompterScriptato &prompter = installato.prompter;
    QTemporaryDir dir;
};

} // namespace

TEST_F(DatiSettimanali, TheWindowShowsTheDataAndSavesEditsOnlyWithSalvaEChiudi)
{
    AzioneModale azione([](QDialog &d) {
        EXPECT_EQ(casella(d, "txtNumeroConcorso")->text(), QStringLiteral("123"));
        EXPECT_EQ(figlio<QDateEdit>(d, "calConcorso")->date(), QDate(2024, 3, 5));
        EXPECT_EQ(figlio<QComboBox>(d, "cboOra")->currentText(), QStringLiteral("08:00"));
        EXPECT_EQ(casella(d, "txtEstrazione0")->text(), QStringLiteral("7"));
        EXPECT_EQ(casella(d, "txtEstrazione1")->text(), QString());
        EXPECT_EQ(casella(d, "txtEstrazione10")->text(), QStringLiteral("20"));
        EXPECT_EQ(titolo(d), QStringLiteral("Picchetto N. 1"));
        // Nothing was set for picchetto 1, so this is the weight that Azzera leaves.
        EXPECT_EQ(peso(d, 1)->text(), QStringLiteral("1"));

        QLineEdit *primo = peso(d, 1);
        primo->setFocus();
        primo->selectAll();
        // Together with the 2.5 typed below this pins the rounding of halves to the even number:
        // 1.5 and 2.5 are both stored as 2.
        QTest::keyClicks(primo, QStringLiteral("1.5"));
        QLineEdit *secondo = peso(d, 2);
        secondo->selectAll();
        QTest::keyClicks(secondo, QStringLiteral("2.5"));
        // setText puts in a value that could not be typed. 21 is above the highest number, 20, and
        // is stored as 0, while 08 is stored as 8.
        casella(d, "txtEstrazione1")->setText(QStringLiteral("21"));
        casella(d, "txtEstrazione2")->setText(QStringLiteral("08"));
        // Page Up shows picchetto 2, whose weight out of range shows empty.
        QTest::keyClick(secondo, Qt::Key_PageUp);
        EXPECT_EQ(titolo(d), QStringLiteral("Picchetto N. 2"));
        EXPECT_EQ(casella(d, "txtPicchettoDesc")->text(), QStringLiteral("Secondo"));
        EXPECT_EQ(peso(d, 3)->text(), QString());
        EXPECT_EQ(peso(d, 4)->text(), QStringLiteral("250"));
        // Clearing empties the weights and moves the focus to the first one. The description
        // survives, as the check on gDati after the save shows.
        clic(d, "cmdCancellaPicchetto");
        EXPECT_EQ(peso(d, 4)->text(), QString());
        EXPECT_EQ(d.focusWidget(), peso(d, 1));
        QTest::keyClick(peso(d, 1), Qt::Key_PageDown);
        EXPECT_EQ(titolo(d), QStringLiteral("Picchetto N. 1"));
        // The typed 1.5 comes back as 2, so leaving a picchetto already takes over its edits,
        // before any save.
        EXPECT_EQ(peso(d, 1)->text(), QStringLiteral("2"));
        // Picchetto 1 is the lowest, so a further Page Down stays on it.
        QTest::keyClick(peso(d, 1), Qt::Key_PageDown);
        EXPECT_EQ(titolo(d), QStringLiteral("Picchetto N. 1"));
        clic(d, "cmdSalva");
    });
    frmDatiSettimanali finestra;
    ASSERT_TRUE(finestra.RunMe());
    EXPECT_EQ(gDati.PicchettoValore(1, 1), 2);
    EXPECT_EQ(gDati.PicchettoValore(1, 2), 2);
    EXPECT_EQ(gDati.PicchettoValore(2, 3), 0);
    EXPECT_EQ(gDati.PicchettoValore(2, 4), 0);
    EXPECT_EQ(gDati.PicchettoDescrizione(2), QStringLiteral("Secondo"));
    EXPECT_EQ(gDati.ColonnaVincente(2), 0);
    EXPECT_EQ(gDati.ColonnaVincente(3), 8);
    // The combo shows 08:00 but the hour alone is stored after a save.
    EXPECT_EQ(gDati.ConcorsoOra(), QStringLiteral("08"));
    clsDati riletti;
    // Reading the file back into a second object proves that the save reached the disk with the
    // same contents as gDati.
    ASSERT_TRUE(leggiDatiSettimanali(percorsoDatiSettimanali(), riletti));
    EXPECT_EQ(riletti, gDati);
}

TEST_F(DatiSettimanali, AnnullaAsksAndTheCloseBoxLeavesWithoutSaving)
{
    const clsDati prima = gDati;
    // Answers are used in the order they are queued: the first Annulla gets No and keeps the
    // window and its edit, the second gets Si and closes it.
    prompter.rispondiMessaggio(Prompter::No);
    prompter.rispondiMessaggio(Prompter::Si);
    AzioneModale azione([](QDialog &d) {
        casella(d, "txtNumeroConcorso")->setText(QStringLiteral("999"));
        clic(d, "cmdAnnulla");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(casella(d, "txtNumeroConcorso")->text(), QStringLiteral("999"));
        clic(d, "cmdAnnulla");
    });
    frmDatiSettimanali finestra;
    EXPECT_FALSE(finestra.RunMe());
    EXPECT_EQ(prompter.testiMessaggi(), QStringList(2, domandaUscita));
    EXPECT_EQ(gDati, prima);

    AzioneModale chiudi([](QDialog &d) { d.close(); });
    frmDatiSettimanali altra;
    EXPECT_FALSE(altra.RunMe());
    // Still the two questions from the first window: closing the second one asked nothing.
    EXPECT_EQ(prompter.testiMessaggi().size(), 2);
    EXPECT_FALSE(QFile::exists(percorsoDatiSettimanali()));
}

// Esc closes an untouched window as it closes every other dialog, from whatever field has the
// focus; once something was typed it asks the same question as "Annulla", so no edit is lost to
// a stray key.
TEST_F(DatiSettimanali, EscClosesAnUntouchedWindowAndAsksBeforeLeavingEdits)
{
    const clsDati prima = gDati;
    for (const char *campo : {"txtEstrazione0", "txtNumeroConcorso", "calConcorso", "cboOra",
                              "txtPicchettoDesc", "UpDownPicchetti", "txtPicchetto19", "cmdSalva"}) {
        AzioneModale azione([campo](QDialog &d) {
            // Without an active window QApplication::focusWidget() can be null, and the key press
            // needs a target.
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            figlio<QWidget>(d, campo)->setFocus();
            // The key goes to whichever widget really holds the focus, which can differ from the
            // named one when that widget passes its focus on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible()) << campo;
            // If Esc failed to close the window, this does, so that RunMe returns and the test
            // fails instead of hanging.
            if (d.isVisible())
                d.reject();
        });
        frmDatiSettimanali finestra;
        EXPECT_FALSE(finestra.RunMe()) << campo;
    }
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    prompter.rispondiMessaggio(Prompter::No);
    prompter.rispondiMessaggio(Prompter::Si);
    AzioneModale modificata([](QDialog &d) {
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit *numero = casella(d, "txtNumeroConcorso");
        numero->setFocus();
        numero->selectAll();
        QTest::keyClicks(numero, QStringLiteral("999"));
        // The first Esc is answered No and leaves the window open, the second is answered Si and
        // closes it.
        QTest::keyClick(numero, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "answered No";
        QTest::keyClick(numero, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << "answered Yes";
        if (d.isVisible())
            d.reject();
    });
    frmDatiSettimanali finestra;
    EXPECT_FALSE(finestra.RunMe());
    EXPECT_EQ(prompter.testiMessaggi(), QStringList(2, domandaUscita));
    EXPECT_EQ(gDati, prima);
    EXPECT_FALSE(QFile::exists(percorsoDatiSettimanali()));
}

TEST_F(DatiSettimanali, ExportProposesItsNameAndImportFillsTheWindow)
{
    const QString file = dir.filePath(QStringLiteral("C0123.Cvd"));
    // The same path is queued twice, once for the save dialog of cmdArchivia and once for the open
    // dialog of cmdApri.
    prompter.rispondiFile(file);
    prompter.rispondiFile(file);
    AzioneModale azione([](QDialog &d) {
        casella(d, "txtEstrazione2")->setText(QStringLiteral("08"));
        clic(d, "cmdArchivia");
        // These three changes come after the export, so the import has something to undo. Number
        // and draw return to the exported values, but the hour stays at 11:00, because the import
        // leaves it alone.
        casella(d, "txtNumeroConcorso")->setText(QStringLiteral("555"));
        casella(d, "txtEstrazione2")->setText(QString());
        figlio<QComboBox>(d, "cboOra")->setCurrentIndex(3);
        clic(d, "cmdApri");
        EXPECT_EQ(casella(d, "txtNumeroConcorso")->text(), QStringLiteral("123"));
        EXPECT_EQ(casella(d, "txtEstrazione2")->text(), QStringLiteral("8"));
        EXPECT_EQ(figlio<QComboBox>(d, "cboOra")->currentText(), QStringLiteral("11:00"));
        clic(d, "cmdSalva");
    });
    frmDatiSettimanali finestra;
    ASSERT_TRUE(finestra.RunMe());
    ASSERT_EQ(prompter.domande().size(), 2);
    EXPECT_EQ(prompter.domande()[0].tipo, PrompterScriptato::Domanda::SalvaFile);
    EXPECT_EQ(prompter.domande()[0].titolo, QStringLiteral("Archivia con nome..."));
    // The proposed name pads the number to four digits and adds the date as year, month and day:
    // 123 on 05/03/2024 gives C0123_2024_03_05.
    EXPECT_EQ(prompter.domande()[0].testo, QDir(cartellaDati()).filePath(QStringLiteral("C0123_2024_03_05")));
    EXPECT_EQ(prompter.domande()[1].titolo, QStringLiteral("Selezionare il file dati..."));
    EXPECT_EQ(gDati.ColonnaVincente(3), 8);
    EXPECT_EQ(gDati.ConcorsoOra(), QStringLiteral("11"));
    EXPECT_EQ(gDati.ConcorsoNumero(), QStringLiteral("123"));
}

TEST_F(DatiSettimanali, ABadFileSaysWhyAndKeepsWhatItRead)
{
    const QString file = dir.filePath(QStringLiteral("corto.Cvd"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file ends after the number, the date and the first drawn number.
        f.write("77\r\n06/04/2024\r\n5\r\n");
    }
    prompter.rispondiFile(file);
    // The folder manca does not exist, so the export cannot create its file.
    prompter.rispondiFile(dir.filePath(QStringLiteral("manca/x.Cvd")));
    AzioneModale azione([](QDialog &d) {
        clic(d, "cmdApri");
        EXPECT_EQ(casella(d, "txtNumeroConcorso")->text(), QStringLiteral("77"));
        EXPECT_EQ(figlio<QDateEdit>(d, "calConcorso")->date(), QDate(2024, 4, 6));
        EXPECT_EQ(casella(d, "txtEstrazione0")->text(), QStringLiteral("5"));
        // The short file had no eleventh number, so the box keeps the 20 it showed before.
        EXPECT_EQ(casella(d, "txtEstrazione10")->text(), QStringLiteral("20"));
        clic(d, "cmdArchivia");
        d.close();
    });
    frmDatiSettimanali finestra;
    EXPECT_FALSE(finestra.RunMe());
    // The order follows the clicks: the failed import first, then the failed export.
    const QStringList messaggi = prompter.testiMessaggi();
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("incompleto")));
    EXPECT_TRUE(messaggi[1].startsWith(QStringLiteral("Impossibile salvare il file <")));
}

// The draw's boxes read whole and take what is typed, at the platform's font and at the larger type
// of a desktop.
TEST_F(DatiSettimanali, TheDrawBoxesShowWholeAndStoreWhatIsTyped)
{
    // In both lists the last number also appears among the first ten. That is allowed for the
    // Numerone, so the save goes through.
    const QStringList memorizzati{"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "18"};
    const QStringList digitati{"20", "19", "8", "17", "16", "15", "14", "13", "12", "10", "20"};
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        const CarattereApplicazione carattere(punti);
        // The first pass saves the typed numbers into gDati, so the starting ones are set again
        // for each font size.
        for (int i = 1; i <= 11; ++i)
            gDati.setColonnaVincente(i, memorizzati[i - 1].toInt());
        AzioneModale azione([&](QDialog &d) {
            controllaCaselle(d, memorizzati);
            digitaEstrazione(d, digitati);
            controllaCaselle(d, digitati);
            // After the eleventh box the focus has moved on to the description, so a whole draw
            // can be typed without leaving the keyboard.
            EXPECT_EQ(d.focusWidget(), casella(d, "txtPicchettoDesc"));
            clic(d, "cmdSalva");
        });
        frmDatiSettimanali finestra;
        ASSERT_TRUE(finestra.RunMe());
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(gDati.ColonnaVincente(i), digitati[i - 1].toInt()) << i;
    }
}

// The draw's boxes refuse at the key what no draw holds, so what is saved is what they show.
TEST_F(DatiSettimanali, TheDrawBoxesRefuseAtTheKeyWhatNoDrawHolds)
{
    const QStringList digitati{"25", "31", "7.5", "0", "a", "-9", "20", "08", "1 9", "", "99"};
    // Each key is judged against the text so far. In 25 the 5 is refused because 25 exceeds 20,
    // leaving 2; in 7.5 both the point and the 5 are refused; in 08 the leading 0 is dropped; 1 9
    // loses its space and becomes 19.
    const QStringList mostrati{"2", "3", "7", "", "", "9", "20", "8", "19", "", "9"};
    AzioneModale azione([&](QDialog &d) {
        digitaEstrazione(d, digitati);
        controllaCaselle(d, mostrati);
        clic(d, "cmdSalva");
    });
    frmDatiSettimanali finestra;
    ASSERT_TRUE(finestra.RunMe());
    // Three of the first ten boxes are empty, and no warning appears: empty boxes do not count as
    // repeats of each other.
    EXPECT_TRUE(prompter.domande().isEmpty());
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(gDati.ColonnaVincente(i), mostrati[i - 1].toInt()) << i;
}

// A paste is taken whole or not at all: "150" is never kept as 15. The boxes start empty or with
// the draw's 7 and 20.
TEST_F(DatiSettimanali, TheDrawBoxesTakeAPasteWholeOrNotAtAll)
{
    const QStringList incollati{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"};
    AzioneModale azione([&](QDialog &d) {
        expectIncollaEstrazione(d, incollati);
        clic(d, "cmdSalva");
    });
    frmDatiSettimanali finestra;
    ASSERT_TRUE(finestra.RunMe());
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(gDati.ColonnaVincente(i), incollati[i - 1].toInt()) << i;
}

// A real draw never repeats a number: "Salva e chiudi" and the export say so and store nothing,
// leaving the window open on the boxes.
TEST_F(DatiSettimanali, ADrawThatRepeatsANumberIsNeverStored)
{
    const clsDati prima = gDati;
    const QString esportato = dir.filePath(QStringLiteral("ripetuta.Cvd"));
    for (const char *pulsante : {"cmdSalva", "cmdArchivia"}) {
        SCOPED_TRACE(pulsante);
        // Clears the questions of the previous pass, since exactly one is expected for each
        // button.
        prompter.azzera();
        // An answer is ready in case the export did ask for a file. It would then write to the
        // very path checked below, and the test would notice.
        prompter.rispondiFile(esportato);
        bool aperta = false;
        AzioneModale azione([&](QDialog &d) {
            digitaEstrazione(d, estrazioneRipetuta);
            clic(d, pulsante);
            aperta = d.isVisible();
            if (aperta)
                d.close();
        });
        frmDatiSettimanali finestra;
        const bool salvata = finestra.RunMe();

        ASSERT_EQ(prompter.domande().size(), 1) << "no file is asked for";
        const PrompterScriptato::Domanda &d = prompter.domande()[0];
        EXPECT_EQ(d.tipo, PrompterScriptato::Domanda::Messaggio);
        // The warning names 9 and not 5, although 5 is both the fifth number and the Numerone: the
        // repeat check looks at the first ten.
        EXPECT_EQ(d.testo, avvisoRipetuto);
        EXPECT_EQ(d.titolo, QStringLiteral("ATTENZIONE!"));
        EXPECT_EQ(d.pulsanti, int(Prompter::SoloOk));
        EXPECT_EQ(d.icona, int(Prompter::Avviso));
        EXPECT_TRUE(aperta);
        EXPECT_FALSE(salvata);
        EXPECT_FALSE(QFile::exists(esportato));
        EXPECT_FALSE(QFile::exists(percorsoDatiSettimanali()));
        EXPECT_EQ(gDati, prima);
    }
}

// On the program's own message box Enter closes the warning and leaves the user on the repeated
// number's second box, its text selected: what is typed there replaces it, and the draw mended is
// then stored.
TEST_F(DatiSettimanali, AfterTheRepeatWarningTheUserTypesOverTheSecondBox)
{
    QString avviso;
    bool aperta = false;
    PrompterQt reale;
    // From here on warnings open a real message box. The local object is registered globally, so
    // the fixture's prompter has to be put back before this function ends.
    Prompter::set(&reale);
    AzioneModale azione([&](QDialog &d) {
        digitaEstrazione(d, estrazioneRipetuta);
        {
            // The click on cmdSalva blocks while the message box is open, so the callback that
            // reads it and presses Enter is prepared first. It is told to wait for a QMessageBox.
            AzioneModale risposta(
                [&](QDialog &box) {
                    avviso = static_cast<QMessageBox &>(box).text();
                    QTest::keyClick(&box, Qt::Key_Return);
                },
                &d, "QMessageBox");
            clic(d, "cmdSalva");
        }
        aperta = d.isVisible();
        // With the scripted prompter back, a second warning would be recorded and fail the test
        // instead of opening a box that nobody closes.
        Prompter::set(&prompter);
        // The index counts from 0, so this is the tenth box, holding the second 9.
        EXPECT_EQ(d.focusWidget(), casellaEstrazione(d, 9));
        // Typing replaces the 9 only because its text is selected. Otherwise the 1 would make 91
        // or 19 and the stored value would not be 10.
        QTest::keyClicks(d.focusWidget(), QStringLiteral("10"));
        clic(d, "cmdSalva");
        if (d.isVisible())
            d.close();
    });
    frmDatiSettimanali finestra;
    const bool salvata = finestra.RunMe();
    // Repeated here in case the callback never got as far as restoring it.
    Prompter::set(&prompter);
    EXPECT_EQ(avviso, avvisoRipetuto);
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(salvata);
    EXPECT_TRUE(prompter.domande().isEmpty());
    EXPECT_EQ(gDati.ColonnaVincente(9), 9);
    EXPECT_EQ(gDati.ColonnaVincente(10), 10);
    EXPECT_EQ(gDati.ColonnaVincente(11), 5);
}
