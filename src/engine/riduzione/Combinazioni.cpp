/*
 * Lists the k-element subsets of a column's numbers as bit masks. Two walkers advance an array of
 * ascending positions: one takes a bounded list of numbers and writes to a caller's buffer, the
 * other takes the bits of a mask and fills a growing vector. The table and the column functions go
 * through the first.
 */
#include "engine/riduzione/Combinazioni.h"

namespace {

int sottoinsiemiNumeri(const int *numeri, int k, int quanti, Colonna *uscita)
{
    // The limits also protect the buffers: posizione has ten places, and 14 numbers give at most
    // 3432 sets, the room uscita must have.
    if (k < 1 || k > 10 || quanti < k || quanti > 14)
        return 0;
    std::array<int, 10> posizione{};
    for (int i = 0; i < k; ++i)
        posizione[std::size_t(i)] = i;
    int scritti = 0;
    for (;;) {
        Colonna s = 0;
        for (int i = 0; i < k; ++i)
            s |= bitNumero(numeri[posizione[std::size_t(i)]]);
        uscita[scritti++] = s;
        // Finds the rightmost position that can still move, advances it and packs the later ones
        // right behind it. With k = 2 and quanti = 4, {0,3} is followed by {1,2}, and {2,3} ends
        // the walk after 6 sets.
        int i = k - 1;
        while (i >= 0 && posizione[std::size_t(i)] == quanti - k + i)
            --i;
        if (i < 0)
            return scritti;
        ++posizione[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            posizione[std::size_t(j)] = posizione[std::size_t(j - 1)] + 1;
    }
}

} // namespace

int numeriDellaColonna(Colonna colonna, int *numeri)
{
    int quanti = 0;
    for (int n = 1; n <= 20; ++n)
        if (contieneNumero(colonna, n))
            numeri[quanti++] = n;
    return quanti;
}

int sottoinsiemiColonna(Colonna colonna, int k, int quanti, Colonna *uscita)
{
    std::array<int, 20> numeri{};
    const int presenti = numeriDellaColonna(colonna, numeri.data());
    return sottoinsiemiNumeri(numeri.data(), k, quanti < presenti ? quanti : presenti, uscita);
}

void TabellaCombinazioni::CombinazioniNumeri(const int *numeri, int k, int quanti)
{
    const int scritti = sottoinsiemiNumeri(numeri, k, quanti, m_sottoinsiemi.data());
    if (scritti == 0)
        return;
    // Only the counters of the new subsets are cleared; entries from m_quanti on may hold values
    // of an earlier, larger fill.
    for (int i = 0; i < scritti; ++i)
        m_contatori[std::size_t(i)] = 0;
    m_quanti = scritti;
}

void TabellaCombinazioni::CombinazioniColonna(Colonna colonna, int k, int quanti)
{
    std::array<int, 20> numeri{};
    const int presenti = numeriDellaColonna(colonna, numeri.data());
    CombinazioniNumeri(numeri.data(), k, quanti < presenti ? quanti : presenti);
}

void unioniDiBit(Colonna maschera, int k, std::vector<Colonna> &uscita)
{
    uscita.clear();
    std::array<Colonna, 32> bit{};
    int n = 0;
    // Takes the lowest set bit and then drops it, so the bits come out ascending: 12 gives 4, then
    // 8.
    for (Colonna m = maschera & mascheraNumeri; m != 0; m &= m - 1)
        bit[std::size_t(n++)] = m & (~m + 1);
    // k = 0 passes, and the loop then stores one empty set, so perUnioni still visits every set of
    // its other list.
    if (k < 0 || k > n)
        return;
    std::array<int, 32> pos{};
    for (int i = 0; i < k; ++i)
        pos[std::size_t(i)] = i;
    for (;;) {
        Colonna m = 0;
        for (int i = 0; i < k; ++i)
            m |= bit[std::size_t(pos[std::size_t(i)])];
        uscita.push_back(m);
        int i = k - 1;
        while (i >= 0 && pos[std::size_t(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++pos[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            pos[std::size_t(j)] = pos[std::size_t(j - 1)] + 1;
    }
}
