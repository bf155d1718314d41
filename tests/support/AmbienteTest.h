#pragma once

#include <QString>

// Seals this process, and every process it starts, from the machine it runs on: a home and desktop
// folders of its own (data, settings, caches, run-time), no printing system but one a test starts
// itself (the printing system's variables name a socket nobody listens on and an empty folder of
// settings), no bus and no display of the machine's, and a search path of the system's own folders
// alone. Nothing a test does then reaches the developer's home, printers or desktop, nothing waits
// on them, and no program of the developer's own stands in for the system's. Every test program
// calls it first thing in its main(), before anything reads those variables; the folders go with
// the process. Once per process: later calls change nothing.
void sigillaAmbienteTest();

// Every test program runs in an Italian locale with its own empty data folder and its own
// settings, so that no test reads or writes the user's; in a sealed process (sigillaAmbienteTest).
void preparaAmbienteTest();
// The data folder preparaAmbienteTest gives the test program: the folder a test expects the program to
// name.
QString cartellaDatiDiProva();
