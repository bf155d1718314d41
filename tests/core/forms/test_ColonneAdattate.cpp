#include "core/forms/ColonneAdattate.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A catalogue's table, on a page of a window of fixed size, widens to show its rows whole and
// widens its window with it, but never past the room the screen leaves the window with its frame
// (10 pixels across, 40 down): from there the table scrolls sideways, the end of its longest row
// within reach. Never narrower than laid out.
TEST(ColonneAdattate, ATableWidensToItsRowsButItsWindowStaysWithinItsScreen)
{
    const int spazio = QGuiApplication::primaryScreen()->availableGeometry().width() - 10;
    const struct
    {
        const char *caso;
        int lettere;
        bool scorre;
    } casi[] = {
        {"short rows: as laid out", 5, false},
        {"a row wider than laid out: the table widens", 30, false},
        {"a row wider than the screen: the table scrolls", 400, true},
    };
    constexpr int laidOut = 300;
    for (const auto &c : casi) {
        QDialog finestra;
        auto *schede = new QTabWidget;
        auto *pagina = new QWidget;
        auto *tabella = new QTableWidget(1, 2, pagina);
        tabella->verticalHeader()->hide();
        tabella->setFixedSize(laidOut, 200);
        (new QVBoxLayout(pagina))->addWidget(tabella);
        schede->addTab(pagina, QStringLiteral("Sistemi"));
        auto *layout = new QVBoxLayout(&finestra);
        layout->addWidget(schede);
        layout->addWidget(new QPushButton(QStringLiteral("Genera")));
        layout->setSizeConstraint(QLayout::SetFixedSize);
        tabella->setItem(0, 0, new QTableWidgetItem(QStringLiteral("12")));
        tabella->setItem(0, 1, new QTableWidgetItem(QString(c.lettere, QLatin1Char('m'))));

        adattaColonne(*tabella, {40, 40}, 0, laidOut);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra)) << c.caso;

        EXPECT_LE(finestra.width(), spazio) << c.caso;
        EXPECT_GE(tabella->width(), laidOut) << c.caso;
        // The end of the row is reached by scrolling, once the table has laid out its scroll bar.
        QScrollBar *sideways = tabella->horizontalScrollBar();
        const int riga = tabella->columnWidth(0) + tabella->columnWidth(1);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return sideways->maximum() + tabella->viewport()->width() >= riga; }, 1000))
            << c.caso;
        EXPECT_EQ(sideways->maximum() > 0, c.scorre) << c.caso;
        if (c.scorre) {
            EXPECT_GE(finestra.width(), spazio - 20) << c.caso << ": the table takes the room there is";
        }
    }
}

// A table in a column beside other controls, in rows nested in its window's layout, as its rows
// change while the window shows: the window takes the table's new width at once, within the
// screen where the rows are wider than it, back to the table as laid out where they are short.
TEST(ColonneAdattate, ATableInNestedRowsKeepsItsShownWindowWithinItsScreenAsItsRowsChange)
{
    const int spazio = QGuiApplication::primaryScreen()->availableGeometry().width() - 10;
    constexpr int laidOut = 300;
    QDialog finestra;
    auto *accanto = new QPushButton(QStringLiteral("Griglia"));
    accanto->setFixedWidth(200);
    auto *tabella = new QTableWidget(1, 2);
    tabella->verticalHeader()->hide();
    tabella->setFixedSize(laidOut, 200);
    auto *colonna = new QVBoxLayout;
    colonna->addWidget(new QPushButton(QStringLiteral("Conteggi")));
    colonna->addWidget(tabella);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(accanto);
    corpo->addLayout(colonna);
    auto *layout = new QVBoxLayout(&finestra);
    layout->addLayout(corpo);
    layout->addWidget(new QPushButton(QStringLiteral("Esci")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tabella->setItem(0, 0, new QTableWidgetItem(QStringLiteral("12")));
    auto riempi = [&](int lettere) {
        tabella->setItem(0, 1, new QTableWidgetItem(QString(lettere, QLatin1Char('m'))));
        adattaColonne(*tabella, {40, 40}, 0, laidOut);
    };
    riempi(5);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const int corta = finestra.width();
    ASSERT_LT(corta, spazio);

    const struct
    {
        const char *caso;
        int lettere;
        bool scorre;
    } casi[] = {
        {"rows wider than the screen", 400, true},
        {"short rows again", 5, false},
        {"rows a little wider than the screen", 160, true},
    };
    for (const auto &c : casi) {
        riempi(c.lettere);
        const int riga = tabella->columnWidth(0) + tabella->columnWidth(1);
        EXPECT_EQ(tabella->viewport()->width() < riga, c.scorre) << c.caso;
        if (c.scorre)
            EXPECT_EQ(finestra.width(), spazio) << c.caso << ": the window takes the room there is";
        else
            EXPECT_EQ(finestra.width(), corta) << c.caso;
    }
}
