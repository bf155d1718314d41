#pragma once

#include "core/Colonna.h"

#include <vector>

// The draws of the archive's history, newest first, as the archive filter scores a column
// against them; empty when the history cannot be read or holds no draw. Every run reads them
// again.
std::vector<Colonna> estrazioniStorico();
