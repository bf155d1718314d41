#pragma once

#include "core/Colonna.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The k-number subsets of one column, in lexicographic order of the chosen positions (the
// last position varying fastest), each with the counter the coverage test keeps for it.
// 3432 = C(14, 7), the most subsets a column of at most 14 numbers has.
class TabellaCombinazioni
{
public:
    static constexpr int capacita = 3432;

    int quanti() const { return m_quanti; }
    Colonna sottoinsieme(int i) const { return m_sottoinsiemi[std::size_t(i)]; }
    uint16_t &contatore(int i) { return m_contatori[std::size_t(i)]; }
    const Colonna *dati() const { return m_sottoinsiemi.data(); }

    // Writes the k-subsets of numeri[0..quanti-1] with zeroed counters. Only k from 1 to 10
    // and lists of at most 14 numbers are handled; anything else leaves the table as it was.
    void CombinazioniNumeri(const int *numeri, int k, int quanti);
    // The same for the numbers of a column taken ascending; quanti caps how many of them.
    void CombinazioniColonna(Colonna colonna, int k, int quanti);

private:
    std::array<Colonna, capacita> m_sottoinsiemi{};
    std::array<uint16_t, capacita> m_contatori{};
    int m_quanti = 0;
};

// The numbers of a column ascending, into numeri (room for 20); returns how many.
int numeriDellaColonna(Colonna colonna, int *numeri);

// The k-subsets of the first `quanti` numbers of a column, in the table's order, into uscita
// (room for TabellaCombinazioni::capacita); returns how many, 0 when k is not 1..10 or the
// column holds fewer than k numbers.
int sottoinsiemiColonna(Colonna colonna, int k, int quanti, Colonna *uscita);

// Every union of k of the number bits of maschera, in the table's order, into uscita (which
// keeps its room from call to call).
void unioniDiBit(Colonna maschera, int k, std::vector<Colonna> &uscita);

// Calls f(set) for every set made of j numbers of dentro and k numbers of fuori; a and b are
// working lists kept by the caller.
template <class F>
void perUnioni(Colonna dentro, int j, Colonna fuori, int k, std::vector<Colonna> &a, std::vector<Colonna> &b,
               F f)
{
    unioniDiBit(dentro, j, a);
    unioniDiBit(fuori, k, b);
    for (Colonna x : a)
        for (Colonna y : b)
            f(x | y);
}

// Calls f on every subset of c that holds exactly `quanti` of its numbers, with no limit on the
// size of c; stops as soon as f returns false, and then returns false. The shorter of the two
// choices is walked (the numbers kept or the numbers left out), so the 10-number subsets of a
// 14-number column cost four picks each.
template <typename F>
bool perOgniSottoinsieme(Colonna c, int quanti, F &&f)
{
    std::array<Colonna, 32> bit{};
    int k = 0;
    for (Colonna resto = c; resto != 0; resto &= resto - 1)
        bit[std::size_t(k++)] = resto & (~resto + 1);
    if (quanti < 0 || quanti > k)
        return true;
    const bool tolti = k - quanti < quanti;
    const int r = tolti ? k - quanti : quanti;
    std::array<int, 32> indice{};
    for (int i = 0; i < r; ++i)
        indice[std::size_t(i)] = i;
    for (;;) {
        Colonna scelti = 0;
        for (int i = 0; i < r; ++i)
            scelti |= bit[std::size_t(indice[std::size_t(i)])];
        if (!f(tolti ? c ^ scelti : scelti))
            return false;
        int i = r - 1;
        while (i >= 0 && indice[std::size_t(i)] == k - r + i)
            --i;
        if (i < 0)
            return true;
        ++indice[std::size_t(i)];
        for (int j = i + 1; j < r; ++j)
            indice[std::size_t(j)] = indice[std::size_t(j - 1)] + 1;
    }
}
