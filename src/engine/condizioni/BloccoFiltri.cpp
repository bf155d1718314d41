/*
 * Checks a candidate column against a block of filter columns and counts the filters satisfied,
 * missed with recovery and rejected, plus the sum of the points. prepara lays the filters out in
 * parallel arrays; segna reads them and, where it pays, counts the outcomes in advance for every
 * candidate of the run. valuta then answers from those tables when the candidate fits them, and
 * otherwise scores filter by filter in perPunteggi, with AVX2 where the machine has it. Both ways
 * must give identical counts.
 */
#include "engine/condizioni/BloccoFiltri.h"

#include "engine/IstruzioniMacchina.h"
#include "engine/condizioni/Caratteristiche.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include <array>
#include <bit>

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

// The points p are the numbers shared by candidate and filter, and bit p of each mask gives the
// verdict. A recovery counts only where the points are not accepted, so each filter falls into
// exactly one of three outcomes: with p = 3, bit 3 clear in punti and set in recuperi, it is a
// miss and not a rejection. Adds to the counts passed in, which lets valutaAvx2 use it for its
// remainder.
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
// Built for AVX2 whatever the flags of the rest of the program, so it may be called only after a
// check of the machine.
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
    // Rounds down to a multiple of 8: of 21 filters, 16 go through the vector loop and 5 through
    // valutaSemplice.
    const int pieni = n & ~7;
    for (int i = 0; i < pieni; i += 8) {
        __m256i x = _mm256_and_si256(cc, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(parole + i)));
        // AVX2 has no bit count per lane, so bits are summed in pairs, then in fours, then in
        // bytes, and the multiplication gathers the four bytes in the top one. For 0xF the steps
        // give 0xA, 4, 4 and 0x04040404, whose top byte is 4.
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
    // Whatever was neither satisfied nor missed was rejected. This must come before the remainder
    // is added, because it counts only the filters of the vector loop.
    k.respinte = uint32_t(pieni) - k.soddisfatte - k.mancate;
    return valutaSemplice(c, parole, punti, recuperi, pieni, n, k);
}

#endif

// A mark is an increment somewhere in a table of up to 184,756 counters: about the price of
// scoring this many filter columns.
constexpr double costoSegno = 16;

// The position of a set of k numbers among all the sets of k numbers of 1..20, from the
// dense index: the sum of C(b, j) over its j-th lowest number bit b. The low ten bits and the
// high ten (given how many low bits are set) are looked up apart.
class Ranghi
{
public:
    Ranghi()
    {
        for (uint32_t m = 0; m < 1024; ++m) {
            int j = 0;
            for (int b = 0; b < 10; ++b)
                if ((m >> b) & 1u)
                    m_basso[m] += uint32_t(binomiale(b, ++j));
            // With k numbers already in the low half, the first number of the high half is the
            // (k+1)-th of the set. Bits 0, 2 and 11 give C(0,1) + C(2,2) = 1 from the low table
            // and C(11,3) = 165 from the high one, so rank 166.
            for (int k = 0; k <= 10; ++k) {
                int i = k;
                for (int b = 0; b < 10; ++b)
                    if ((m >> b) & 1u)
                        m_alto[std::size_t(k)][m] += uint32_t(binomiale(b + 10, ++i));
            }
        }
    }
    uint32_t di(Colonna c) const
    {
        const uint32_t d = indiceDenso(c);
        const uint32_t basso = d & 1023u;
        return m_basso[basso] + m_alto[std::size_t(std::popcount(basso))][d >> 10];
    }

private:
    std::array<uint32_t, 1024> m_basso{};
    std::array<std::array<uint32_t, 1024>, 11> m_alto{};
};

const Ranghi &ranghi()
{
    // Built once, on first use, and shared by all blocks.
    static const Ranghi r;
    return r;
}

} // namespace

// Leaves existing marks alone, so segna has to follow before valuta can answer for the new
// filters.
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
    // The tables hold counts only for sets of m_giocata numbers taken from m_unione; any other
    // candidate has to be scored directly.
    if (!m_segnato || (candidato & ~m_unione) != 0 || quantiNumeri(candidato) != m_giocata)
        return perPunteggi(candidato);
    const uint32_t rango = ranghi().di(candidato);
    Conteggi k;
    // An empty table means that no filter can give this outcome, so its count is zero and the
    // satisfied filters are what remains.
    k.respinte = m_respinte.empty() ? 0u : m_respinte[rango];
    k.mancate = m_mancate.empty() ? 0u : m_mancate[rango];
    k.soddisfatte = uint32_t(quante()) - k.respinte - k.mancate;
    const uint32_t d = indiceDenso(candidato);
    k.somma = m_pesoBasso[d & 1023u] + m_pesoAlto[d >> 10];
    return k;
}

BloccoFiltri::Conteggi BloccoFiltri::perPunteggi(Colonna candidato) const
{
    const int n = quante();
#ifdef CV_BLOCCO_AVX2
    if (istruzioniMacchina() != IstruzioniMacchina::Portabili)
        return valutaAvx2(candidato, m_parole.data(), m_punti.data(), m_recuperi.data(), n);
#endif
    return valutaSemplice(candidato, m_parole.data(), m_punti.data(), m_recuperi.data(), 0, n, {});
}

// Calls f for each filter and each score p it does not accept. The candidates with that score take
// p numbers from dentro and the other g - p from fuori.
template <class F>
void BloccoFiltri::perPunteggiNonAccettati(Colonna unione, int g, F f) const
{
    for (std::size_t i = 0; i < m_parole.size(); ++i) {
        const Colonna dentro = m_parole[i] & unione;
        const Colonna fuori = unione & ~m_parole[i];
        for (int p = 0; p <= quantiNumeri(dentro) && p <= g; ++p)
            if (bit(m_punti[i], uint32_t(p)) == 0)
                f(dentro, p, fuori, bit(m_recuperi[i], uint32_t(p)) != 0);
    }
}

int64_t BloccoFiltri::segniPrevisti(const Candidati &candidati, bool &respinte, bool &mancate) const
{
    const int g = candidati.giocata;
    int64_t segni = 0;
    perPunteggiNonAccettati(
        candidati.unione & mascheraNumeri, g, [&](Colonna dentro, int p, Colonna fuori, bool mancata) {
            // For a union of 10 numbers, 4 of them in the filter, and 6 played, a score of 1
            // stands for 4 * C(6,5) = 24 candidates. Scores that no candidate can reach add
            // nothing and must not ask for a table.
            const int64_t quanti = binomiale(quantiNumeri(dentro), p) * binomiale(quantiNumeri(fuori), g - p);
            if (quanti == 0)
                return;
            (mancata ? mancate : respinte) = true;
            segni += quanti;
        });
    return segni;
}

void BloccoFiltri::segna(const Candidati &candidati, Metodo metodo)
{
    // Cleared first, so that every early return leaves valuta on direct scoring.
    m_segnato = false;
    m_respinte.clear();
    m_mancate.clear();
    const int g = candidati.giocata;
    // The counters have 16 bits. A filter marks a candidate at most once, so up to 65,535 filters
    // cannot overflow them.
    if (metodo == Metodo::Punteggi || g < 0 || g > 20 || quante() > 0xFFFF)
        return;
    bool respinte = false, mancate = false;
    const int64_t segni = segniPrevisti(candidati, respinte, mancate);
    const int64_t posti = binomiale(20, g);
    // Marks only if filling the tables costs no more than scoring every candidate. With 100
    // filters, 1,000,000 marks and 184,756 places the cost is 16,184,756, which pays from 161,848
    // candidates on.
    if (metodo == Metodo::Automatico &&
        double(segni) * costoSegno + double(posti) > candidati.quante * double(quante()))
        return;

    m_giocata = g;
    m_unione = candidati.unione & mascheraNumeri;
    if (respinte)
        m_respinte.assign(std::size_t(posti), 0);
    if (mancate)
        m_mancate.assign(std::size_t(posti), 0);
    const Ranghi &r = ranghi();
    std::vector<Colonna> a, b;
    perPunteggiNonAccettati(m_unione, g, [&](Colonna dentro, int p, Colonna fuori, bool mancata) {
        std::vector<uint16_t> &tabella = mancata ? m_mancate : m_respinte;
        perUnioni(dentro, p, fuori, g - p, a, b, [&](Colonna c) { ++tabella[r.di(c)]; });
    });

    // The sum of points equals, over the candidate's numbers, how many filters contain each one.
    // Two 1024-entry tables hold these sums for the low and high ten numbers, so valuta needs just
    // two lookups.
    std::array<uint32_t, 20> perNumero{};
    for (uint32_t parole : m_parole)
        for (uint32_t d = indiceDenso(parole); d != 0; d &= d - 1)
            ++perNumero[std::size_t(std::countr_zero(d))];
    m_pesoBasso.assign(1024, 0);
    m_pesoAlto.assign(1024, 0);
    for (uint32_t m = 0; m < 1024; ++m)
        for (std::size_t b2 = 0; b2 < 10; ++b2)
            if ((m >> b2) & 1u) {
                m_pesoBasso[m] += perNumero[b2];
                m_pesoAlto[m] += perNumero[b2 + 10];
            }
    // Set last, once all the tables that valuta reads are complete.
    m_segnato = true;
}
