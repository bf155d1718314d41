#pragma once

#include <QString>

// The name proposed for the PDF file a report is printed to: "<titolo> - <sistema>.pdf", or
// "<titolo>.pdf" for a report about no system. It is fit for a file name on any system: the
// characters a file system refuses, or reads as a folder, become "_"; blanks and dots leave its
// ends (a leading dot would hide the file); and a name longer than a file system takes has its
// system shortened in the middle.
QString nomeFileStampa(const QString &titolo, const QString &sistema);

// The name a report's job carries in the printing system's queue, where a user tells one report
// from another: "<titolo> - <sistema>", or "<titolo>" for a report about no system.
QString nomeLavoroStampa(const QString &titolo, const QString &sistema);
