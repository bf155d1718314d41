#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at percorso by contenuto as a whole: the old file survives any failure.
// False when the file could not be written; errore (when given) then says why.
bool scriviFileIntero(const QString &percorso, const QByteArray &contenuto, QString *errore = nullptr);
