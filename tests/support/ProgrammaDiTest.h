#pragma once

// Runs the test program's tests with a QApplication (offscreen unless a platform is chosen) in
// the test environment of AmbienteTest.h, and on a desktop platform with the pages it opens sealed
// (ApritoreSigillato.h). A test program with a main() of its own calls it after its own set-up.
int eseguiTestConFinestre(int argc, char **argv);
