/*
 * Scores one column against an array of others by the numbers they share, in four forms: how many
 * reach g, the highest score, a tally per score and a bit per column. Each exported function picks
 * the AVX-512, AVX2 or plain loop at run time from istruzioniMacchina, so a change of meaning has
 * to be made in all three. A vector loop handles full blocks of 16 or 8 columns and passes the
 * rest to the plain loop, which therefore takes a start and an end index.
 */
#include "engine/riduzione/PuntiVettoriali.h"

#include "engine/IstruzioniMacchina.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CV_VETTORI_X86 1
#endif

namespace {

// No two sets of numbers 1..20 share more.
constexpr uint32_t puntiPossibili = 20;

inline uint32_t punti(Colonna x, Colonna c)
{
    return uint32_t(std::popcount(x & c & mascheraNumeri));
}

int64_t quanteAlmenoSemplice(Colonna x, const Colonna *colonne, int da, int a, uint32_t g)
{
    int64_t s = 0;
    for (int i = da; i < a; ++i)
        s += punti(x, colonne[i]) >= g;
    return s;
}

// Adds to conti without clearing it, for scores from g to 20, so conti needs room up to index 20.
void contaPerPuntiSemplice(Colonna x, const Colonna *colonne, int da, int a, uint32_t g, int64_t *conti)
{
    for (int i = da; i < a; ++i) {
        const uint32_t p = punti(x, colonne[i]);
        if (p >= g)
            ++conti[p];
    }
}

// massimo is the best score known so far, which lets a vector loop carry its result into the tail.
uint32_t puntiMassimiSemplice(Colonna x, const Colonna *colonne, int da, int a, uint32_t massimo)
{
    for (int i = da; i < a; ++i)
        massimo = std::max(massimo, punti(x, colonne[i]));
    return massimo;
}

// Bits da..a-1 of segni, which the caller has cleared.
void segnaAlmenoSemplice(Colonna x, const Colonna *colonne, int da, int a, uint32_t g, uint64_t *segni)
{
    // Column i owns bit i % 64 of word i / 64: column 70 is bit 6 of word 1.
    for (int i = da; i < a; ++i)
        if (punti(x, colonne[i]) >= g)
            segni[i / 64] |= uint64_t(1) << (i % 64);
}

#ifdef CV_VETTORI_X86

// Points of eight columns at once: set bits counted a nibble at a time through a table.
__attribute__((target("avx2"))) inline __m256i punti8(__m256i x, const Colonna *colonne)
{
    // The shuffle looks up within each 128-bit half, so the 16 counts stand there twice.
    const __m256i tabella = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2,
                                             2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i v = _mm256_and_si256(x, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(colonne)));
    const __m256i basso = _mm256_shuffle_epi8(tabella, _mm256_and_si256(v, nibble));
    // The 16-bit shift drags bits in from the neighbouring byte, which the mask removes. A byte
    // 0xB3 gives 2 for its low nibble and 3 for the high one, 5 in all.
    const __m256i alto = _mm256_shuffle_epi8(tabella, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
    const __m256i perByte = _mm256_add_epi8(basso, alto);
    // Neighbouring byte counts are added into 16-bit sums, then those into 32-bit ones; at 8 or
    // less per byte neither step can overflow.
    const __m256i perParola = _mm256_maddubs_epi16(perByte, _mm256_set1_epi8(1));
    return _mm256_madd_epi16(perParola, _mm256_set1_epi16(1));
}

__attribute__((target("avx2"))) int64_t quanteAlmenoAvx2(Colonna x, const Colonna *colonne, int quante,
                                                         uint32_t g)
{
    const __m256i vx = _mm256_set1_epi32(int(x & mascheraNumeri));
    // AVX2 offers only a signed greater-than here, so the test for at least g compares with g - 1.
    // This also holds for g = 0, where the threshold is -1 and every column passes.
    const __m256i soglia = _mm256_set1_epi32(int(g) - 1);
    // Rounds down to a multiple of 8: 21 columns give 16 here and 5 in the tail.
    const int pieni = quante & ~7;
    int64_t s = 0;
    for (int i = 0; i < pieni; i += 8) {
        const __m256i oltre = _mm256_cmpgt_epi32(punti8(vx, colonne + i), soglia);
        // One bit per lane is taken from the sign bits, so the popcount is the number of lanes
        // that passed.
        s += std::popcount(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(oltre))));
    }
    return s + quanteAlmenoSemplice(x, colonne, pieni, quante, g);
}

__attribute__((target("avx2"))) uint32_t puntiMassimiAvx2(Colonna x, const Colonna *colonne, int quante)
{
    const __m256i vx = _mm256_set1_epi32(int(x & mascheraNumeri));
    const int pieni = quante & ~7;
    // Stays zero with fewer than 8 columns, so the tail alone decides.
    __m256i massimo = _mm256_setzero_si256();
    for (int i = 0; i < pieni; i += 8)
        massimo = _mm256_max_epu32(massimo, punti8(vx, colonne + i));
    alignas(32) uint32_t corsie[8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(corsie), massimo);
    uint32_t m = 0;
    for (uint32_t c : corsie)
        m = std::max(m, c);
    return puntiMassimiSemplice(x, colonne, pieni, quante, m);
}

__attribute__((target("avx2"))) void contaPerPuntiAvx2(Colonna x, const Colonna *colonne, int quante,
                                                       uint32_t g, int64_t *conti)
{
    // No column shares more numbers than x holds, so higher scores need no comparison.
    const uint32_t massimo = uint32_t(quantiNumeri(x));
    const __m256i vx = _mm256_set1_epi32(int(x & mascheraNumeri));
    const int pieni = quante & ~7;
    for (int i = 0; i < pieni; i += 8) {
        const __m256i p = punti8(vx, colonne + i);
        for (uint32_t t = g; t <= massimo; ++t) {
            const __m256i uguali = _mm256_cmpeq_epi32(p, _mm256_set1_epi32(int(t)));
            conti[t] += std::popcount(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(uguali))));
        }
    }
    contaPerPuntiSemplice(x, colonne, pieni, quante, g, conti);
}

__attribute__((target("avx2"))) void segnaAlmenoAvx2(Colonna x, const Colonna *colonne, int quante,
                                                     uint32_t g, uint64_t *segni)
{
    const __m256i vx = _mm256_set1_epi32(int(x & mascheraNumeri));
    const __m256i soglia = _mm256_set1_epi32(int(g) - 1);
    const int pieni = quante & ~7;
    for (int i = 0; i < pieni; i += 8) {
        const __m256i oltre = _mm256_cmpgt_epi32(punti8(vx, colonne + i), soglia);
        const uint64_t m = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(oltre)));
        // i is a multiple of 8, so the eight bits never cross a word: i = 72 fills bits 8 to 15 of
        // word 1.
        segni[i / 64] |= m << (i % 64);
    }
    segnaAlmenoSemplice(x, colonne, pieni, quante, g, segni);
}

// Compiles these functions for AVX-512 whatever the build target is, so they may run only where
// the processor has both features.
#define CV_AVX512 __attribute__((target("avx512f,avx512vpopcntdq")))

CV_AVX512 inline __m512i punti16(__m512i x, const Colonna *colonne)
{
    return _mm512_popcnt_epi32(_mm512_and_si512(x, _mm512_loadu_si512(colonne)));
}

CV_AVX512 int64_t quanteAlmenoAvx512(Colonna x, const Colonna *colonne, int quante, uint32_t g)
{
    const __m512i vx = _mm512_set1_epi32(int(x & mascheraNumeri));
    // An unsigned at-least comparison exists here, so g is used as it is.
    const __m512i soglia = _mm512_set1_epi32(int(g));
    const int pieni = quante & ~15;
    int64_t s = 0;
    for (int i = 0; i < pieni; i += 16)
        s += std::popcount(unsigned(_mm512_cmpge_epu32_mask(punti16(vx, colonne + i), soglia)));
    return s + quanteAlmenoSemplice(x, colonne, pieni, quante, g);
}

CV_AVX512 uint32_t puntiMassimiAvx512(Colonna x, const Colonna *colonne, int quante)
{
    const __m512i vx = _mm512_set1_epi32(int(x & mascheraNumeri));
    const int pieni = quante & ~15;
    __m512i massimo = _mm512_setzero_si512();
    for (int i = 0; i < pieni; i += 16)
        // The masked form: GCC 12 warns of an undefined operand inside the plain one.
        massimo = _mm512_mask_max_epu32(massimo, 0xFFFF, massimo, punti16(vx, colonne + i));
    alignas(64) uint32_t corsie[16];
    _mm512_store_si512(corsie, massimo);
    uint32_t m = 0;
    for (uint32_t c : corsie)
        m = std::max(m, c);
    return puntiMassimiSemplice(x, colonne, pieni, quante, m);
}

CV_AVX512 void contaPerPuntiAvx512(Colonna x, const Colonna *colonne, int quante, uint32_t g, int64_t *conti)
{
    const uint32_t massimo = uint32_t(quantiNumeri(x));
    const __m512i vx = _mm512_set1_epi32(int(x & mascheraNumeri));
    const int pieni = quante & ~15;
    for (int i = 0; i < pieni; i += 16) {
        const __m512i p = punti16(vx, colonne + i);
        for (uint32_t t = g; t <= massimo; ++t)
            conti[t] += std::popcount(unsigned(_mm512_cmpeq_epu32_mask(p, _mm512_set1_epi32(int(t)))));
    }
    contaPerPuntiSemplice(x, colonne, pieni, quante, g, conti);
}

CV_AVX512 void segnaAlmenoAvx512(Colonna x, const Colonna *colonne, int quante, uint32_t g, uint64_t *segni)
{
    const __m512i vx = _mm512_set1_epi32(int(x & mascheraNumeri));
    const __m512i soglia = _mm512_set1_epi32(int(g));
    const int pieni = quante & ~15;
    for (int i = 0; i < pieni; i += 16) {
        const uint64_t m = _mm512_cmpge_epu32_mask(punti16(vx, colonne + i), soglia);
        // Sixteen divides 64, so i = 80 fills bits 16 to 31 of word 1 without spilling over.
        segni[i / 64] |= m << (i % 64);
    }
    segnaAlmenoSemplice(x, colonne, pieni, quante, g, segni);
}

#endif

} // namespace

int64_t quanteAlmeno(Colonna x, const Colonna *colonne, int quante, uint32_t g)
{
    // No column can score above 20. The early return also keeps g small enough for the signed
    // lanes of the AVX2 loop.
    if (g > puntiPossibili)
        return 0;
#ifdef CV_VETTORI_X86
    switch (istruzioniMacchina()) {
    case IstruzioniMacchina::Avx512: return quanteAlmenoAvx512(x, colonne, quante, g);
    case IstruzioniMacchina::Avx2: return quanteAlmenoAvx2(x, colonne, quante, g);
    case IstruzioniMacchina::Portabili: break;
    }
#endif
    return quanteAlmenoSemplice(x, colonne, 0, quante, g);
}

// An empty array yields 0, the starting value of the maximum.
uint32_t puntiMassimi(Colonna x, const Colonna *colonne, int quante)
{
#ifdef CV_VETTORI_X86
    switch (istruzioniMacchina()) {
    case IstruzioniMacchina::Avx512: return puntiMassimiAvx512(x, colonne, quante);
    case IstruzioniMacchina::Avx2: return puntiMassimiAvx2(x, colonne, quante);
    case IstruzioniMacchina::Portabili: break;
    }
#endif
    return puntiMassimiSemplice(x, colonne, 0, quante, 0);
}

void contaPerPunti(Colonna x, const Colonna *colonne, int quante, uint32_t g, int64_t *conti)
{
    // No score can exceed 20, so conti stays as it is.
    if (g > puntiPossibili)
        return;
#ifdef CV_VETTORI_X86
    switch (istruzioniMacchina()) {
    case IstruzioniMacchina::Avx512: return contaPerPuntiAvx512(x, colonne, quante, g, conti);
    case IstruzioniMacchina::Avx2: return contaPerPuntiAvx2(x, colonne, quante, g, conti);
    case IstruzioniMacchina::Portabili: break;
    }
#endif
    contaPerPuntiSemplice(x, colonne, 0, quante, g, conti);
}

void segnaAlmeno(Colonna x, const Colonna *colonne, int quante, uint32_t g, uint64_t *segni)
{
    // Cleared before the check on g, so a g above 20 leaves all bits 0; the loops only set bits
    // and never clear one.
    std::memset(segni, 0, paroleSegni(quante) * sizeof(uint64_t));
    if (g > puntiPossibili)
        return;
#ifdef CV_VETTORI_X86
    switch (istruzioniMacchina()) {
    case IstruzioniMacchina::Avx512: return segnaAlmenoAvx512(x, colonne, quante, g, segni);
    case IstruzioniMacchina::Avx2: return segnaAlmenoAvx2(x, colonne, quante, g, segni);
    case IstruzioniMacchina::Portabili: break;
    }
#endif
    segnaAlmenoSemplice(x, colonne, 0, quante, g, segni);
}
