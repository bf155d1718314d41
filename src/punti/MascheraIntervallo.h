#pragma once

#include <cstdint>

// Keeps only the bits of the scores from minimo to massimo (at most 0 to 30, so the result
// is never negative).
inline int32_t MascheraIntervallo(int32_t valore, int minimo, int massimo)
{
    uint32_t maschera = 0;
    for (int s = minimo; s <= massimo && s <= 30; ++s)
        if (s >= 0)
            maschera |= uint32_t(1) << s;
    return int32_t(uint32_t(valore) & maschera);
}
