#pragma once

#include "core/Colonna.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// A number set as a 20-bit index (numbers 1..10 in bits 0..9, 11..20 in bits 10..19), so
// that tables over every possible set fit in an array.
inline constexpr uint32_t chiaveColonna(Colonna c)
{
    return (c & 0x3FFu) | ((c >> 6) & 0xFFC00u);
}
inline constexpr uint32_t numeroChiaviColonna = 1u << 20;

// Calls f on every subset of c that holds exactly `quanti` of its numbers; stops as soon as
// f returns false, and then returns false.
template <typename F>
bool perOgniSottoinsieme(Colonna c, int quanti, F &&f)
{
    std::array<Colonna, 32> bit{};
    int k = 0;
    for (Colonna resto = c; resto != 0; resto &= resto - 1)
        bit[size_t(k++)] = resto & (~resto + 1);
    if (quanti < 0 || quanti > k)
        return true;
    // The shorter of the two choices is enumerated: the numbers kept or the numbers left out.
    const bool tolti = k - quanti < quanti;
    const int r = tolti ? k - quanti : quanti;
    std::array<int, 32> indice{};
    for (int i = 0; i < r; ++i)
        indice[size_t(i)] = i;
    for (;;) {
        Colonna scelti = 0;
        for (int i = 0; i < r; ++i)
            scelti |= bit[size_t(indice[size_t(i)])];
        if (!f(tolti ? c ^ scelti : scelti))
            return false;
        int i = r - 1;
        while (i >= 0 && indice[size_t(i)] == k - r + i)
            --i;
        if (i < 0)
            return true;
        ++indice[size_t(i)];
        for (int j = i + 1; j < r; ++j)
            indice[size_t(j)] = indice[size_t(j - 1)] + 1;
    }
}

// A set of number sets, one bit for each possible set.
class InsiemeColonne
{
public:
    InsiemeColonne() : m_bit(numeroChiaviColonna / 64, 0) {}

    bool contiene(Colonna c) const
    {
        const uint32_t k = chiaveColonna(c);
        return (m_bit[k >> 6] >> (k & 63)) & 1u;
    }
    // True when c was not in the set yet.
    bool aggiungi(Colonna c)
    {
        const uint32_t k = chiaveColonna(c);
        const uint64_t b = uint64_t(1) << (k & 63);
        const bool nuova = (m_bit[k >> 6] & b) == 0;
        m_bit[k >> 6] |= b;
        return nuova;
    }

private:
    std::vector<uint64_t> m_bit;
};
