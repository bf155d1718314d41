/*
 * Counts combinations in double precision; the functions after the first multiply two such counts,
 * one for each group.
 */
#include "core/Combinatoria.h"

#include <cmath>

double Combinazioni(double n, double k, double c)
{
    n -= c;
    k -= c;
    if (n < 0 || k < 0 || n < k)
        return 0;
    double numeratore = 1;
    double denominatore = 1;
    for (double i = 0; i < k; ++i) {
        numeratore *= n - i;
        denominatore *= k - i;
    }
    return numeratore / denominatore;
}

double CombinazioniBanco(double a, double b, double c)
{
    if (a == 0 || a > 5 || b == 0 || c == 0 || b + c < 6)
        return 0;
    const double r = Combinazioni(b, a, 0) * Combinazioni(c, 6 - a, 0);
    return std::isfinite(r) ? r : 0;
}

std::array<int32_t, 11> DistribuzionePuntiIntegrale(int a, int b)
{
    std::array<int32_t, 11> punti{};
    if (a < 0 || a > 10 || b < 10 || b > 20)
        return punti;
    // The other 10 - p numbers come from the b - a not drawn: a = 2, b = 12 gives 1, 20 and 45 for
    // p = 0, 1, 2.
    for (int p = 0; p <= 10; ++p)
        punti[p] = int32_t(Combinazioni(a, p, 0) * Combinazioni(b - a, 10 - p, 0));
    return punti;
}
