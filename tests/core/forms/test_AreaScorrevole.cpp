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
// content with no scroll bar. Both for a window of fixed size and for one that can shrink. A
// content as wide as the room still fits beside the scroll bar that its height brings: it then
// scrolls across as well.
TEST(AreaScorrevole, AWindowTallerThanItsScreenScrollsItsContentAndOnlyThen)
{
    const QSize spazio = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(10, 40);
    const struct
    {
        const char *caso;
        int larghezza;
        int altezza;
        bool fissa;
        bool scorre;
        bool scorreInLargo;
    } casi[] = {
        {"fixed, fits", 300, 300, true, false, false},
        {"fixed, too tall", 300, spazio.height() + 200, true, true, false},
        {"shrinkable, fits", 300, 300, false, false, false},
        {"shrinkable, too tall", 300, spazio.height() + 200, false, true, false},
        {"fixed, too tall and as wide as the room", spazio.width() - 20, spazio.height() + 200, true, true,
         true},
        {"shrinkable, too tall and as wide as the room", spazio.width() - 20, spazio.height() + 200, false,
         true, true},
    };
    for (const auto &c : casi) {
        QDialog finestra;
        auto *contenuto = new QWidget;
        contenuto->setMinimumSize(c.larghezza, c.altezza);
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
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.scorreInLargo) << c.caso;
        const QSize inVista = area->viewport()->size();
        if (c.scorre) {
            EXPECT_EQ(area->verticalScrollBar()->maximum(), c.altezza - inVista.height()) << c.caso;
        } else {
            EXPECT_GE(inVista.height(), c.altezza) << c.caso;
        }
        if (c.scorreInLargo) {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), c.larghezza - inVista.width()) << c.caso;
        }
    }
}
