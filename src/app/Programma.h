#pragma once

// The whole program as its executable runs it: the application object with the program's names,
// icon, Italian locale and limits, the questions asked through Qt's own dialogs, the start-up
// and the main window's event loop until the window closes; returns the program's exit code: 1
// when the start could not reach the main window, which the user is told with the reason (on the
// standard error where there is no display to open a window on, SchermoGrafico.h); 128 plus
// the signal's number when a request from outside (SIGTERM, SIGHUP, SIGINT) ended it, as tidily as a
// normal exit.
// With CORVALINDO_CHIUDI_DOPO_AVVIO set, the program runs its whole start-up, opens the main
// window and closes it again by itself, answering every question with its safe default
// (cancel, no): the unattended smoke start of the real executable.
int programma(int &argc, char **argv);
