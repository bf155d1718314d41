#pragma once

#include <QByteArray>
#include <QString>

// Text inside the binary files is Windows-1252. A character the code page lacks is written "?".
QByteArray in1252(const QString &testo);
QString da1252(const QByteArray &byte);
