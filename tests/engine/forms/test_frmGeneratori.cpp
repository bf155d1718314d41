/*
 * Tests two generator dialogs that differ in where the choice goes. frmGeneratore writes into the
 * clsSistema it is given, field by field, skipping a value that breaks a rule; frmGeneratorePro
 * hands back two numbers by reference and says with its result whether they were confirmed. In
 * both, leaving without OK must change nothing. Each AzioneModale is made before RunMe, which
 * holds the test until its lambda has closed the dialog.
 */
#include "AzioneModale.h"

#include "engine/forms/frmGeneratore.h"
#include "engine/forms/frmGeneratorePro.h"
#include "model/clsSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Empties the box with a key press and types the new text, so that the dialog gets the same
// signals as from a user, one character at a time.
void sostituisci(QLineEdit *casella, const QString &testo)
{
    casella->setFocus();
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Backspace);
    QTest::keyClicks(casella, testo);
}

} // namespace

TEST(frmGeneratore, ShowsTheGeneratorAndStoresWhatKeepsToItsRules)
{
    clsSistema s;
    s.setGeneratoreScarto(2);
    s.setGeneratorePicchetto(3);
    QString colonneViste;
    // An index of -1 means no selection in a QComboBox, so the 3 expected later must have come
    // from the dialog.
    int picchettoVisto = -1, voci = 0;
    AzioneModale azione([&](QDialog &d) {
        colonneViste = figlio<QLineEdit>(d, "txtColonne")->text();
        auto *picchetto = figlio<QComboBox>(d, "cboPicchetto");
        picchettoVisto = picchetto->currentIndex();
        voci = picchetto->count();
        EXPECT_EQ(picchetto->itemText(0), "0 - Generazione casuale");
        sostituisci(figlio<QLineEdit>(d, "txtColonne"), QStringLiteral("-5"));
        sostituisci(figlio<QLineEdit>(d, "txtScarto"), QStringLiteral("4"));
        auto *su = figlio<QWidget>(d, "UpDown1")->findChild<QWidget *>(QStringLiteral("su"));
        // The arrow goes on from the typed text: 4 and one click up give the 5 stored at the end.
        QTest::mouseClick(su, Qt::LeftButton);
        picchetto->setFocus();
        // Home goes to the first entry. Index and stored number agree in this list, which starts
        // at 0, so the system must end with 0.
        QTest::keyClick(picchetto, Qt::Key_Home);
        auto *diverse = figlio<QCheckBox>(d, "chkRandomize");
        QTest::mouseClick(diverse, Qt::LeftButton, {}, QPoint(6, diverse->height() / 2));
        QTest::keyClick(figlio<QLineEdit>(d, "txtScarto"), Qt::Key_Return); // OK is the default button
    });
    frmGeneratore finestra;
    finestra.RunMe(s);
    EXPECT_TRUE(colonneViste.isEmpty()) << "an off generator shows an empty box";
    EXPECT_EQ(picchettoVisto, 3);
    EXPECT_EQ(voci, 21);
    EXPECT_EQ(s.GeneratoreColonne(), 0) << "-5 is not stored";
    EXPECT_EQ(s.GeneratoreScarto(), 5);
    EXPECT_EQ(s.GeneratorePicchetto(), 0);
    EXPECT_FALSE(s.GeneratoreRandomize()) << "ticked in a new system, unticked by the click";
}

TEST(frmGeneratore, ScartoAboveNumbersPerColumnIsNotStoredAndTheSpinStopsThere)
{
    clsSistema s;
    QString dopoFrecce;
    AzioneModale azione([&](QDialog &d) {
        auto *scarto = figlio<QLineEdit>(d, "txtScarto");
        sostituisci(scarto, QStringLiteral("10"));
        auto *su = figlio<QWidget>(d, "UpDown1")->findChild<QWidget *>(QStringLiteral("su"));
        // The box already holds 10, the numbers per column of a new system, so this click must
        // leave it as it is.
        QTest::mouseClick(su, Qt::LeftButton);
        dopoFrecce = scarto->text();
        sostituisci(scarto, QStringLiteral("11"));
        sostituisci(figlio<QLineEdit>(d, "txtColonne"), QStringLiteral("2500"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmGeneratore finestra;
    finestra.RunMe(s);
    EXPECT_EQ(dopoFrecce, "10");
    // The 11 is dropped and the earlier 0 stays, rather than being cut to 10; the 2500 columns
    // confirmed with it are stored all the same.
    EXPECT_EQ(s.GeneratoreScarto(), 0);
    EXPECT_EQ(s.GeneratoreColonne(), 2500);
}

TEST(frmGeneratore, CancelInEveryFormChangesNothing)
{
    const std::function<void(QDialog &)> chiusure[] = {
        [](QDialog &d) { QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton); },
        [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog &d) { d.close(); },
    };
    for (const auto &chiudi : chiusure) {
        clsSistema s;
        // A cancelled dialog must not mark the system as changed either, so the flag is set here
        // and has to be still set at the end.
        s.setSalvato(true);
        AzioneModale azione([&](QDialog &d) {
            // Both fields are given values other than the system's own; otherwise a cancel that
            // stored them would go unseen.
            sostituisci(figlio<QLineEdit>(d, "txtColonne"), QStringLiteral("300"));
            figlio<QCheckBox>(d, "chkRandomize")->setChecked(false);
            chiudi(d);
        });
        frmGeneratore finestra;
        finestra.RunMe(s);
        EXPECT_EQ(s.GeneratoreColonne(), 0);
        EXPECT_TRUE(s.GeneratoreRandomize());
        EXPECT_TRUE(s.Salvato());
    }
}

TEST(frmGeneratorePro, ConfirmedUntouchedGivesTenNumbersAndPicchettoOne)
{
    clsSistema s;
    // Neither 0 is a result the dialog should give, so the 10 and the 1 prove that it filled both
    // in.
    int quanti = 0, picchetto = 0;
    QString prima;
    AzioneModale azione([&](QDialog &d) {
        prima = figlio<QComboBox>(d, "cboPicchetto")->itemText(0);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    frmGeneratorePro finestra;
    EXPECT_TRUE(finestra.RunMe(quanti, picchetto, s));
    EXPECT_EQ(quanti, 10);
    EXPECT_EQ(picchetto, 1);
    // This list has no entry 0 for a random choice: index 0 is picchetto 1, one off from the list
    // in frmGeneratore.
    EXPECT_EQ(prima, QStringLiteral("1 - ") + s.DatiPicchettoDescrizione(1));
}

TEST(frmGeneratorePro, ChoiceComesBackOnlyOnOk)
{
    clsSistema s;
    // Unlikely values, which would show at once if Escape wrote the dialog's choice or its
    // defaults over them.
    int quanti = 77, picchetto = 88;
    {
        // The inner block ends this AzioneModale, with the check in its destructor, before the
        // second one starts to look for a dialog.
        AzioneModale azione([&](QDialog &d) {
            figlio<QComboBox>(d, "cboNumeri")->setCurrentIndex(13);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmGeneratorePro finestra;
        EXPECT_FALSE(finestra.RunMe(quanti, picchetto, s));
        EXPECT_EQ(quanti, 77);
        EXPECT_EQ(picchetto, 88);
    }
    AzioneModale azione([&](QDialog &d) {
        auto *numeri = figlio<QComboBox>(d, "cboNumeri");
        numeri->setFocus();
        // End picks the last entry, 20 numbers; one Down in the other list goes from picchetto 1
        // to 2.
        QTest::keyClick(numeri, Qt::Key_End);
        auto *picchetti = figlio<QComboBox>(d, "cboPicchetto");
        picchetti->setFocus();
        QTest::keyClick(picchetti, Qt::Key_Down);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmGeneratorePro finestra;
    EXPECT_TRUE(finestra.RunMe(quanti, picchetto, s));
    EXPECT_EQ(quanti, 20);
    EXPECT_EQ(picchetto, 2);
}
