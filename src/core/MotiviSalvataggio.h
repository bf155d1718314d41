#pragma once

#include <QString>

// What a save replaces and, when it cannot, why: the reasons the user reads under a failed save.

// The file a save at percorso replaces: percorso itself, or the file its links lead to (the
// links stay).
QString fileSostituito(const QString &percorso);

// True when something other than a regular file (a folder, a device, a pipe) is at percorso,
// following links: no save may replace it.
bool nonFileRegolare(const QString &percorso);

// Why the path cannot even be named to the system, in Italian: its file name or the whole path
// is longer than the system takes. Empty when it can.
QString motivoNomeNonSalvabile(const QString &percorso);

// Why no save at percorso can succeed even where its copy could be made, in Italian: the path
// is too long, what is there is not a file or is read-only, or its folder lets files be added
// but not renamed or removed. Empty when nothing of the sort stands in the way.
QString motivoNonSalvabile(const QString &percorso);

// Why no file can be made at percorso, in Italian: any reason of motivoNonSalvabile, else its
// folder (the folder of the file a link leads to, named) is missing or read-only.
QString motivoNonCreato(const QString &percorso);

// Why a file could not be written whole, in Italian.
QString motivoNonScritto();

// Why no copy of the file could be made beside it, every name tried being taken, in Italian.
QString motivoNessunNomeLibero();

// Why a file that took the old one's place may not survive a power cut, in Italian: its folder
// could not be put on disk.
QString motivoCartellaNonSuDisco();
