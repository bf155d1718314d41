#pragma once

#include "engine/riduzione/Garanzia.h"

#include <cstdint>

// The temperature rules of the optimisation, apart so that their arithmetic can be checked.

// Cycles without acceptance allowed before a restart, for attempt a.
int limiteCicli(int64_t tentativo, const Garanzia &garanzia);
// The temperature after one cycle of attempt a.
float raffredda(float temperatura, int64_t tentativo);
// A worse system of k columns against the current c is accepted when a draw 1..1000 does not
// exceed this.
int sogliaAccettazione(float temperatura, int64_t colonneNuove, int64_t colonneCorrenti);
