#pragma once

#include "engine/riduzione/PuntiInBlocco.h"

#include <cstdint>
#include <vector>

// A set of number sets, one bit for each possible set.
class InsiemeColonne
{
public:
    InsiemeColonne() : m_bit(dimensioneIndiceDenso / 64, 0) {}

    bool contiene(Colonna c) const
    {
        const uint32_t k = indiceDenso(c);
        return (m_bit[k >> 6] >> (k & 63)) & 1u;
    }
    // True when c was not in the set yet.
    bool aggiungi(Colonna c)
    {
        const uint32_t k = indiceDenso(c);
        const uint64_t b = uint64_t(1) << (k & 63);
        const bool nuova = (m_bit[k >> 6] & b) == 0;
        m_bit[k >> 6] |= b;
        return nuova;
    }

private:
    std::vector<uint64_t> m_bit;
};
