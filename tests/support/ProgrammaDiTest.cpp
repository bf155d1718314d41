/*
 * Runs a test program's tests under a QApplication: the short overload hands a default factory to
 * the long one, which readies the environment around the application's construction and returns
 * the tests' result.
 */
#include "ProgrammaDiTest.h"
#include "AmbienteTest.h"
#include "ApritoreSigillato.h"

#include <QApplication>
#include <gtest/gtest.h>

int eseguiTestConFinestre(int argc, char **argv)
{
    return eseguiTestConFinestre(argc, argv,
                                 [](int &n, char **v) { return std::make_unique<QApplication>(n, v); });
}

int eseguiTestConFinestre(int argc, char **argv,
                          const std::function<std::unique_ptr<QApplication>(int &, char **)> &applicazione)
{
    sigillaAmbienteTest();
    // Qt picks its platform while the application is constructed, so the default must be set
    // before that; a value already given stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const std::unique_ptr<QApplication> app = applicazione(argc, argv);
    // A desktop platform opens pages with the machine's own programs.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        ApritoreSigillato::installa();
    preparaAmbienteTest();
    return RUN_ALL_TESTS();
}
