/*
 * Types, edits and pastes into a line edit prepared by DigitazioneNumero::applica, and checks that
 * it holds either nothing or a whole number from 1 to 20. A refused key leaves the text as it was,
 * and the keys after it are still tried.
 */
#include "core/forms/DigitazioneNumero.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A draw box on screen with the focus, as the user meets it.
class CasellaNumero : public ::testing::Test
{
protected:
    CasellaNumero()
    {
        DigitazioneNumero::applica(&casella);
        casella.show();
        QApplication::setActiveWindow(&casella);
        // An EXPECT, because gtest's ASSERT macros return from the function and a constructor
        // cannot do that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&casella));
        casella.setFocus();
    }

    QLineEdit casella;
};

} // namespace

TEST_F(CasellaNumero, KeysThatCannotMakeANumberOneToTwentyAreRefusedAsTheyAreTyped)
{
    // In "25" the 5 is refused because 25 is over 20, leaving "2"; in "1.5" just the point is
    // refused, so the 5 still makes "15".
    const struct
    {
        const char *digitato;
        const char *mostrato;
    } casi[] = {
        {"25", "2"},  {"21", "2"},   {"20", "20"},  {"19", "19"},  {"7", "7"},   {"0", ""},
        {"07", "7"},  {"-3", "3"},   {"+3", "3"},   {" 3", "3"},   {"a", ""},    {"1a", "1"},
        {"7.5", "7"}, {"1.5", "15"}, {"1,5", "15"}, {"123", "12"}, {"3e1", "3"},
    };
    for (const auto &c : casi) {
        const QString digitato = QString::fromLatin1(c.digitato);
        SCOPED_TRACE(digitato.toStdString());
        casella.clear();
        QTest::keyClicks(&casella, digitato);
        EXPECT_EQ(casella.text(), QString::fromLatin1(c.mostrato));
    }
}

TEST_F(CasellaNumero, EditingInsideTheNumberAndPastingFollowTheSameRule)
{
    casella.setText(QStringLiteral("2"));
    // With the cursor before the 2, a 3 would make 32 and is refused, while a 1 makes 12.
    QTest::keyClick(&casella, Qt::Key_Home);
    QTest::keyClicks(&casella, QStringLiteral("3"));
    EXPECT_EQ(casella.text(), QStringLiteral("2"));
    QTest::keyClicks(&casella, QStringLiteral("1"));
    EXPECT_EQ(casella.text(), QStringLiteral("12"));

    // Emptied key by key, the box may stay empty: a draw can be incomplete.
    QTest::keyClick(&casella, Qt::Key_End);
    QTest::keyClick(&casella, Qt::Key_Backspace);
    QTest::keyClick(&casella, Qt::Key_Backspace);
    EXPECT_EQ(casella.text(), QString());

    // A paste is taken or refused whole: "25" leaves the box empty, where typing it would leave
    // "2".
    QApplication::clipboard()->setText(QStringLiteral("25"));
    QTest::keyClick(&casella, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(casella.text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("17"));
    QTest::keyClick(&casella, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(casella.text(), QStringLiteral("17"));
}
