#pragma once

#include <QString>
#include <QUrl>

// Opening web pages, mail links and documents with the desktop's own programs. Only a
// checked URL ever leaves the program (http, https, mailto, or an existing local file);
// nothing is run through a command line. Failures are silent, the manual's apart: the result
// says it, and the commands that open pages tell the user.

// How the platform opens a URL. The program installs the desktop's (QDesktopServices::openUrl);
// with none installed nothing opens.
using ApritoreUrl = bool (*)(const QUrl &);
void impostaApritoreUrl(ApritoreUrl apritore);

// The URL a target stands for: an http(s) address (one beginning "www." may omit its scheme),
// a mail link, or an existing file; invalid when it is none of these.
QUrl urlDaAprire(const QString &destinazione);

// Opens a file, a web address or a mail link; true when it was handed over.
bool mkzApriDocumento(const QString &destinazione);
// Opens a web address in the default browser; true when it was handed over.
bool mkzApriBrowser(const QString &indirizzo);
// Shows an existing folder in the desktop's file manager; true when it was handed over.
bool mkzApriCartella(const QString &cartella);

// The manual, "Corvalindo.html": the copy installed with the program (in share/corvalindo
// beside the program's bin folder) or the one the build puts beside the program; "" when
// neither is there.
QString percorsoManuale(const QString &cartellaProgramma);
// The manual's address at a topic: each topic is an anchor "t" + its number; topic 0 is the
// manual's start.
QUrl urlManuale(const QString &percorso, int argomento);
// Opens the manual at a topic, through a bridge page in the data folder (urlPerDesktop); a
// missing manual, a bridge page that cannot be written, or no browser to show the page handed
// over, is reported, naming that page.
void mkzApriGuida(int argomento);

// What the desktop is handed for a URL: the URL itself, except a local page with an anchor.
// The desktop's file openers drop anchors, so that page is reached through a small page written
// into cartella (paginaPonte) that moves the browser on to the anchor; its URL is returned (an
// invalid one when it cannot be written, with the reason in motivo when given).
QUrl urlPerDesktop(const QUrl &url, const QString &cartella, QString *motivo = nullptr);
QString paginaPonte(const QString &cartella);
