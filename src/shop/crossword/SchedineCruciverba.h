#pragma once

#include "shop/matrices/PezzoSchedine.h"

#include <cstdint>

class clsCruciverba;

// The slip job of a developed crossword or figure system, worked out before anything is drawn:
// the developed columns, every sub-system after the other, split into slips of the slip
// type's columns (kept within 1 and the 5 a slip carries), each priced and numbered
// "i di S", then the summary coupon of the slip type 1: once after every slip (unless the
// settings leave it out), as many times as asked when only coupons are asked, never after a
// list. A temporary file of another length than the development writes prints nothing.
PianoSchedine pianificaSchedineCruciverba(const clsCruciverba &cruciverba, const RichiestaSchedine &richiesta,
                                          int32_t tipoSchedina);
