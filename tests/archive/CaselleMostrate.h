#pragma once

#include "AzioneModale.h"

#include "core/forms/CarattereAdattato.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The draw's number boxes of the draw editor and of the weekly-data window as a user sees and
// types them.

inline QLineEdit *casellaEstrazione(QDialog &d, int i)
{
    return figlio<QLineEdit>(d, QStringLiteral("txtEstrazione%1").arg(i).toLatin1().constData());
}

// What keeps the user from reading the box, empty when nothing does: the box hidden, cut by a
// parent or the window's edge, lower than its text, or narrower inside than its number.
inline QString difettoCasella(const QLineEdit &c)
{
    if (!c.isVisible())
        return QStringLiteral("hidden");
    const QWidget *finestra = c.window();
    const QRect intera(c.mapTo(finestra, QPoint(0, 0)), c.size());
    QRect mostrata = intera;
    for (const QWidget *w = c.parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        mostrata &= QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
    const auto descrivi = [](const QRect &r) {
        return QStringLiteral("%1x%2@%3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    if (mostrata != intera)
        return QStringLiteral("shows ") + descrivi(mostrata) + QStringLiteral(" of ") + descrivi(intera);
    const QFontMetrics metriche(c.font());
    if (c.height() < metriche.height())
        return QStringLiteral("%1 high for text %2 high").arg(c.height()).arg(metriche.height());
    const QSizeF spazio = spazioTestoCasella(c);
    if (spazio.width() <= metriche.horizontalAdvance(c.text()) || spazio.height() < metriche.height())
        return QStringLiteral("room %1x%2 for \"%3\" %4x%5")
            .arg(spazio.width())
            .arg(spazio.height())
            .arg(c.text())
            .arg(metriche.horizontalAdvance(c.text()))
            .arg(metriche.height());
    return {};
}

// The eleven boxes show these texts, each whole.
inline void controllaCaselle(QDialog &d, const QStringList &testi)
{
    QApplication::processEvents();
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(casellaEstrazione(d, i)->text().toStdString(), testi.value(i).toStdString()) << "box " << i;
        EXPECT_EQ(difettoCasella(*casellaEstrazione(d, i)).toStdString(), "") << "box " << i;
    }
}

// Types the numbers, Enter after each, as the user does: from the first box, clicked unless the
// window opened with the focus there.
inline void digitaEstrazione(QDialog &d, const QStringList &numeri)
{
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    if (d.focusWidget() != casellaEstrazione(d, 0))
        QTest::mouseClick(casellaEstrazione(d, 0), Qt::LeftButton);
    QApplication::processEvents();
    for (int i = 0; i < numeri.size(); ++i) {
        ASSERT_EQ(d.focusWidget(), casellaEstrazione(d, i));
        QTest::keyClicks(d.focusWidget(), numeri[i]);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    }
}
