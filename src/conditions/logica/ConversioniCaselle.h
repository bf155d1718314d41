#pragma once

#include <QString>

#include <cstdint>

// The number boxes of the range editors.

// A stored bound as its box shows it: its digits, and 0 as an empty box.
QString testoCasella(int32_t valore);
// The Distanze boxes show only bounds from 1 up: 0 and negative bounds as an empty box.
QString testoCasellaDistanze(int32_t valore);
// What a box stores: the number its text begins with, rounded halves to even; a number past
// 32 bits leaves the setting as it was.
int32_t valoreCasella(const QString &testo, int32_t precedente);
