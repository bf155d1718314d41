#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// Picks an entry of a list box as a user does: opens its list with the keyboard, goes to the entry
// and takes it with Enter. The box tells a pick of the entry it already shows too, which no key on
// the closed box can make.
inline void scegliNellElenco(QComboBox &elenco, const QString &voce)
{
    const int riga = elenco.findText(voce, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(riga, 0) << "the list has no " << voce.toStdString();
    elenco.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&elenco, Qt::Key_F4);
    QAbstractItemView *voci = elenco.view();
    ASSERT_TRUE(voci->isVisible()) << "the list did not open";
    QTest::keyClick(voci, Qt::Key_Home);
    for (int i = 0; i < riga; ++i)
        QTest::keyClick(voci, Qt::Key_Down);
    QTest::keyClick(voci, Qt::Key_Return);
    EXPECT_FALSE(voci->isVisible()) << "the list stayed open";
    EXPECT_EQ(elenco.currentText(), voce);
}
