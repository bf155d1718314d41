#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text inside the binary files is Windows-1252. A character the code page lacks is written "?";
// the five codes it leaves unassigned read as the C1 controls of the same value and are written
// back as they were read.
QByteArray in1252(const QString &testo);
QString da1252(const QByteArray &byte);

// The lines of a Windows-1252 text file, split at CR LF, CR or LF; a line break at the very end
// closes the last line, it opens none.
QStringList righeDa1252(const QByteArray &contenuto);
// One line of such a file: a line break inside the text becomes a blank (it would shift every
// later line), then CR LF.
QByteArray rigaIn1252(const QString &testo);
// True when in1252 writes every character of the text as itself, with no "?" in its place.
bool scrivibileIn1252(const QString &testo);
