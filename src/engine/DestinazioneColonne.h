#pragma once

#include "core/Colonna.h"

#include <cstdint>

// Where each accepted candidate goes: straight to the column file (or only counted), or into a
// reduction that keeps or covers it. The run hands it every accepted column in order and
// closes it when the source is exhausted.
class DestinazioneColonne
{
public:
    virtual ~DestinazioneColonne() = default;

    // False when the run must end as a cancelled run (cancel seen, memory exhausted...).
    virtual bool accetta(Colonna c) = 0;
    // After the last candidate: finish any pending work; false ends the run as cancelled.
    virtual bool concludi() { return true; }
    // The columns the run ends with that a reduction chose (0 for the direct route).
    virtual double ridotte() const { return 0; }
    // The columns currently held in memory (the generator's minimum-difference target).
    virtual int64_t tenute() const { return 0; }
    // The progress value of the reduction bar, given the conditioned bar's value.
    virtual int valoreRidotte(int valoreCondizionate, double accettate) const
    {
        (void)accettate;
        return valoreCondizionate;
    }
    // Whether the columns go through a reduction at all.
    virtual bool riduce() const { return false; }
};
