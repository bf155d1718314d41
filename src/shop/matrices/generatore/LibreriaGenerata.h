#pragma once

#include "engine/riduzione/IndiceMatrici.h"
#include "shop/matrices/generatore/PianoMatrici.h"
#include "shop/matrices/generatore/UniversoCopertura.h"

#include <QString>

#include <optional>
#include <vector>

// Our library on disk, written only through the store's own codec: one "NQP<id>.MAT" per
// planned matrix, then "QPNumeri.DSC" in plan order and the stamp.

// Each row's positions ascending from 1, the rows in increasing order of their positions.
std::vector<RigaMatrice> righeDaInsiemi(const std::vector<Insieme> &insiemi);
std::vector<Insieme> insiemiDaRighe(const std::vector<RigaMatrice> &righe);

QString percorsoMatriceGenerata(const QString &cartella, int32_t id);
// The index record of a planned matrix of `colonne` rows: one win, no condition.
RecordMatrice recordGenerato(const VoceMatrice &voce, int32_t colonne);

bool scriviMatriceGenerata(const QString &cartella, int32_t id, const std::vector<Insieme> &righe);
// The planned matrix as it lies in the folder; nothing when it is missing or damaged.
std::optional<std::vector<Insieme>> leggiMatriceGenerata(const QString &cartella, const VoceMatrice &voce);

// Writes the index of every planned matrix, then the stamp of `edizione`. Empty on success,
// else what went wrong (a planned matrix missing or damaged leaves both files untouched).
QString scriviIndiceGenerato(const QString &cartella, const std::vector<VoceMatrice> &piano,
                             int32_t edizione);
