#pragma once

#include "core/Colonna.h"

#include <cstdint>
#include <optional>
#include <vector>

// The stored draws the diagnosis's archive filter compares with, newest first and at most as
// many as the development loads: all of them, or (precedenti not negative) only those analysed
// before a draw picked from the archive, which are the oldest precedenti. Nothing when the
// history cannot be read.
std::optional<std::vector<Colonna>> storicoDiagnosi(int32_t precedenti = -1);
