/*
 * Splits a count into two 32-bit parts and joins them again.
 */
#include "model/NumeroSpezzato.h"

#include "core/Arrotonda.h"

#include <cmath>

namespace {
constexpr double Base = 2000000000.0;
}

void mkzNumeroSpezza(double x, int32_t &hi, int32_t &lo)
{
    // 5,000,000,003 gives 2 and 1,000,000,003; floor keeps the rest from going negative: -1 gives
    // -1 and 1,999,999,999.
    const double q = std::floor(x / Base);
    const double r = x - q * Base;
    if (const auto parte = ArrotondaPariInt32(q))
        hi = *parte;
    if (const auto parte = ArrotondaPariInt32(r))
        lo = *parte;
}

double mkzNumeroUnisci(double hi, double lo)
{
    return hi * Base + lo;
}
