#include "engine/condizioni/BloccoFiltri.h"

#include "engine/condizioni/Caratteristiche.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CV_BLOCCO_AVX2 1
#endif

namespace {

// Points above 31 cannot occur: a mask is tested on bits 0..20 at most.
inline uint32_t bit(uint32_t maschera, uint32_t v)
{
    return (maschera >> v) & 1u;
}

BloccoFiltri::Conteggi valutaSemplice(uint32_t c, const uint32_t *parole, const uint32_t *punti,
                                      const uint32_t *recuperi, int da, int a, BloccoFiltri::Conteggi k)
{
    for (int i = da; i < a; ++i) {
        const uint32_t p = uint32_t(contaBit(c & parole[i]));
        const uint32_t ok = bit(punti[i], p);
        const uint32_t mancata = bit(recuperi[i], p) & ~ok;
        k.soddisfatte += ok;
        k.mancate += mancata;
        k.respinte += (ok | mancata) ^ 1u;
        k.somma += p;
    }
    return k;
}

#ifdef CV_BLOCCO_AVX2
__attribute__((target("avx2"))) BloccoFiltri::Conteggi
valutaAvx2(uint32_t c, const uint32_t *parole, const uint32_t *punti, const uint32_t *recuperi, int n)
{
    const __m256i cc = _mm256_set1_epi32(int(c));
    const __m256i m55 = _mm256_set1_epi32(0x55555555);
    const __m256i m33 = _mm256_set1_epi32(0x33333333);
    const __m256i m0f = _mm256_set1_epi32(0x0F0F0F0F);
    const __m256i m01 = _mm256_set1_epi32(0x01010101);
    const __m256i uno = _mm256_set1_epi32(1);
    __m256i soddisfatte = _mm256_setzero_si256();
    __m256i mancate = _mm256_setzero_si256();
    __m256i somma = _mm256_setzero_si256();
    const int pieni = n & ~7;
    for (int i = 0; i < pieni; i += 8) {
        __m256i x = _mm256_and_si256(cc, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(parole + i)));
        x = _mm256_sub_epi32(x, _mm256_and_si256(_mm256_srli_epi32(x, 1), m55));
        x = _mm256_add_epi32(_mm256_and_si256(x, m33), _mm256_and_si256(_mm256_srli_epi32(x, 2), m33));
        x = _mm256_and_si256(_mm256_add_epi32(x, _mm256_srli_epi32(x, 4)), m0f);
        const __m256i p = _mm256_srli_epi32(_mm256_mullo_epi32(x, m01), 24);
        const __m256i ok = _mm256_and_si256(
            _mm256_srlv_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(punti + i)), p), uno);
        const __m256i rec = _mm256_and_si256(
            _mm256_srlv_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(recuperi + i)), p), uno);
        soddisfatte = _mm256_add_epi32(soddisfatte, ok);
        mancate = _mm256_add_epi32(mancate, _mm256_andnot_si256(ok, rec));
        somma = _mm256_add_epi32(somma, p);
    }
    alignas(32) uint32_t s[8], m[8], t[8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(s), soddisfatte);
    _mm256_store_si256(reinterpret_cast<__m256i *>(m), mancate);
    _mm256_store_si256(reinterpret_cast<__m256i *>(t), somma);
    BloccoFiltri::Conteggi k;
    for (int j = 0; j < 8; ++j) {
        k.soddisfatte += s[j];
        k.mancate += m[j];
        k.somma += t[j];
    }
    k.respinte = uint32_t(pieni) - k.soddisfatte - k.mancate;
    return valutaSemplice(c, parole, punti, recuperi, pieni, n, k);
}

const bool conAvx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

void BloccoFiltri::prepara(const std::vector<ColonnaFiltro> &colonne, bool recuperiInUso)
{
    m_parole.clear();
    m_punti.clear();
    m_recuperi.clear();
    for (const ColonnaFiltro &f : colonne) {
        m_parole.push_back(f.parole);
        // Only the bits of the points a column can score matter; higher ones are dropped so
        // that a shift never looks past them.
        m_punti.push_back(f.presenza.punti & 0x1FFFFFu);
        m_recuperi.push_back(recuperiInUso ? f.presenza.recuperi & 0x1FFFFFu : 0u);
    }
}

BloccoFiltri::Conteggi BloccoFiltri::valuta(Colonna candidato) const
{
    const int n = quante();
#ifdef CV_BLOCCO_AVX2
    if (conAvx2)
        return valutaAvx2(candidato, m_parole.data(), m_punti.data(), m_recuperi.data(), n);
#endif
    return valutaSemplice(candidato, m_parole.data(), m_punti.data(), m_recuperi.data(), 0, n, {});
}
