#pragma once

#include <cstdint>
#include <random>

// The search's own random source. The program's generator repeats after 2^24 values, which a
// search draws in seconds; this one is a 64-bit Mersenne Twister, which the C++ standard fixes
// to the same sequence everywhere, and the reduction to a range is ours, so that a seed gives
// the same matrix on every platform.
class CasualeRicerca
{
public:
    explicit CasualeRicerca(uint64_t seme) : m_motore(seme) {}

    // A value 0 <= r < n (n > 0).
    uint64_t sotto(uint64_t n) { return m_motore() % n; }
    // True with probability `parti` in a million.
    bool ogni(uint64_t parti) { return sotto(1000000) < parti; }

private:
    std::mt19937_64 m_motore;
};
