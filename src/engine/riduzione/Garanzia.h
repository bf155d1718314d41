#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The guarantee a reduction keeps: every accepted column must meet, among the chosen
// columns, `vincite` columns sharing `punti` numbers with it (or one sharing more). When `su`
// is below the numbers per column the rule holds on every `su`-number subset of the column
// instead of the column itself (the orthogonal guarantee).
struct Garanzia
{
    int punti = 9;    // g: guaranteed points
    int su = 10;      // e: drawn numbers the guarantee holds on
    int vincite = 1;  // v: chosen columns that must reach g together
    int giocata = 10; // n: numbers per column

    // The settings the configuration dialog allows.
    bool valida() const;
    // Brought within them (e <= n, g <= e), so that every column can be covered.
    Garanzia normalizzata() const;
    bool ortogonale() const { return su < giocata; }
    // A guarantee asking for no wins is kept as one win.
    int vinciteRichieste() const { return vincite < 1 ? 1 : vincite; }
    // Subsets of su numbers per column (1 when not orthogonal).
    int sottoinsiemi() const;
    // Number-swap passes of the column choice.
    int passate() const { return su - punti == 0 ? 1 : su - punti; }
};

// C(n, k) as an exact integer; 0 outside 0 <= k <= n.
int64_t binomiale(int n, int k);

// Weights of the shared points 0..20 in the orthogonal choice: C(p, g) from g on, the weight
// of a whole column (p = n, and anything above it) a thousand times that, so that a pending
// column identical to the candidate outweighs its neighbours.
using Pesi = std::array<int64_t, 21>;
Pesi pesiScelta(const Garanzia &garanzia);
// The same without the factor: how many g-subsets the shared points hold.
Pesi pesiCopertura(const Garanzia &garanzia);

// Pending-window size for the reduction speed of the configuration (0 slowest .. 10).
int FinestraRiduzione(int velocita);

// Most chosen columns held in memory at once, and most kept by a minimum difference.
inline constexpr int massimoColonneRidotte = 30000;
