#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>

// The trailer of a column file: the last three 4-byte records. Record N + 1 holds the
// forecast, record N + 2 the count of single 10-number columns the file stands for, record
// N + 3 four bytes: play type, subscription index, merged flag and Numerone.
struct CodaFileColonne
{
    Colonna pronostico = 0;
    int32_t colonneSingole = 0;
    uint8_t vinciCon = 0;
    uint8_t volte = 0;
    uint8_t flagAccorpamento = 0;
    uint8_t numerone = 0;
    // Records before the trailer: the file length in records (rounded, halves to even) minus 3.
    int32_t numeroColonne = 0;
};

// Reads the trailer of the column file at percorso, last record first, as every reader of
// the program does. False when the file is missing or unreadable or holds fewer than three
// records; what was read before the failure stays in coda. A missing file is never created.
bool leggiCodaFileColonne(const QString &percorso, CodaFileColonne &coda);
