#include "core/forms/AreaScorrevole.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A window whose content is taller than its screen leaves room for its frame (10 pixels across,
// 40 down) and scrolls the content, all of it within reach; a window that fits shows all of its
// content with no scroll bar. Both for a window of fixed size and for one that can shrink.
TEST(AreaScorrevole, AWindowTallerThanItsScreenScrollsItsContentAndOnlyThen)
{
    const QSize spazio = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(10, 40);
    const struct
    {
        const char *caso;
        int altezza;
        bool fissa;
        bool scorre;
    } casi[] = {
        {"fixed, fits", 300, true, false},
        {"fixed, too tall", spazio.height() + 200, true, true},
        {"shrinkable, fits", 300, false, false},
        {"shrinkable, too tall", spazio.height() + 200, false, true},
    };
    for (const auto &c : casi) {
        QDialog finestra;
        auto *contenuto = new QWidget;
        contenuto->setMinimumSize(300, c.altezza);
        auto *area = new AreaScorrevole(contenuto);
        auto *layout = new QVBoxLayout(&finestra);
        layout->addWidget(area);
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        if (c.fissa)
            layout->setSizeConstraint(QLayout::SetFixedSize);
        adattaAlloSchermo(finestra, {area});
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra)) << c.caso;

        EXPECT_LE(finestra.height(), spazio.height()) << c.caso;
        EXPECT_LE(finestra.width(), spazio.width()) << c.caso;
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.scorre) << c.caso;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << c.caso;
        const int inVista = area->viewport()->height();
        if (c.scorre)
            EXPECT_EQ(area->verticalScrollBar()->maximum(), c.altezza - inVista) << c.caso;
        else
            EXPECT_GE(inVista, c.altezza) << c.caso;
    }
}
