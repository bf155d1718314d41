#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Rounds to the nearest whole number with halves to even (2.5 -> 2, 3.5 -> 4), as every
// stored value of the program is rounded. qRound would send halves away from zero.
inline double ArrotondaPari(double x)
{
    return std::nearbyint(x); // the default floating-point mode rounds halves to even
}

// The same rounding into a 32-bit value; empty when the result does not fit.
inline std::optional<int32_t> ArrotondaPariInt32(double x)
{
    const double r = ArrotondaPari(x);
    if (!(r >= double(std::numeric_limits<int32_t>::min()) &&
          r <= double(std::numeric_limits<int32_t>::max())))
        return std::nullopt;
    return int32_t(r);
}

// The same rounding into a 16-bit value; empty when the result does not fit.
inline std::optional<int16_t> ArrotondaPariInt16(double x)
{
    const double r = ArrotondaPari(x);
    if (!(r >= -32768.0 && r <= 32767.0))
        return std::nullopt;
    return int16_t(r);
}
