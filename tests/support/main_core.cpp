/*
 * Runs the tests without windows: sigillaAmbienteTest() comes before QCoreApplication exists,
 * preparaAmbienteTest() after it.
 */
#include "AmbienteTest.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    sigillaAmbienteTest();
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    preparaAmbienteTest();
    return RUN_ALL_TESTS();
}
