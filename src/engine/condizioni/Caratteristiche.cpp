/*
 * Derives features of a column by bit arithmetic on two layouts: the two-word set, with numbers
 * 1..10 in bits 0..9 and 11..20 in bits 16..25, and the 20-bit sequence, where neighbouring
 * numbers are neighbouring bits. Pair counts use the first, run counts the second, and the parity
 * walk takes a mask indexed by position. Nothing is kept between calls.
 */
#include "engine/condizioni/Caratteristiche.h"

namespace {

// Bit b moves to bit 9-b, so 1 becomes 512; the table is computed at compile time.
constexpr std::array<uint16_t, 1024> costruisciRovesciati()
{
    std::array<uint16_t, 1024> t{};
    for (unsigned v = 0; v < 1024; ++v) {
        unsigned r = 0;
        for (int b = 0; b < 10; ++b)
            if (v & (1u << b))
                r |= 1u << (9 - b);
        t[v] = uint16_t(r);
    }
    return t;
}
constexpr std::array<uint16_t, 1024> rovesciati = costruisciRovesciati();

} // namespace

int contaParalleli(Colonna c)
{
    return contaBit(c & (c >> 16) & 0x3FFu);
}

int contaSimmetrie(Colonna c)
{
    // n of 1..10 is bit n-1 of the first word, 21-n is bit 10-n of the second.
    return contaBit(c & rovesciati[(c >> 16) & 0x3FFu]);
}

int consecutiviMassimi(uint32_t sequenza)
{
    return corsaMassima(sequenza);
}

int interruzioni(uint32_t sequenza)
{
    // A run starts at a set bit whose lower neighbour is clear. Numbers 1, 2, 5 have two starts,
    // hence one break.
    const int corse = contaBit(sequenza & ~(sequenza << 1));
    return corse > 0 ? corse - 1 : 0;
}

std::array<uint8_t, 21> sequele(uint32_t sequenza)
{
    std::array<uint8_t, 21> conta{};
    while (sequenza != 0) {
        const uint32_t inizio = sequenza & (0u - sequenza);
        // Adding the lowest bit carries through the run: 0110 plus 0010 gives 1000, so corsa is
        // 0110, length 2.
        const uint32_t dopo = (sequenza + inizio) & ~sequenza; // the first clear bit above the run
        const uint32_t corsa = dopo - inizio;
        ++conta[size_t(contaBit(corsa))];
        sequenza &= ~corsa;
    }
    return conta;
}

// Each arm narrows lo..hi by at least one, so the walk ends. With even numbers at positions 1 and
// 3 of 1..4, a walk from the left jumps to 3, then closes on 2 after two arms.
EsitoVortice camminaVortice(uint32_t posizioniPari, int campoMin, int campoMax, bool daDestra)
{
    auto segno = [posizioniPari](int p) { return (posizioniPari >> (p - 1)) & 1u; };
    int lo = campoMin;
    int hi = campoMax;
    bool aSinistra = !daDestra;
    uint32_t cur = segno(aSinistra ? lo : hi);
    int bracci = 0;
    while (lo < hi) {
        if (aSinistra) {
            int j = hi;
            while (j > lo && segno(j) != cur)
                --j;
            if (j > lo) {
                hi = j;
                ++lo;
                aSinistra = false;
                cur = segno(hi);
            } else {
                // With no match on the far side, the start moves one step inward and the direction
                // is kept.
                ++lo;
                cur = segno(lo);
            }
        } else {
            int j = lo;
            while (j < hi && segno(j) != cur)
                ++j;
            if (j < hi) {
                lo = j;
                --hi;
                aSinistra = true;
                cur = segno(lo);
            } else {
                --hi;
                cur = segno(hi);
            }
        }
        ++bracci;
    }
    return {lo, bracci, segno(lo) != 0};
}

std::array<uint8_t, 19> distanze(const ColonnaInEsame &c)
{
    std::array<uint8_t, 19> d{};
    for (int i = 0; i + 1 < c.giocata; ++i)
        d[size_t(i)] = uint8_t(c.numeri[size_t(i) + 1] - c.numeri[size_t(i)]);
    return d;
}
