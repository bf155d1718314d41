#pragma once

#include "core/Colonna.h"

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
    // The column records before the trailer, as the reader counted them; the writer ignores it
    // and writes the records it was given.
    int32_t numeroColonne = 0;
};
