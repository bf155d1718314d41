#pragma once

#include <functional>

class QObject;

// A write past the file-size limit of the process (ulimit -f) ends the program by default,
// with whatever it had in memory. Ignoring that signal makes the write fail instead, so that
// the program can keep the old file and tell the user.
void scrittureOltreIlLimiteFalliscono();

// A request from outside to end the program (SIGTERM, SIGHUP, SIGINT) that comes before the program's
// windows exist, while the start checks the display and the desktop's buses and makes the application
// object, ends it at once with 128 + the signal's number, as a request ends it later: nothing is open
// or written yet. Called first thing, until richiesteDiChiusura takes the requests over.
void fineImmediataSuRichiesta();

// A request from outside to end the program (SIGTERM at a shutdown, SIGHUP when its terminal goes,
// SIGINT from Ctrl+C) would end it on the spot, with whatever the user had not saved and its private
// folder left behind. Once this is called (with the application object made), each such request
// reaches `ricevuta` instead, with the signal's number, on the window thread as soon as its event
// loop runs, so that the program can end as the user would end it; for as long as `destinatario`
// lives, which `ricevuta` may use.
void richiesteDiChiusura(QObject &destinatario, std::function<void(int segnale)> ricevuta);
// Forgets the requests that came and have not reached `ricevuta` yet: those that came while the user
// was answering the questions of one are that same request.
void scartaRichiesteGiunte();
