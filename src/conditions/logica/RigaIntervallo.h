#pragma once

#include <cstdint>

// One row of a range condition: the accepted range, the range accepted as a miss and the
// level charged for that miss. A row of four zero bounds sets nothing.
struct RigaIntervallo
{
    int32_t puntiMin = 0;
    int32_t puntiMax = 0;
    int32_t recuperiMin = 0;
    int32_t recuperiMax = 0;
    int32_t livello = 0;

    bool operator==(const RigaIntervallo &) const = default;
};
