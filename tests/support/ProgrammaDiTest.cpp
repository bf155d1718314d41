#include "ProgrammaDiTest.h"
#include "AmbienteTest.h"
#include "ApritoreSigillato.h"

#include <QApplication>
#include <gtest/gtest.h>

int eseguiTestConFinestre(int argc, char **argv)
{
    sigillaAmbienteTest();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // A desktop platform opens pages with the machine's own programs.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        ApritoreSigillato::installa();
    preparaAmbienteTest();
    return RUN_ALL_TESTS();
}
