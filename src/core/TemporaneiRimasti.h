#pragma once

// The program's temporary files that its data folder would not let go (the folder or its disk was
// read-only when they were to be removed) go once the folder takes it: at the start, and again as the
// program ends. Their names do not tell whose they are, so they go only while no other run of the
// program uses the data folder: each run holds it, shared with the others, for as long as it lives,
// and the system lets it go when the process ends, also when it is killed.

// Removes them now where no other run holds the data folder, then holds it for this run. Called once,
// at the start, before the run makes any temporary file.
void rimuoviTemporaneiRimasti();
// Holds the data folder for this run before it makes a file there, taking the hold anew for a folder
// made or made again since: false where another run holds it alone, which would take this run's
// files there for leftovers.
bool tieniCartellaDati();
// Removes them again where no other run holds the data folder now. Called as the program ends, once
// its documents have gone with their files.
void rimuoviTemporaneiAllaFine();
