/*
 * Checks or clamps the settings of a guarantee and derives from them the subset counts, the
 * weights by shared points and the window size.
 */
#include "engine/riduzione/Garanzia.h"

bool Garanzia::valida() const
{
    return giocata >= 1 && giocata <= 20 && su >= 1 && su <= giocata && punti >= 0 && punti <= su &&
           (!ortogonale() || su <= 10);
}

Garanzia Garanzia::normalizzata() const
{
    Garanzia g = *this;
    g.giocata = g.giocata < 1 ? 1 : (g.giocata > 20 ? 20 : g.giocata);
    g.su = g.su < 1 ? 1 : (g.su > g.giocata ? g.giocata : g.su);
    // Falls back to the plain guarantee: 15 numbers with su 12 become su 15. It precedes the clamp
    // of punti, which depends on su.
    if (g.ortogonale() && g.su > 10)
        g.su = g.giocata;
    g.punti = g.punti < 0 ? 0 : (g.punti > g.su ? g.su : g.punti);
    return g;
}

int Garanzia::sottoinsiemi() const
{
    return ortogonale() ? int(binomiale(giocata, su)) : 1;
}

int64_t binomiale(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

Pesi pesiCopertura(const Garanzia &garanzia)
{
    Pesi pesi{};
    for (int p = 0; p < int(pesi.size()); ++p)
        pesi[p] =
            p >= garanzia.punti ? binomiale(p > garanzia.giocata ? garanzia.giocata : p, garanzia.punti) : 0;
    return pesi;
}

Pesi pesiScelta(const Garanzia &garanzia)
{
    Pesi pesi = pesiCopertura(garanzia);
    for (int p = garanzia.giocata; p < int(pesi.size()); ++p)
        pesi[p] *= 1000;
    return pesi;
}

int FinestraRiduzione(int velocita)
{
    static constexpr std::array<int, 11> finestre = {30000, 20000, 15000, 10000, 7500, 5000,
                                                     2500,  1500,  1000,  500,   100};
    return velocita >= 0 && velocita <= 10 ? finestre[velocita] : 5000;
}
