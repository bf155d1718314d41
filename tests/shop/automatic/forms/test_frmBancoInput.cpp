/*
 * Works the row dialog by Tab, typing and clicks, then checks what it writes back to the caller.
 * RunMe takes quantity, shares and share price by reference, plus the system's cost: after cmdOK
 * it returns true and updates them, after Annulla or Esc it returns false and leaves them as they
 * were. It blocks while the dialog is open, so the steps are armed first, and the texts seen on
 * the way are compared afterwards.
 */
#include "AzioneModale.h"

#include "core/Globali.h"
#include "shop/automatic/forms/frmBancoInput.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class BancoInput : public testing::Test
{
protected:
    BancoInput()
    {
        // The group title formats the cost with these globals, as in 10,00 €, while the price box
        // shows a plain 3.33.
        gValutaDecimali = 2;
        gValutaAbbreviata = QStringLiteral("€");
    }

    // Tabs through the dialog, as a user does, to the box named.
    static QLineEdit *entra(QDialog &d, const char *nome)
    {
        // No widget has the focus unless its window is active, so the loop would not find the box
        // without this. Arriving by Tab makes a QLineEdit select its text, so the next key typed
        // replaces it. The limit of ten presses ends the loop if the box cannot be reached.
        QApplication::setActiveWindow(&d);
        auto *casella = figlio<QLineEdit>(d, nome);
        for (int tasti = 0; QApplication::focusWidget() != casella && tasti < 10; ++tasti)
            QTest::keyClick(&d, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), casella) << nome;
        QApplication::processEvents();
        return casella;
    }
};

} // namespace

TEST_F(BancoInput, ANewRowShowsTheSystemCostAndTheSharePriceFollowsTheSharesTyped)
{
    // A quantity of 0 marks a new row and is shown as an empty box.
    int32_t qta = 0, quote = 1;
    float costoQuota = 10;
    QStringList visti;
    AzioneModale azione([&](QDialog &d) {
        visti << figlio<QGroupBox>(d, "fraCosto")->title();
        auto *costo = figlio<QLineEdit>(d, "txtCostoQuota");
        visti << "[" + figlio<QLineEdit>(d, "txtQTA")->text() + "] " +
                     figlio<QLineEdit>(d, "txtQuote")->text() + " " + costo->text();

        QLineEdit *sistemi = entra(d, "txtQTA");
        QTest::keyClicks(sistemi, "12ab");
        // Enter confirms nothing: no button is the default.
        QTest::keyClick(sistemi, Qt::Key_Return);
        visti << QString::number(d.isVisible());

        QLineEdit *numero = entra(d, "txtQuote");
        visti << "selected " + numero->selectedText();
        // The system costs 10, so four shares give 2.5 and three give 3.33. Deleting the digit
        // brings back one share at 10, so there is no division by zero.
        QTest::keyClicks(numero, "4");
        visti << numero->text() + " " + costo->text();
        QTest::keyClick(numero, Qt::Key_Backspace);
        visti << numero->text() + " " + costo->text();
        numero->selectAll();
        QTest::keyClicks(numero, "3");
        visti << numero->text() + " " + costo->text();

        QLineEdit *prezzo = entra(d, "txtCostoQuota");
        visti << "selected " + prezzo->selectedText();
        // A typed price is kept as it is: 3 shares at 2.50 make 7.50, not 10. The comma counts as
        // the decimal separator.
        QTest::keyClicks(prezzo, "2,50");
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmBancoInput dialogo;
    ASSERT_TRUE(dialogo.RunMe(qta, quote, costoQuota, 10));
    EXPECT_EQ(visti, QStringList({"Costo sistema: 10,00 €", "[] 1 10", "1", "selected 1", "4 2.5", "1 10",
                                  "3 3.33", "selected 3.33"}));
    EXPECT_EQ(qta, 12);
    EXPECT_EQ(quote, 3);
    EXPECT_EQ(costoQuota, 2.5f);
}

TEST_F(BancoInput, AnEditedRowOpensWithItsValuesAndAnnullaOrEscLeavesThem)
{
    for (bool conEsc : {false, true}) {
        int32_t qta = 5, quote = 4;
        float costoQuota = 3.1f;
        QString visto;
        AzioneModale azione([&](QDialog &d) {
            visto = figlio<QLineEdit>(d, "txtQTA")->text() + " " + figlio<QLineEdit>(d, "txtQuote")->text() +
                    " " + figlio<QLineEdit>(d, "txtCostoQuota")->text();
            // Both boxes are altered before the dialog is left, so unchanged variables show that
            // the edits were discarded.
            QTest::keyClicks(entra(d, "txtQuote"), "7");
            QTest::keyClicks(entra(d, "txtQTA"), "-3");
            if (conEsc)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton);
        });
        frmBancoInput dialogo;
        EXPECT_FALSE(dialogo.RunMe(qta, quote, costoQuota, 12.4f));
        EXPECT_EQ(visto, "5 4 3.1");
        EXPECT_EQ(qta, 5);
        EXPECT_EQ(quote, 4);
        EXPECT_EQ(costoQuota, 3.1f);
    }
}

TEST_F(BancoInput, ASystemCountOfZeroOrLessIsReturnedAsZero)
{
    // Zero shares at a zero price open as one share at the full cost of 4.5, and come back that
    // way.
    int32_t qta = 2, quote = 0;
    float costoQuota = 0;
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(figlio<QLineEdit>(d, "txtCostoQuota")->text(), "4.5");
        QLineEdit *sistemi = entra(d, "txtQTA");
        QTest::keyClicks(sistemi, "-3");
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmBancoInput dialogo;
    ASSERT_TRUE(dialogo.RunMe(qta, quote, costoQuota, 4.5f));
    EXPECT_EQ(qta, 0);
    EXPECT_EQ(quote, 1);
    EXPECT_EQ(costoQuota, 4.5f);
}
