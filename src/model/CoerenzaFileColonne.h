#pragma once

#include "model/LettoreFileColonne.h"

// Whether a column file read whole tells the truth about itself: it was read, it holds at
// least one column, its trailer has a play type of 0 to 2 (a play type without a stored choice
// is written as 0 and plays as 1), a subscription of 0 to 7, a merged flag of 0 or 1 and a
// Numerone of 0 to 20, its columns hold 10 numbers (11 to 14 when merged) and its count of
// single columns is theirs (capped at the largest 32-bit value, as the writers cap it). A
// truncated, random or hand-mended file fails.
bool fileColonneCoerente(const FileColonneLetto &file);
