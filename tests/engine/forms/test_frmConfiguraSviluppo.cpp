/*
 * Changes the settings of a clsSistema through its configuration dialog, with real key presses and
 * mouse clicks, then checks what was written back. RunMe takes the system, shows its settings, and
 * returns a number for the way the dialog was left: 1 or 2 for the two start buttons, 0 for a
 * plain close. Leaving by Escape stores the changes too, so there is no cancel to test. What can
 * be seen only while the dialog is open is copied to locals by the AzioneModale lambda.
 */
#include "AzioneModale.h"

#include "engine/forms/frmConfiguraSviluppo.h"
#include "model/clsSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

// Types as a user does, since setText would not send textEdited and would pass over an input mask
// or validator. An empty text leaves just the deletion, which shows what a box does when cleared.
void digitaIn(QLineEdit *casella, const QString &testo)
{
    casella->setFocus();
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Delete);
    QTest::keyClicks(casella, testo);
}

} // namespace

TEST(frmConfiguraSviluppo, ChiudiStoresEveryChangeAndReturnsZero)
{
    clsSistema s;
    s.setCfgTipoSviluppo(1);
    s.setCfgPercentualeGarantita(80);
    // Set last, after the other setters, so that a false at the end comes from the dialog's
    // changes.
    s.setSalvato(true);
    QString percentualeVista, tentativoVisto;
    // They start true, the opposite of what is expected, so that a lambda that never ran cannot
    // pass for greyed-out controls.
    bool garanziaAttiva = true, opzioniAttive = true, scartoAttivo = true;
    AzioneModale azione([&](QDialog &d) {
        // The type of development decides what can be edited: 1 opens the guarantee list, 2 the
        // scarto box, and 0, chosen below, neither of them.
        EXPECT_TRUE(figlio<QComboBox>(d, "cmbGaranzia")->isEnabled());
        EXPECT_FALSE(figlio<QLineEdit>(d, "txtScartoMR")->isEnabled());
        auto *percentuale = figlio<QLineEdit>(d, "txtPercentuale");
        digitaIn(percentuale, QStringLiteral("150"));
        percentualeVista = percentuale->text();
        auto *tentativo = figlio<QLineEdit>(d, "txtTentativo");
        digitaIn(tentativo, QString());
        tentativoVisto = tentativo->text();

        // Greyed-out controls are written back all the same.
        auto *nonRidotto = figlio<QRadioButton>(d, "optTipoSviluppo0");
        // The click lands 6 pixels from the left, on the round mark, because the middle of a wide
        // button may lie beyond its label, where a click does nothing.
        QTest::mouseClick(nonRidotto, Qt::LeftButton, {}, QPoint(6, nonRidotto->height() / 2));
        garanziaAttiva = figlio<QComboBox>(d, "cmbGaranzia")->isEnabled();
        opzioniAttive = figlio<QGroupBox>(d, "fraOpzioni")->isEnabled() ||
                        figlio<QGroupBox>(d, "fraAvanzate")->isEnabled();
        scartoAttivo = figlio<QLineEdit>(d, "txtScartoMR")->isEnabled();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmConfiguraSviluppo finestra;
    EXPECT_EQ(finestra.RunMe(s), 0);
    EXPECT_FALSE(garanziaAttiva);
    EXPECT_FALSE(opzioniAttive);
    EXPECT_FALSE(scartoAttivo);
    // Typing 150 leaves 100, the top of the range, and clearing the other box leaves 1, its lowest
    // value; the system then gets these corrected numbers.
    EXPECT_EQ(percentualeVista, "100");
    EXPECT_EQ(tentativoVisto, "1");
    EXPECT_EQ(s.CfgTipoSviluppo(), 0);
    EXPECT_EQ(s.CfgPercentualeGarantita(), 100);
    EXPECT_EQ(s.CfgTentativoPrimato(), 1);
    EXPECT_FALSE(s.Salvato());
}

TEST(frmConfiguraSviluppo, StartButtonsReturnTheirAction)
{
    const struct
    {
        // Object names, matched letter by letter by findChild, so each must be spelt as the dialog
        // spells it.
        const char *pulsante;
        int esito;
    } casi[] = {{"cdmElabora", 1}, {"cmdSviluppo", 2}, {"cmdChiudi", 0}};
    for (const auto &c : casi) {
        clsSistema s;
        AzioneModale azione(
            [&](QDialog &d) { QTest::mouseClick(figlio<QPushButton>(d, c.pulsante), Qt::LeftButton); });
        frmConfiguraSviluppo finestra;
        EXPECT_EQ(finestra.RunMe(s), c.esito) << c.pulsante;
    }
}

TEST(frmConfiguraSviluppo, GuaranteeListFollowsNumbersPerColumnAndScartoStopsAtThem)
{
    clsSistema s;
    // Twelve numbers per column set the limit met below: a scarto of 13 becomes 12 in the box, and
    // 12 is stored.
    s.setGiocata(12);
    s.setCfgTipoSviluppo(2);
    s.setCfgGaranzia(7);
    s.setCfgGaranziaSu(9);
    int voci = 0;
    QString decima, scelta, scartoVisto;
    AzioneModale azione([&](QDialog &d) {
        auto *garanzia = figlio<QComboBox>(d, "cmbGaranzia");
        voci = garanzia->count();
        // Entries count from 0, so index 9 is the tenth.
        decima = garanzia->itemText(9);
        scelta = garanzia->currentText();
        EXPECT_FALSE(garanzia->isEnabled());
        auto *scarto = figlio<QLineEdit>(d, "txtScartoMR");
        EXPECT_TRUE(scarto->isEnabled());
        digitaIn(scarto, QStringLiteral("13"));
        scartoVisto = scarto->text();
        QTest::mouseClick(figlio<QPushButton>(d, "cmdChiudi"), Qt::LeftButton);
    });
    frmConfiguraSviluppo finestra;
    finestra.RunMe(s);
    EXPECT_EQ(voci, 55);
    EXPECT_EQ(decima, " Garanzia 10 punti con 10 numeri esatti - (ORTOGONALE)");
    EXPECT_EQ(scelta, " Garanzia 7 punti con 9 numeri esatti - (ORTOG. RID.)");
    EXPECT_EQ(scartoVisto, "12");
    EXPECT_EQ(s.CfgScartoTraColonne(), 12);
    // The guarantee list was greyed out for this type, yet its 7 points on 9 numbers must come
    // through unchanged.
    EXPECT_EQ(s.CfgGaranzia(), 7);
    EXPECT_EQ(s.CfgGaranziaSu(), 9);
}

TEST(frmConfiguraSviluppo, KeyboardOnSliderSpinsAndChoicesIsWrittenBack)
{
    clsSistema s;
    s.setCfgTipoSviluppo(1);
    QString velocitaVista;
    AzioneModale azione([&](QDialog &d) {
        auto *slider = figlio<QSlider>(d, "SliderVelox");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        velocitaVista = figlio<QLabel>(d, "lblVelox")->text();
        auto *percentuale = figlio<QLineEdit>(d, "txtPercentuale");
        digitaIn(percentuale, QStringLiteral("0")); // not stored
        auto *vincite = figlio<QLineEdit>(d, "txtVincite");
        digitaIn(vincite, QStringLiteral("4"));
        // Looked up inside UpDown2 rather than in the whole dialog, as other arrows may bear the
        // same name.
        auto *su = figlio<QWidget>(d, "UpDown2")->findChild<QWidget *>(QStringLiteral("su"));
        QTest::mouseClick(su, Qt::LeftButton);
        auto *garanzia = figlio<QComboBox>(d, "cmbGaranzia");
        garanzia->setFocus();
        // On a closed combo box, Down selects the next entry without opening the list; here that
        // is 8 points on 10 numbers.
        QTest::keyClick(garanzia, Qt::Key_Down);
        auto *modalita = figlio<QComboBox>(d, "cboModalita");
        modalita->setFocus();
        QTest::keyClick(modalita, Qt::Key_Down);
        auto *calcolo = figlio<QCheckBox>(d, "chkCalcoloVincite");
        QTest::mouseClick(calcolo, Qt::LeftButton, {}, QPoint(6, calcolo->height() / 2));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdSviluppo"), Qt::LeftButton);
    });
    frmConfiguraSviluppo finestra;
    EXPECT_EQ(finestra.RunMe(s), 2);
    EXPECT_EQ(velocitaVista, "7");
    EXPECT_EQ(s.CfgVelocitaRiduzione(), 7);
    // The 0 typed is below the range, so the system keeps its 100, while the 4 typed for the wins
    // and one click up give 5.
    EXPECT_EQ(s.CfgPercentualeGarantita(), 100);
    EXPECT_EQ(s.CfgVinciteGarantite(), 5);
    EXPECT_EQ(s.CfgGaranzia(), 8);
    EXPECT_EQ(s.CfgGaranziaSu(), 10);
    EXPECT_EQ(s.CfgModalitaRiduzione(), 2);
    EXPECT_TRUE(s.CfgCalcoloVinciteGarantite());
}
