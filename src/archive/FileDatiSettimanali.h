#pragma once

#include "archive/CopiaDatiSettimanali.h"
#include "core/EsitoSalvataggio.h"

#include <QString>

// A weekly-data file (.Cvd): 433 Windows-1252 lines ended by CR LF, the items of the program's
// weekly-data file in the same order, without the hour.

// The name proposed on export: "C", the last four digits of the draw number padded with
// zeros, then the date as _yyyy_MM_dd ("C0123_2024_03_05"); no extension.
QString NomeFileDatiSettimanali(const QString &numero, const QDate &data);

// Writes the window's contents over the file; when it cannot be written any old file is kept.
EsitoSalvataggio ScriviFileDatiSettimanali(const QString &percorso, const CopiaDatiSettimanali &copia);

// Reads the file into the window's contents, line by line. Empty on success; otherwise the
// Italian description of the failure, with what was read before it already in the copy.
QString LeggiFileDatiSettimanali(const QString &percorso, CopiaDatiSettimanali &copia);
