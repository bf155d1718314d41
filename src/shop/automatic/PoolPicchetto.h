#pragma once

#include "core/Colonna.h"

#include <array>
#include <cstdint>
#include <vector>

class Casuale;

// The numbers a shop tool may draw, each as likely as its weight in the chosen picchetto: the
// numbers 1..20 in ascending order, each usable one (allowed and weighing above 0) entered as
// many times in a row as its weight. A draw takes an entry at a uniformly random position; the
// pool never changes, so a number already taken comes again and is passed over until the set
// being filled holds its count.
class PoolPicchetto
{
public:
    // ammessi[n] and pesi[n] for numbers 1..20 (entry 0 unused).
    PoolPicchetto(const std::array<int16_t, 21> &ammessi, const std::array<int, 21> &pesi);

    // P, the entries of the pool: the weights of the usable numbers added up.
    int dimensione() const { return int(m_voci.size()); }
    // U, the distinct numbers that can come.
    int utilizzabili() const { return m_utilizzabili; }
    // The seed of a reproducible generation: P / 3 rounded to the nearest whole number, at
    // least 1.
    int seme() const;

    // One draw: the entry at position Int(Rnd x P + 1).
    int estrai(Casuale &casuale) const;
    // Draws into the set until it holds quanti numbers, passing over the numbers of esclusi.
    // The caller makes sure enough usable numbers lie outside esclusi.
    Colonna riempi(Colonna insieme, int quanti, Casuale &casuale, Colonna esclusi = 0) const;

private:
    std::vector<uint8_t> m_voci;
    int m_utilizzabili = 0;
};
