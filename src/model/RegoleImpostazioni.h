#pragma once

#include <cstdint>

// When a stored condition row counts, one rule for the document's counts and the engine's run.
// A system file hands over any 32-bit values, so the sums are made in 64 bits: bounds such as
// 2147483647 and 1 must not wrap round to a negative sum and drop a row the user set.

// A range row (accepted bounds, then recovery bounds) is set when its four bounds add up to
// more than 0.
constexpr bool rigaIntervalloImpostata(int64_t puntiMin, int64_t puntiMax, int64_t recuperiMin,
                                       int64_t recuperiMax)
{
    return puntiMin + puntiMax + recuperiMin + recuperiMax > 0;
}

// An exact-distance row has a range of distances when "Dalla distanza" and "Alla distanza"
// add up to more than 0.
constexpr bool distanzaEsattaImpostata(int64_t da, int64_t a)
{
    return da + a > 0;
}
