#pragma once

#include "core/Colonna.h"

#include <cstdint>

// The same count as `Punti`, spelled out in shifts and masks: the baseline target has no
// popcount instruction, and this form lets the compiler score a whole array of columns
// several lanes at a time instead of calling a library routine per column.
inline constexpr uint32_t puntiInBlocco(Colonna a, Colonna b)
{
    uint32_t x = a & b & mascheraNumeri;
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    x = x + (x >> 8);
    x = x + (x >> 16);
    return x & 0x3Fu;
}

// A set of numbers 1..20 as a 20-bit index (numbers 11..20 right above 1..10), for tables
// addressed by column.
inline constexpr uint32_t indiceDenso(Colonna c)
{
    return (c & 0x3FFu) | ((c >> 6) & 0xFFC00u);
}
inline constexpr uint32_t dimensioneIndiceDenso = 1u << 20;
