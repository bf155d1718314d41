#include "core/forms/CollocazioneFinestre.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Rectangles and points as a failure tells them.
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

// The test's screen: the area a panel of 32 pixels at the top leaves on one of 800 x 600.
const QRect area(0, 32, 800, 568);

struct Caso
{
    const char *nome;
    QRect cornice;
    QPoint attesa;
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nome;
}

} // namespace

class CornicePosizionata : public testing::TestWithParam<Caso>
{
};

// A frame is moved as little as it takes to lie within the area; one larger than the area keeps its
// title bar and close box in reach, at the area's top and left.
TEST_P(CornicePosizionata, LiesWithinTheArea)
{
    EXPECT_EQ(cornicePosizionataIn(GetParam().cornice, area), GetParam().attesa);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CornicePosizionata,
    testing::Values(Caso{"inside", QRect(100, 100, 300, 200), QPoint(100, 100)},
                    Caso{"exactly the area", QRect(0, 32, 800, 568), QPoint(0, 32)},
                    Caso{"title bar above the area", QRect(22, 16, 548, 380), QPoint(22, 32)},
                    Caso{"above the screen", QRect(22, -16, 548, 380), QPoint(22, 32)},
                    Caso{"past the bottom right", QRect(700, 500, 300, 200), QPoint(500, 400)},
                    Caso{"left of the screen", QRect(-40, 200, 300, 200), QPoint(0, 200)},
                    Caso{"taller than the area", QRect(50, 100, 300, 700), QPoint(50, 32)},
                    Caso{"wider than the area", QRect(100, 100, 900, 200), QPoint(0, 100)}),
    [](const testing::TestParamInfo<Caso> &c) {
        return QString::fromLatin1(c.param.nome).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

class CollocazioneFinestre : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), area)
            << "the test runs on a screen whose area starts under a panel "
               "(QT_QPA_PLATFORM=offscreen:configfile=...)";
        installaCollocazioneFinestre();
    }

    // A dialog on the screen, its frame asked at `dove`, once the window system has shown it.
    static void mostra(QDialog &dialogo, QPoint dove, QSize dimensione)
    {
        dialogo.resize(dimensione);
        dialogo.move(dove);
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    }

    static bool entroArea(const QWidget &w) { return area.contains(w.frameGeometry()); }

    // Lets through the placing the window system's last events asked for: it is posted while
    // those are handled, so it has acted, or let the window be, once a call posted after it comes.
    static void lasciaAgire()
    {
        bool giunto = false;
        QTimer::singleShot(0, [&giunto] { giunto = true; });
        ASSERT_TRUE(QTest::qWaitFor([&giunto] { return giunto; }));
    }
};

// A window is shown with its whole frame within the area, where the program asked for it when it
// fits; one the program itself makes larger past the area's bottom comes back within it; one kept
// out of sight on purpose stays where it was put.
TEST_F(CollocazioneFinestre, TheProgramsWindowsAreShownAndKeptWithinTheArea)
{
    QDialog dentro;
    mostra(dentro, QPoint(100, 100), QSize(300, 200));
    EXPECT_EQ(dentro.frameGeometry().topLeft(), QPoint(100, 100));

    QDialog sopra;
    mostra(sopra, QPoint(22, -16), QSize(540, 360));
    EXPECT_EQ(sopra.frameGeometry().topLeft(), QPoint(22, 32)) << "placed before it was shown";

    QDialog cresciuta;
    mostra(cresciuta, QPoint(100, 300), QSize(300, 200));
    ASSERT_TRUE(entroArea(cresciuta));
    cresciuta.resize(300, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entroArea(cresciuta); })) << cresciuta.frameGeometry().y();
    EXPECT_EQ(cresciuta.frameGeometry().bottom(), area.bottom());
    EXPECT_EQ(cresciuta.frameGeometry().x(), 100);

    QDialog fuoriVista;
    lasciaFuoriVista(fuoriVista);
    mostra(fuoriVista, QPoint(-3333, 100), QSize(300, 200));
    lasciaAgire();
    EXPECT_EQ(fuoriVista.frameGeometry().topLeft(), QPoint(-3333, 100));
}

// What the window system does to a window, as a user's drag of its title bar or of its frame's edge
// makes it, stands: the window stays where the user put it, half off the screen or over the panel,
// as large as the user made it.
TEST_F(CollocazioneFinestre, AMoveOrAResizeTheUserMakesStands)
{
    QDialog dialogo;
    mostra(dialogo, QPoint(100, 100), QSize(300, 200));
    ASSERT_TRUE(entroArea(dialogo));
    struct Mossa
    {
        const char *nome;
        QRect cornice;
    };
    const Mossa mosse[] = {
        {"half off the screen's right edge", QRect(600, 100, 304, 204)},
        {"over the panel", QRect(600, 10, 304, 204)},
        {"grown past the area's bottom", QRect(100, 300, 304, 404)},
    };
    for (const Mossa &m : mosse) {
        SCOPED_TRACE(m.nome);
        QWindow *w = dialogo.windowHandle();
        w->setFramePosition(m.cornice.topLeft());
        w->resize(m.cornice.size() - QSize(4, 4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.frameGeometry() == m.cornice; }))
            << "the window system did not move it";
        lasciaAgire();
        EXPECT_EQ(dialogo.frameGeometry(), m.cornice);
    }
}
