#pragma once

#include <QString>

#include <cstdint>

// The resource path of the report and slip picture with that number (":/print/<id>.svg", or
// ".png"), or the empty text when the program has no such picture.
QString ImmagineReport(int32_t id);
