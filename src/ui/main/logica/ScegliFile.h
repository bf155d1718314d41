#pragma once

#include <QString>

// The column-file pickers that the main window's tools share. Both open in the column-files
// folder with an empty name field. A cancelled dialog gives "", and so does a path that cannot
// serve, after a message that says why: a command ends silently on "".

// A column file to read; an empty filtro means the column files' filter.
QString ScegliFileColonne(const QString &titolo, const QString &filtro = QString());
// A column file to write, always with the column files' filter. A typed name without extension
// gets ".Cvc". An existing file is not questioned here (the tools replace it); a folder, a
// read-only file or a missing folder is refused.
QString ScegliFileDestinazione(const QString &titolo);
