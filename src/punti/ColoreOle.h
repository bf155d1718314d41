#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// Colours are kept as the hosts store them: 0x00BBGGRR for a plain colour, or 0x800000nn for
// the system colour number nn, which follows the desktop's palette.
QColor ColoreDaOle(uint32_t colore, const QPalette &tavolozza);

inline constexpr uint32_t kColoreSfondoPulsanti = 0x8000000F;
inline constexpr uint32_t kColoreFinestra = 0x80000005;
inline constexpr uint32_t kColoreTestoPulsanti = 0x80000012;
inline constexpr uint32_t kColoreTestoFinestra = 0x80000008;
