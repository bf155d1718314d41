#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// Opens `file` for writing, unbuffered: a write the disk takes only in part (a full disk, a
// file-size limit) then shows in the count write() returns. Left buffered, the tail would be
// written by commit(), which does not notice a short write and would put a truncated file in
// place of the old one. Every QSaveFile of the program is opened this way; writers batch their
// own data.
bool apriPerSalvare(QSaveFile &file);

// Replaces the file at percorso by contenuto as a whole: the old file survives any failure.
// False when the file could not be written; errore (when given) then says why.
bool salvaFileIntero(const QString &percorso, const QByteArray &contenuto, QString *errore = nullptr);

// Puts what was written to the open file on disk, so that a file renamed over an older one after
// it is never found empty after a power cut. False when the system reports a failure.
bool scriviSuDisco(QFileDevice &file);
