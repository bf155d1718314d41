#pragma once

// Written from the coverage rule alone, sharing no code with the reductions: a column is
// covered when each set it stands for (the column, or every e-subset of its first n numbers
// when e < n) has a chosen column sharing more than g numbers with it, or v sharing g.

#include <bit>
#include <cstdint>
#include <vector>

namespace oracolo {

inline int comuni(uint32_t a, uint32_t b)
{
    return std::popcount(a & b & 0x03FF03FFu);
}

inline std::vector<uint32_t> numeri(uint32_t colonna)
{
    std::vector<uint32_t> bit;
    for (int b = 0; b < 26; ++b)
        if ((b < 10 || b >= 16) && ((colonna >> b) & 1u))
            bit.push_back(1u << b);
    return bit;
}

inline bool insiemeCoperto(uint32_t insieme, const std::vector<uint32_t> &scelte, int g, int v)
{
    int esatte = 0;
    for (uint32_t r : scelte) {
        const int p = comuni(insieme, r);
        if (p > g)
            return true;
        if (p == g)
            ++esatte;
    }
    return esatte >= (v < 1 ? 1 : v);
}

// Every e-subset of the first n numbers of the column, by walking all bit patterns.
inline std::vector<uint32_t> sottoinsiemi(uint32_t colonna, int e, int n)
{
    std::vector<uint32_t> bit = numeri(colonna);
    if (int(bit.size()) > n)
        bit.resize(std::size_t(n));
    std::vector<uint32_t> uscita;
    for (uint32_t scelta = 0; scelta < (1u << bit.size()); ++scelta) {
        if (std::popcount(scelta) != e)
            continue;
        uint32_t s = 0;
        for (std::size_t i = 0; i < bit.size(); ++i)
            if ((scelta >> i) & 1u)
                s |= bit[i];
        uscita.push_back(s);
    }
    return uscita;
}

inline bool colonnaCoperta(uint32_t colonna, const std::vector<uint32_t> &scelte, int g, int e, int n, int v)
{
    if (e >= n)
        return insiemeCoperto(colonna, scelte, g, v);
    for (uint32_t t : sottoinsiemi(colonna, e, n))
        if (!insiemeCoperto(t, scelte, g, v))
            return false;
    return true;
}

inline int64_t quanteCoperte(const std::vector<uint32_t> &accettate, const std::vector<uint32_t> &scelte,
                             int g, int e, int n, int v)
{
    int64_t c = 0;
    for (uint32_t a : accettate)
        c += colonnaCoperta(a, scelte, g, e, n, v);
    return c;
}

} // namespace oracolo
