#pragma once

// A write past the file-size limit of the process (ulimit -f) ends the program by default,
// with whatever it had in memory. Ignoring that signal makes the write fail instead, so that
// the program can keep the old file and tell the user.
void scrittureOltreIlLimiteFalliscono();
