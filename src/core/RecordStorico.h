#pragma once

#include "core/Colonna.h"

#include <cstdint>

// One analysed draw of "Storico.dat" (36 bytes: the two words of the drawn numbers, then the
// prizes of one single column as 32-bit floats, four reserved bytes before the "+" prizes),
// with its Numerone from the parallel one-byte records of "StoricoN.dat".
struct RecordStorico
{
    static constexpr int Lunghezza = 36;

    // Only the number bits of the words are kept.
    uint16_t Parola1 = 0;
    uint16_t Parola2 = 0;
    float Vincita10 = 0;
    float Vincita9 = 0;
    float Vincita8 = 0;
    float Vincita7 = 0;
    float Vincita9Piu = 0;
    float Vincita8Piu = 0;
    float Vincita7Piu = 0;
    // 0 when "StoricoN.dat" was not read.
    uint8_t Numerone = 0;

    Colonna numeri() const { return colonnaDaParole(Parola1, Parola2); }
};
