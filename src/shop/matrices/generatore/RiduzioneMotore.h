#pragma once

#include "shop/matrices/generatore/PianoMatrici.h"

#include <cstdint>

// The program's own reduction of the forecast a planned matrix serves: its positions and
// fixed numbers as numbers in play, every column holding the fixed ones, reduced by the
// engine with the default settings of a development in a single attempt. A planned matrix
// should never be larger. Returns the columns of that reduction.
int64_t RiduzioneDelMotore(const VoceMatrice &voce);
