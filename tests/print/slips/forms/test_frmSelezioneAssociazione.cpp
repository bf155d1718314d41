/*
 * Opens three modal dialogs that tie a zodiac sign, a mood or a picture to a system, acts on them
 * as a user would, then reads the system back. The tests go through esegui, which arms an action,
 * opens the dialog and reports whether it was confirmed. Actions find widgets by object name, so
 * renaming a widget in a dialog breaks them. The expected picture paths carry the choice in their
 * number: 11002 is mood 2 and 12022 is picture 22, while a zodiac picture has its style before its
 * sign.
 */
#include "AzioneModale.h"

#include "model/clsSistema.h"
#include "print/slips/forms/ImmagineAssociazione.h"
#include "print/slips/forms/frmSelezioneMercante.h"
#include "print/slips/forms/frmSelezioneUmore.h"
#include "print/slips/forms/frmSelezioneZodiaco.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The action is armed before RunMe because RunMe gives control back only when the dialog has
// closed; for the same reason an action has to end by closing it. The result is true after OK and
// false after Annulla.
template <class Dialogo>
bool esegui(clsSistema &sistema, const std::function<void(QDialog &)> &azione)
{
    Dialogo dialogo;
    AzioneModale a(azione);
    return dialogo.RunMe(sistema);
}

void clic(QDialog &d, const char *nome)
{
    QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
}

// Gives the resource path the picture is set to, which tells which one was chosen but not whether
// it could be loaded; the tests ask caricata() for that.
QString sorgente(QDialog &d, const char *nome)
{
    return figlio<ImmagineAssociazione>(d, nome)->sorgente();
}

} // namespace

TEST(SelezioneAssociazione, EachDialogHasItsCaptionPromptAndList)
{
    // voci counts the "none" entry at index 0 too, so the last entry sits at voci - 1: twelve
    // signs make 13 entries, with Vergine at index 12.
    const struct
    {
        std::function<bool(clsSistema &, const std::function<void(QDialog &)> &)> esegui;
        const char *titolo, *richiesta, *nessuna, *ultima;
        int voci;
    } casi[] = {
        {esegui<frmSelezioneZodiaco>, "Associa Zodiaco",
         "Selezionare un segno zodiacale:", "Nessun segno zodiacale", "Vergine", 13},
        {esegui<frmSelezioneUmore>, "Associa Umore", "Selezionare un umore:", "Nessun UMORE", "Indiavolato",
         10},
        {esegui<frmSelezioneMercante>, "Associa Immagine", "Selezionare un'immagine:", "Nessuna IMMAGINE",
         "Caravella", 41},
    };
    for (const auto &c : casi) {
        clsSistema sistema;
        c.esegui(sistema, [&](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), QLatin1String(c.titolo));
            EXPECT_EQ(figlio<QLabel>(d, "Label1")->text(), QString::fromUtf8(c.richiesta));
            auto *elenco = figlio<QComboBox>(d, "cboSegno");
            EXPECT_EQ(elenco->count(), c.voci);
            EXPECT_EQ(elenco->itemText(0), QLatin1String(c.nessuna));
            EXPECT_EQ(elenco->itemText(c.voci - 1), QLatin1String(c.ultima));
            EXPECT_EQ(elenco->currentIndex(), 0);
            EXPECT_FALSE(figlio<QLabel>(d, "lblSegno")->isVisible()) << "nothing chosen, nothing shown";
            clic(d, "cmdAnnulla");
        });
    }
}

TEST(SelezioneAssociazione, AMoodReplacesTheOtherAssociationsOnlyOnOk)
{
    clsSistema sistema;
    sistema.setZodiaco(4);
    // Shared by both runs below, so that they make the same choice and differ only in the button
    // that ends them.
    auto scegliTriste = [](QDialog &d) {
        figlio<QComboBox>(d, "cboSegno")->setCurrentIndex(2);
        EXPECT_EQ(figlio<QLabel>(d, "lblSegno")->text(), QStringLiteral("TRISTE"));
        EXPECT_EQ(figlio<QLabel>(d, "lblZodiaco")->text(), QStringLiteral("Sistema UMORE - Se ti senti..."));
        EXPECT_EQ(figlio<QLabel>(d, "lblDate")->text(), QStringLiteral("...questo è il tuo sistema."));
        EXPECT_EQ(sorgente(d, "imgLeft"), QStringLiteral(":/print/11002.svg"));
        EXPECT_EQ(sorgente(d, "imgRight"), QStringLiteral(":/print/11002.svg"));
        EXPECT_TRUE(figlio<ImmagineAssociazione>(d, "imgLeft")->caricata());
    };
    EXPECT_FALSE(esegui<frmSelezioneUmore>(sistema, [&](QDialog &d) {
        scegliTriste(d);
        clic(d, "cmdAnnulla");
    }));
    // The preview already showed TRISTE, yet the sign set at the start is still there: choosing
    // writes nothing to the system before OK.
    EXPECT_EQ(sistema.Zodiaco(), 4);
    EXPECT_EQ(sistema.Umore(), 0);
    EXPECT_TRUE(esegui<frmSelezioneUmore>(sistema, [&](QDialog &d) {
        scegliTriste(d);
        clic(d, "cmdOK");
    }));
    // The list index is the number stored, so entry 2 becomes mood 2; storing it sets the sign
    // from 4 back to 0.
    EXPECT_EQ(sistema.Umore(), 2);
    EXPECT_EQ(sistema.Zodiaco(), 0);
    EXPECT_EQ(sistema.Mercante(), 0);
}

TEST(SelezioneAssociazione, TheZodiacPreviewShowsTheSignsDaysAndTheTwoStyles)
{
    clsSistema sistema;
    sistema.setMercante(7);
    EXPECT_TRUE(esegui<frmSelezioneZodiaco>(sistema, [&](QDialog &d) {
        figlio<QComboBox>(d, "cboSegno")->setCurrentIndex(5);
        EXPECT_EQ(figlio<QLabel>(d, "lblSegno")->text(), QStringLiteral("Capricorno"));
        EXPECT_EQ(figlio<QLabel>(d, "lblDate")->text(), QStringLiteral("22 Dicembre - 20 Gennaio"));
        EXPECT_EQ(figlio<QLabel>(d, "lblZodiaco")->text(), QStringLiteral("Sistema ZODIACO"));
        // The number is 10000 + 100 × style + sign: sign 5 gives 10505 with style 5 on the left
        // and 10605 with style 6 on the right, the styles a new system starts with.
        EXPECT_EQ(sorgente(d, "imgLeft"), QStringLiteral(":/print/10505.svg"));
        EXPECT_EQ(sorgente(d, "imgRight"), QStringLiteral(":/print/10605.svg"));
        auto *destra = figlio<QSpinBox>(d, "UpDownR");
        destra->setFocus();
        QTest::keyClick(destra, Qt::Key_Up);
        EXPECT_EQ(sorgente(d, "imgRight"), QStringLiteral(":/print/10705.svg"));
        // The first step took the style from 6 to 7, the top of the range, so this one must leave
        // it there.
        QTest::keyClick(destra, Qt::Key_Up);
        EXPECT_EQ(destra->value(), 7) << "styles 0 to 7";
        auto *sinistra = figlio<ImmagineAssociazione>(d, "imgLeft");
        auto *riquadro = figlio<QWidget>(d, "pic");
        EXPECT_LT(sinistra->x(), figlio<QLabel>(d, "lblSegno")->x());
        EXPECT_GT(figlio<ImmagineAssociazione>(d, "imgRight")->x(), riquadro->width() / 2);
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(sistema.Zodiaco(), 5);
    // The picture 7 set at the start gives way to the sign, as the sign gave way to the mood
    // above.
    EXPECT_EQ(sistema.Mercante(), 0);
    EXPECT_EQ(sistema.ZodiacoImmagineLeft(), 5);
    EXPECT_EQ(sistema.ZodiacoImmagineRight(), 7);
}

TEST(SelezioneAssociazione, NoSignKeepsTheMoodAndTheStylesChosenWithoutASign)
{
    clsSistema sistema;
    sistema.setUmore(3);
    EXPECT_TRUE(esegui<frmSelezioneZodiaco>(sistema, [&](QDialog &d) {
        auto *sinistra = figlio<QSpinBox>(d, "UpDownL");
        sinistra->setFocus();
        // One step down from the starting style 5 gives 4. With no sign there is no picture to
        // show, but the step still has to reach the system on OK.
        QTest::keyClick(sinistra, Qt::Key_Down);
        EXPECT_FALSE(figlio<ImmagineAssociazione>(d, "imgLeft")->isVisible());
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(sistema.Zodiaco(), 0);
    EXPECT_EQ(sistema.Umore(), 3);
    EXPECT_EQ(sistema.ZodiacoImmagineLeft(), 4);
    EXPECT_EQ(sistema.ZodiacoImmagineRight(), 6);
}

TEST(SelezioneAssociazione, OkWithoutChangesKeepsTheSystemSaved)
{
    clsSistema sistema;
    sistema.setMercante(22);
    // Set after setMercante, so that the test starts from a saved system whatever that call does
    // to the flag.
    sistema.setSalvato(true);
    EXPECT_TRUE(esegui<frmSelezioneMercante>(sistema, [&](QDialog &d) {
        EXPECT_EQ(figlio<QLabel>(d, "lblSegno")->text(), QStringLiteral("FUNGO E CAROTE"));
        EXPECT_EQ(figlio<QLabel>(d, "lblDate")->text(), QStringLiteral("...le immagini della FORTUNA."));
        EXPECT_EQ(sorgente(d, "imgLeft"), QStringLiteral(":/print/12022.svg"));
        EXPECT_EQ(sorgente(d, "imgRight"), QStringLiteral(":/print/12022.svg"));
        // Return, sent to the dialog and not to a button, has to act as OK.
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_TRUE(sistema.Salvato());
}

TEST(SelezioneAssociazione, AStoredValueWithoutAnEntryIsKeptAndShowsNoPicture)
{
    clsSistema sistema;
    // The mood list ends at index 9, so 12 matches no entry: the list shows no selection, and OK
    // must not take that -1 for a choice.
    sistema.setUmore(12);
    sistema.setUmoreImmagine(-4);
    EXPECT_TRUE(esegui<frmSelezioneUmore>(sistema, [&](QDialog &d) {
        EXPECT_EQ(figlio<QComboBox>(d, "cboSegno")->currentIndex(), -1);
        EXPECT_FALSE(figlio<ImmagineAssociazione>(d, "imgLeft")->caricata())
            << "a missing picture shows blank";
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(sistema.Umore(), 12);
    EXPECT_EQ(sistema.UmoreImmagine(), -4);

    sistema.setZodiaco(11);
    // One above the spin box's top of 7: the box can only show 7, but the picture still follows
    // the stored 8, hence 10811 for sign 11.
    sistema.setZodiacoImmagineLeft(8);
    EXPECT_TRUE(esegui<frmSelezioneZodiaco>(sistema, [&](QDialog &d) {
        EXPECT_EQ(figlio<QSpinBox>(d, "UpDownL")->value(), 7);
        EXPECT_EQ(sorgente(d, "imgLeft"), QStringLiteral(":/print/10811.svg"));
        EXPECT_TRUE(figlio<ImmagineAssociazione>(d, "imgLeft")->caricata());
        clic(d, "cmdOK");
    }));
    EXPECT_EQ(sistema.ZodiacoImmagineLeft(), 8) << "kept unless the user changes it";
}
