#pragma once

#include "core/Colonna.h"

#include <cstdint>
#include <optional>
#include <vector>

// The draws of the archive's history, newest first, as the archive filter scores a column
// against them; empty when the history cannot be read or holds no draw. Every run reads them
// again.
std::vector<Colonna> estrazioniStorico();

// The same, at most as many as the development loads, from all of the history or (precedenti
// not negative) only from its oldest precedenti draws, those analysed before a draw picked
// from the archive. Nothing when the history cannot be read.
std::optional<std::vector<Colonna>> estrazioniStoricoPrimaDi(int32_t precedenti);
