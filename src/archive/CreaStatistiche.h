#pragma once

#include "archive/FiltroStagioni.h"

#include <QString>

class Avanzamento;

// Deletes the nine statistics files; files that are missing or cannot be deleted are left.
void CancellaStatistiche();

// Rebuilds the nine statistics files from the draws of the seasons of the filter. Progress
// runs to the draw count + 200: every 100 draws read, then in two steps of 100 while the
// tables are written. Sets gArchivioCreato when every file was written; otherwise clears it
// (files written before the failure stay), puts in motivo (when given) the file that failed and
// why, in Italian, and returns false.
bool CreaStatistiche(const FiltroStagioni &filtro, Avanzamento &avanzamento, QString *motivo = nullptr);
// Tells the user that the rebuild failed, what that disables, and why.
void AvvisoStatisticheNonCreate(const QString &motivo);
