#pragma once

// Every test program runs in an Italian locale with its own empty data folder and its own
// settings, so that no test reads or writes the user's.
void preparaAmbienteTest();
