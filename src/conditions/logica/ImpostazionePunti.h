#pragma once

#include <cstdint>

// One condition setting as a score selector shows it: the accepted mask (bit v = value v),
// the recovery mask and the recovery level 0 to 25.
struct ImpostazionePunti
{
    int32_t punti = 0;
    int32_t recuperi = 0;
    int32_t livello = 0;

    bool operator==(const ImpostazionePunti &) const = default;
};
