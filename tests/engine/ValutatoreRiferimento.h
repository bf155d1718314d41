#pragma once

#include "core/Colonna.h"

#include <vector>

class clsSistema;

// The conditions of a system applied to one column the plain way: every setting read from the
// system as the test goes, every feature counted by hand, in the documented order. Slow on
// purpose; the engine's tables must agree with it on every column.
bool accettaRiferimento(const clsSistema &s, std::vector<int> numeri, const std::vector<Colonna> &estrazioni);
