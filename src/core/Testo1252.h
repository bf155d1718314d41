#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text inside the binary files is Windows-1252. A character the code page lacks is written "?".
QByteArray in1252(const QString &testo);
QString da1252(const QByteArray &byte);

// The lines of a Windows-1252 text file, split at CR LF, CR or LF.
QStringList righeDa1252(const QByteArray &contenuto);
// One line of such a file: a line break inside the text becomes a blank (it would shift every
// later line), then CR LF.
QByteArray rigaIn1252(const QString &testo);
