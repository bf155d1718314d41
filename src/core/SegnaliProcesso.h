#pragma once

// A write past the file-size limit of the process (ulimit -f) ends the program by default,
// with whatever it had in memory. Ignoring that signal makes the write fail instead, so that
// the program can keep the old file and tell the user.
void scrittureOltreIlLimiteFalliscono();

// A request from outside to end the program (SIGTERM at a shutdown, SIGHUP when its terminal goes,
// SIGINT from Ctrl+C) would end it on the spot, leaving its temporary files and its private folder
// behind. Once this is called (with the application object made), such a request ends every event
// loop instead, so that the program leaves as it does at a normal exit, tidying up behind it.
void chiusuraOrdinataSuRichiesta();
// Whether such a request came; the program's exit code for it (128 + the signal's number), or 0.
int codiceChiusuraRichiesta();
