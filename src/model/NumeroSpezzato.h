#pragma once

#include <cstdint>

// Counts of columns are Doubles, stored in two 32-bit records: how many whole 2,000,000,000s
// (hi) and the rest (lo), each rounded half to even. A part that does not fit in 32 bits keeps
// the value it had.
void mkzNumeroSpezza(double x, int32_t &hi, int32_t &lo);
// Joins the two parts again: hi x 2,000,000,000 + lo.
double mkzNumeroUnisci(double hi, double lo);
