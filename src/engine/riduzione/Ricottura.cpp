/*
 * Pure arithmetic for the optimisation's restarts, cooling and acceptance, with no state kept
 * between calls.
 */
#include "engine/riduzione/Ricottura.h"

#include "core/Arrotonda.h"

int limiteCicli(int64_t tentativo, const Garanzia &garanzia)
{
    // Attempts 1 to 4 start from 3 to 6, then attempt 5 drops back to 4.
    int64_t l = tentativo >= 5 ? (tentativo - 1) / 4 + 3 : tentativo + 2;
    const int v = garanzia.vinciteRichieste();
    if (v >= 2)
        l += v - 1;
    const int margine = garanzia.su - garanzia.punti;
    if (margine == 0)
        l += 3;
    else if (margine == 1)
        l += 1;
    else
        l += margine + 1;
    return int(l);
}

float raffredda(float temperatura, int64_t tentativo)
{
    if (tentativo == 3 || temperatura >= 60.0f)
        return temperatura * 0.995f;
    if (temperatura >= 15.0f)
        return temperatura * 0.99f;
    if (temperatura >= 8.0f)
        return temperatura * 0.97f;
    return temperatura * 0.95f;
}

int sogliaAccettazione(float temperatura, int64_t colonneNuove, int64_t colonneCorrenti)
{
    if (colonneCorrenti <= 0)
        return 0;
    // Growth in percent: 103 columns against 100 give 3, so temperature 60 yields 200, one draw in
    // five. Growth under 1 counts as 1.
    float d = float(colonneNuove) * 100.0f / float(colonneCorrenti) - 100.0f;
    if (d < 1.0f)
        d = 1.0f;
    const float p = temperatura / d * 10.0f;
    return int(ArrotondaPari(double(p)));
}
