#include "core/PrompterScriptato.h"
#include "core/forms/CollocazioneFinestre.h"
#include "engine/forms/frmElaborazione.h"
#include "model/clsSistema.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

// On the second of two screens, the one the program runs on: 800 x 568 at (1024, 0), right of a
// screen of 1024 x 768 that starts at the desktop's corner. The development stands centred over the
// main window by their frames, wherever the main window is on that screen, moved only as far as it
// takes to lie in the screen's area.
TEST(frmElaborazioneSuDueSchermi, TheDevelopmentIsCentredOverTheMainWindowWithinTheProgramsScreen)
{
    const QRect areaProgramma(1024, 0, 800, 568);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), areaProgramma)
        << "the test runs on two screens (QT_QPA_PLATFORM=offscreen:configfile=...)";
    PrompterScriptatoInstallato prompter;
    // The windows placed as the program places them.
    installaCollocazioneFinestre();
    clsSistema s;
    for (int n = 1; n <= 12; ++n)
        s.setPronostico(n, 1);
    const struct
    {
        const char *principale;
        QRect geometria;
        // Where the development's frame has its middle across, and its top or bottom edge.
        int mezzo;
        std::optional<int> sopra, sotto;
    } casi[] = {
        {"over the whole area", areaProgramma.adjusted(2, 2, -2, -2), areaProgramma.center().x(), {}, {}},
        {"in the area's top-left corner", QRect(1044, 20, 360, 260), 1224, 0, {}},
        {"in the area's bottom-right corner", QRect(1464, 300, 340, 250), 1634, {}, 567},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.principale);
        QWidget principale;
        principale.setScreen(QGuiApplication::primaryScreen());
        principale.setGeometry(c.geometria);
        principale.show();
        frmElaborazione sviluppo(&principale);
        QRect cornice;
        // Where it stood while it worked: the offscreen platform lets it close once done, which on a
        // loaded machine may come before the window system's event that tells the window where the
        // placement put it, still on its way.
        QObject::connect(&sviluppo, &QDialog::finished, [&] {
            QCoreApplication::processEvents();
            cornice = sviluppo.frameGeometry();
        });
        sviluppo.Elabora(2, s);

        ASSERT_TRUE(cornice.isValid());
        EXPECT_TRUE(areaProgramma.contains(cornice)) << cornice.x() << ", " << cornice.y();
        EXPECT_LE(std::abs(cornice.center().x() - c.mezzo), 1) << cornice.x();
        if (c.sopra)
            EXPECT_EQ(cornice.top(), *c.sopra);
        else if (c.sotto)
            EXPECT_EQ(cornice.bottom(), *c.sotto);
        else
            EXPECT_LE(std::abs(cornice.center().y() - principale.frameGeometry().center().y()), 1)
                << cornice.y();
    }
}
