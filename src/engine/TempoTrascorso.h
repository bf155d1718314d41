#pragma once

#include <QString>

#include <cstdint>

// An elapsed time as hours, minutes, seconds and hundredths ("00:01:05.32"); hours past 99 keep their last
// two digits.
QString TempoTrascorso(int64_t millisecondi);
