#pragma once

#include "core/Colonna.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// Column sets the tests reduce.
namespace dati {

// Every column of k numbers drawn from the given numbers, in increasing lexicographic order.
inline std::vector<Colonna> integrale(const std::vector<int> &numeri, int k)
{
    std::vector<Colonna> colonne;
    const int n = int(numeri.size());
    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pos[std::size_t(i)] = i;
    for (;;) {
        Colonna c = 0;
        for (int p : pos)
            c |= bitNumero(numeri[std::size_t(p)]);
        colonne.push_back(c);
        int i = k - 1;
        while (i >= 0 && pos[std::size_t(i)] == n - k + i)
            --i;
        if (i < 0)
            return colonne;
        ++pos[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            pos[std::size_t(j)] = pos[std::size_t(j - 1)] + 1;
    }
}

inline std::vector<int> daUnoA(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

inline Colonna colonna(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    return c;
}

// A random share of the integral development, in a random order: what conditions leave.
inline std::vector<Colonna> condizionate(const std::vector<int> &numeri, int k, double quota, uint32_t seme)
{
    std::mt19937 gen(seme);
    std::vector<Colonna> tutte = integrale(numeri, k);
    std::shuffle(tutte.begin(), tutte.end(), gen);
    tutte.resize(std::max<std::size_t>(1, std::size_t(double(tutte.size()) * quota)));
    return tutte;
}

} // namespace dati
