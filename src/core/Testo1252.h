#pragma once

#include <QByteArray>
#include <QString>

// Text inside the binary files is Windows-1252. A character the code page lacks is written "?";
// the five codes it leaves unassigned read as the C1 controls of the same value and are written
// back as they were read.
QByteArray in1252(const QString &testo);
QString da1252(const QByteArray &byte);
// True when in1252 writes every character of the text as itself, with no "?" in its place.
bool scrivibileIn1252(const QString &testo);
