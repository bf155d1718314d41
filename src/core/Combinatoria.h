#pragma once

#include <array>
#include <cstdint>

// C(n - c, k - c), the ways of completing c fixed numbers to k out of n; 0 when a term is
// negative or k exceeds n. Formed in double precision as the callers expect.
double Combinazioni(double n, double k, double c);

// The 6-number plays that take exactly a numbers from a group of b and the rest from a
// group of c: C(b, a) x C(c, 6 - a) when a is 1..5, b and c are not 0 and b + c >= 6, else 0.
double CombinazioniBanco(double a, double b, double c);

// Entry p: how many 10-number columns of the integral development of a b-number column
// score exactly p points when a of its numbers are drawn. All zeros when a is not 0..10 or
// b is not 10..20.
std::array<int32_t, 11> DistribuzionePuntiIntegrale(int a, int b);
