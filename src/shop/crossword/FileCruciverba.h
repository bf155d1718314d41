#pragma once

#include "shop/matrices/CampiFileNegozio.h"

#include <QByteArray>
#include <QString>

class clsCruciverba;

// The crossword system file (.Cvu): the whole document but its name, folder, temporary file and
// the associations it does not report; no columns. 2,542 records of 4 bytes.

QByteArray byteFileCruciverba(const clsCruciverba &cruciverba);

// Writes the file at percorso (asking before replacing one, unless senzaConferma); the old file
// survives a failure, which is told to the user; the path joins the recent files when a file is
// there afterwards. True when written.
bool SalvaSistemaCruciverba(const QString &percorso, bool senzaConferma, const clsCruciverba &cruciverba);

// Fills the document from the bytes after resetting it (AzzeraSistema); a file refused or
// unreadable leaves it reset. The association goes through the document's checked setters.
EsitoFileNegozio leggiByteCruciverba(const QByteArray &dati, clsCruciverba &cruciverba);

// Loads the file at percorso, named and placed after the path; a refused or unreadable file is
// told to the user and leaves the document reset. A missing file is never created: it reads as
// another game's.
EsitoFileNegozio ApriSistemaCruciverba(const QString &percorso, clsCruciverba &cruciverba);
