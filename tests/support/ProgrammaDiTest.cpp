#include "ProgrammaDiTest.h"
#include "AmbienteTest.h"

#include <QApplication>
#include <gtest/gtest.h>

int eseguiTestConFinestre(int argc, char **argv)
{
    sigillaAmbienteTest();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    preparaAmbienteTest();
    return RUN_ALL_TESTS();
}
