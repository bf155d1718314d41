/*
 * Measures how often, how recently and with what longest gap the draws hit a combination, handling
 * 64 draws at a time with bitwise arithmetic. Draw d is bit d % 64 of word d / 64, oldest first.
 * The constructor builds a row of bits for each number and adds the fixed numbers into level 0.
 * After that aggiorna must run before the three queries, because it fills m_ge, m_eq and m_ultimo,
 * from which parola derives the hits of a word. The generator must outlive the object, which keeps
 * a pointer to its free numbers.
 */
#include "archive/ColpiCombinazioni.h"

#include <algorithm>
#include <bit>

namespace {

// The longest run of zeros strictly between the lowest and the highest set bit of a word.
int zeriInterni(uint64_t parola)
{
    const int basso = std::countr_zero(parola);
    const int alto = 63 - std::countl_zero(parola);
    if (alto - basso < 2)
        return 0;
    // Marks the zeros strictly between the two end bits: 10001001 gives 01110110.
    uint64_t zeri = ~parola & (((uint64_t(1) << alto) - 1) & ~((uint64_t(2) << basso) - 1));
    int lunghezza = 0;
    // Each pass shortens every run of ones by one, so the number of passes is the longest run:
    // 01110110, 00110010, 00010000, 0 gives 3.
    while (zeri) {
        zeri &= zeri >> 1;
        ++lunghezza;
    }
    return lunghezza;
}

} // namespace

ColpiCombinazioni::ColpiCombinazioni(const std::vector<EstrazioneAnalisi> &estrazioni,
                                     const GeneratoreCombinazioni &generatore, int esatti)
    : m_estrazioni(int64_t(estrazioni.size())), m_parole((estrazioni.size() + 63) / 64), m_esatti(esatti),
      m_posti(generatore.PostiLiberi()), m_numero(21, std::vector<uint64_t>(m_parole, 0)),
      m_livelli(std::size_t(std::max(m_posti, 1)), std::vector<uint64_t>(piani * m_parole, 0)),
      m_ge(m_parole, 0), m_eq(m_parole, 0), m_vuota(m_parole, 0), m_ultimo(&m_vuota),
      m_liberi(&generatore.NumeriLiberi())
{
    for (std::size_t d = 0; d < estrazioni.size(); ++d)
        for (int n = 1; n <= 20; ++n)
            if (contieneNumero(estrazioni[d].insieme, n))
                m_numero[std::size_t(n)][d / 64] |= uint64_t(1) << (d % 64);
    for (int n : generatore.NumeriFissi())
        somma(0, 0, n);
}

void ColpiCombinazioni::somma(int livello, int da, int numero)
{
    // The planes of a word lie together: a count is read and written in one place.
    const uint64_t *sorgente = m_livelli[std::size_t(da)].data();
    uint64_t *piano = m_livelli[std::size_t(livello)].data();
    const uint64_t *bit = m_numero[std::size_t(numero)].data();
    for (std::size_t w = 0; w < m_parole; ++w) {
        uint64_t riporto = bit[w];
        // Adds one bit to 64 counts at once, lowest plane first: a count of 3 (planes 1,1,0,0)
        // becomes 4 (0,0,1,0). Each plane is read before it is written, so livello and da may be
        // the same level, as for the fixed numbers. The last carry is dropped, which is harmless
        // while counts stay below 16; a draw has ten entries.
        for (std::size_t b = 0; b < piani; ++b) {
            const uint64_t p = sorgente[w * piani + b];
            piano[w * piani + b] = p ^ riporto;
            riporto &= p;
        }
    }
}

void ColpiCombinazioni::soglie()
{
    // This level leaves out the last free place, which parola adds through m_ultimo, so a step
    // that moves just that place needs no new comparison.
    const std::vector<uint64_t> &piano = m_livelli[std::size_t(std::max(m_posti - 1, 0))];
    const int sogliaGe = m_esatti;
    const int sogliaEq = m_esatti - 1;
    for (std::size_t w = 0; w < m_parole; ++w) {
        uint64_t ge = 0, ugualeGe = ~uint64_t(0), uguale = ~uint64_t(0);
        // Compares from the highest plane down: a count passes the threshold at the first plane
        // where it has 1 and the threshold 0. With esatti 7 (0111), a count of 9 (1001) is settled
        // at plane 3.
        for (int b = piani - 1; b >= 0; --b) {
            const uint64_t p = piano[w * piani + std::size_t(b)];
            if ((sogliaGe >> b) & 1) {
                ugualeGe &= p;
            } else {
                ge |= ugualeGe & p;
                ugualeGe &= ~p;
            }
            uguale &= ((sogliaEq >> b) & 1) ? p : ~p;
        }
        // Four planes cannot reach a threshold above 15. With esatti at least 1, the unused bits
        // of the last word never become hits: their count is 0 and their bit in m_ultimo is 0.
        m_ge[w] = sogliaGe > 15 ? 0 : (ge | ugualeGe);
        // With no free place the fixed numbers alone decide.
        m_eq[w] = m_posti == 0 || sogliaEq < 0 ? 0 : uguale;
    }
}

void ColpiCombinazioni::aggiorna(const GeneratoreCombinazioni &g)
{
    const int primo = m_primo ? 0 : g.primoCambiato();
    // Level t holds the fixed numbers and free places 0..t-1.
    bool rifatto = m_primo;
    // Levels up to primo do not contain the changed place and are reused. With 6 free places, a
    // change at place 3 rebuilds levels 4 and 5, and one at place 5 rebuilds none.
    for (int t = std::max(primo + 1, 1); t <= m_posti - 1; ++t) {
        somma(t, t - 1, (*m_liberi)[std::size_t(g.indice(t - 1))]);
        rifatto = true;
    }
    if (rifatto)
        soglie();
    m_ultimo =
        m_posti > 0 ? &m_numero[std::size_t((*m_liberi)[std::size_t(g.indice(m_posti - 1))])] : &m_vuota;
    m_primo = false;
}

int64_t ColpiCombinazioni::frequenza() const
{
    int64_t n = 0;
    for (std::size_t w = 0; w < m_parole; ++w)
        n += std::popcount(parola(w));
    return n;
}

int64_t ColpiCombinazioni::ritardo() const
{
    for (std::size_t w = m_parole; w-- > 0;) {
        const uint64_t p = parola(w);
        // The highest set bit is the newest hit: with 130 draws and a hit at bit 63 of word 1
        // (draw 127), the delay is 130 - 1 - 127 = 2.
        if (p)
            return m_estrazioni - 1 - int64_t(w * 64 + std::size_t(63 - std::countl_zero(p)));
    }
    return m_estrazioni;
}

int64_t ColpiCombinazioni::ritardoMassimo() const
{
    int64_t massimo = 0, corrente = 0;
    for (std::size_t w = 0; w < m_parole; ++w) {
        // The last word may be partly filled: with 130 draws word 2 holds 2, and its spare bits
        // must not lengthen a gap.
        const int64_t valide = w + 1 == m_parole ? m_estrazioni - int64_t(w * 64) : 64;
        const uint64_t p = parola(w);
        if (!p) {
            corrente += valide;
            continue;
        }
        massimo = std::max(massimo, corrente + std::countr_zero(p));
        // Only runs longer than the best so far matter.
        const int tra = (63 - std::countl_zero(p)) - std::countr_zero(p) + 1 - std::popcount(p);
        // tra counts all the zeros between the outer hits, an upper bound for any single run
        // there, so the slower search is skipped when it cannot win.
        if (tra > massimo)
            massimo = std::max<int64_t>(massimo, zeriInterni(p));
        // The draws after the word's newest hit open a gap that the next words may extend.
        corrente = valide - 1 - (63 - std::countl_zero(p));
    }
    return std::max(massimo, corrente);
}
