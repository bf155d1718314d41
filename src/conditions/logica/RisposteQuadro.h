#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How the boards' small dialogs and bound boxes read what was typed: the number a text begins
// with (blanks skipped, a point as the decimal separator, none gives 0), rounded halves to even.

// The position asked by "Numero:" of the go-to dialog: below 2 before rounding it is 1, so
// 1.9 goes to the first position and 2.5 to the second.
int32_t posizioneCercata(const QString &testo);

// One end of a "Da:"/"A:" range: rounded first, then anything below 2 is 1. A number past
// 32 bits is the highest position there can be; the board cuts it to its capacity.
int32_t estremoIntervallo(const QString &testo);

// The range typed, the end raised to the start when it is smaller.
void intervalloDigitato(const QString &testoDa, const QString &testoA, int32_t &da, int32_t &a);

// A bound box of the condition settings: the whole number typed, empty when it does not fit
// 32 bits (the setting then keeps its value).
std::optional<int32_t> limiteDigitato(const QString &testo);

// A stored bound as its box shows it: empty for 0.
QString testoLimite(int32_t valore);
