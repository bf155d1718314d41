#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct RecordEstrazione;

// The draw a system's diagnosis runs on: entries 1 to 10 the drawn numbers in the order given,
// 11 the Numerone; entry 0 is unused.
using EstrattiDebug = std::array<int, 12>;

// The eleven typed boxes (a missing box reads as empty): each box's leading number from 1 to 20,
// rounded half to even, the Numerone too. Nothing when a box holds anything else or when a
// drawn number repeats, since no real draw repeats one.
std::optional<EstrattiDebug> EstrattiDebugDigitati(const QStringList &testi);

// An archive draw: its ten numbers must be 1 to 20 and all different; the stored Numerone is
// taken as it is.
std::optional<EstrattiDebug> EstrattiDebugArchivio(const RecordEstrazione &estrazione);

// The message of a draw the diagnosis cannot run on.
QString TestoEstrattiNonValidi();
