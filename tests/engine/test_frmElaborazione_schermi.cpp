#include "core/PrompterScriptato.h"
#include "engine/forms/frmElaborazione.h"
#include "model/clsSistema.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

// On the second of two screens, the one the program runs on: 800 x 568 at (1024, 0), right of a
// screen of 1024 x 768 that starts at the desktop's corner. The development stands centred in the
// available area of the program's screen, with its frame, as its main window does.
TEST(frmElaborazioneSuDueSchermi, TheDevelopmentIsCentredOnTheProgramsScreen)
{
    const QRect areaProgramma(1024, 0, 800, 568);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), areaProgramma)
        << "the test runs on two screens (QT_QPA_PLATFORM=offscreen:configfile=...)";
    PrompterScriptatoInstallato prompter;
    QWidget principale;
    principale.setScreen(QGuiApplication::primaryScreen());
    principale.setGeometry(areaProgramma.adjusted(2, 2, -2, -2));
    principale.show();
    clsSistema s;
    for (int n = 1; n <= 12; ++n)
        s.setPronostico(n, 1);

    frmElaborazione sviluppo(&principale);
    QRect cornice;
    // Where it stood while it worked: the offscreen platform lets it close once done.
    QObject::connect(&sviluppo, &QDialog::finished, [&] { cornice = sviluppo.frameGeometry(); });
    sviluppo.Elabora(2, s);

    ASSERT_TRUE(cornice.isValid());
    EXPECT_TRUE(areaProgramma.contains(cornice)) << cornice.x() << ", " << cornice.y();
    EXPECT_LE(std::abs(cornice.center().x() - areaProgramma.center().x()), 1) << cornice.x();
    EXPECT_LE(std::abs(cornice.center().y() - areaProgramma.center().y()), 1) << cornice.y();
}
