#include "core/Globali.h"
#include "ui/main/frmMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window's place on each screen its test program runs on (tests/data/schermo_*): the
// window of 12000 x 9000 twips, at 96 dots an inch 800 x 600 pixels, with the frame the program
// allows for, 10 pixels across and 40 down, centred in the screen's available area; on a screen
// too small for it, the window as large as the area less that frame, and the frame at the area's
// corner.
struct Posto
{
    QSize schermo;
    QSize finestra;
    QPoint cornice; // the frame's top-left corner
};
constexpr Posto posti[] = {
    // (800 - 10 - 790) / 2 = 0, (568 - 40 - 528) / 2 = 0
    {{800, 568}, {790, 528}, {0, 0}},
    // (1024 - 10 - 800) / 2 = 107, (768 - 40 - 600) / 2 = 64
    {{1024, 768}, {800, 600}, {107, 64}},
};

} // namespace

// Restored, the main window shows its frame whole within the available area, centred in it, or
// from its corner when the window takes all the room.
TEST(PostoFinestraPrincipale, TheFrameStandsCentredInTheAvailableAreaOrFromItsCorner)
{
    const QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    gRecenti = {};
    gStatusForm = 0;
    gArchivioPresente = false;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto posto = std::find_if(std::begin(posti), std::end(posti),
                                    [&](const Posto &p) { return p.schermo == area.size(); });
    ASSERT_NE(posto, std::end(posti))
        << "no place given for a screen of " << area.width() << " x " << area.height();

    frmMain finestra;
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    ASSERT_FALSE(finestra.isMaximized());
    const QRect cornice = finestra.frameGeometry();
    ASSERT_NE(cornice, finestra.geometry()) << "the window system draws no frame (windowFrameMargins)";
    EXPECT_EQ(finestra.size(), posto->finestra);
    EXPECT_EQ(cornice.topLeft(), area.topLeft() + posto->cornice);
    EXPECT_TRUE(area.contains(cornice)) << "frame " << cornice.x() << ", " << cornice.y() << ", "
                                        << cornice.width() << " x " << cornice.height();
}
