#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Pastes into the eleven draw boxes "txtEstrazione0".."10" of a window, as a user pastes: the
// text on the clipboard, Ctrl+V over the whole text of the box.

inline void incolla(QLineEdit &casella, const QString &testo)
{
    QApplication::clipboard()->setText(testo);
    casella.setFocus();
    casella.selectAll();
    QTest::keyClick(&casella, Qt::Key_V, Qt::ControlModifier);
}

// Pastes that hold no whole number 1 to 20, each refused whole by every box: a box that kept a
// part would hold 15, 20, 19 or 7.
inline const QStringList &incollatiRifiutati()
{
    static const QStringList testi{QStringLiteral("150"), QStringLiteral("205"), QStringLiteral("1999999"),
                                   QStringLiteral(" 7"), QStringLiteral("7a")};
    return testi;
}

// Each box keeps what it showed through every refused paste, then takes the number pasted for it
// in accettati.
inline void expectIncollaEstrazione(QWidget &finestra, const QStringList &accettati)
{
    QApplication::setActiveWindow(finestra.window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.window()));
    for (int i = 0; i <= 10; ++i) {
        auto *casella = finestra.findChild<QLineEdit *>(QStringLiteral("txtEstrazione%1").arg(i));
        ASSERT_NE(casella, nullptr) << "box " << i;
        const QString prima = casella->text();
        for (const QString &testo : incollatiRifiutati()) {
            incolla(*casella, testo);
            EXPECT_EQ(casella->text().toStdString(), prima.toStdString())
                << "box " << i << " pasted \"" << testo.toStdString() << '"';
        }
        incolla(*casella, accettati.value(i));
        EXPECT_EQ(casella->text().toStdString(), accettati.value(i).toStdString()) << "box " << i;
    }
}
