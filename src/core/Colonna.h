#pragma once

#include <bit>
#include <cstdint>

// A set of numbers 1..20 as it lies in a column record: numbers 1..10 are bits 0..9 of the
// first 16-bit word (the low half), numbers 11..20 bits 0..9 of the second (the high half).
using Colonna = uint32_t;

// Only the twenty number bits carry meaning; anything else read from a file is dropped.
inline constexpr Colonna mascheraNumeri = 0x03FF03FFu;

inline constexpr Colonna colonnaDaParole(uint16_t prima, uint16_t seconda)
{
    return (Colonna(prima) | (Colonna(seconda) << 16)) & mascheraNumeri;
}
inline constexpr uint16_t primaParola(Colonna c)
{
    return uint16_t(c & 0xFFFFu);
}
inline constexpr uint16_t secondaParola(Colonna c)
{
    return uint16_t(c >> 16);
}

// The bit of number n (1..20).
inline constexpr Colonna bitNumero(int n)
{
    return n <= 10 ? Colonna(1) << (n - 1) : Colonna(1) << (n - 11 + 16);
}
inline constexpr bool contieneNumero(Colonna c, int n)
{
    return (c & bitNumero(n)) != 0;
}
inline constexpr int quantiNumeri(Colonna c)
{
    return std::popcount(c & mascheraNumeri);
}

// Points between two number sets: the numbers they share.
inline constexpr int Punti(Colonna a, Colonna b)
{
    return std::popcount(a & b & mascheraNumeri);
}
