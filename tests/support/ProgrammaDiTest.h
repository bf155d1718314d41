#pragma once

#include <QApplication>

#include <functional>
#include <memory>

// Runs the test program's tests with a QApplication (offscreen unless a platform is chosen) in
// the test environment of AmbienteTest.h, and on a desktop platform with the pages it opens sealed
// (ApritoreSigillato.h). A test program with a main() of its own calls it after its own set-up.
int eseguiTestConFinestre(int argc, char **argv);
// The same on the application object `applicazione` makes (the program's own, with its net for the
// errors a command lets escape), for the tests of what runs under it.
int eseguiTestConFinestre(int argc, char **argv,
                          const std::function<std::unique_ptr<QApplication>(int &, char **)> &applicazione);
