/*
 * Accepted columns enter a window one at a time, unless the columns kept so far already cover
 * them. When the window is full, riduci asks trova for the best-scoring column, keeps it and
 * removes what it covers, until there is room again. concludi then drains the remainder and
 * returns the choices. The free function riduci runs this sequence over a whole list and stops
 * feeding once obiettivo columns are covered.
 */
#pragma once

// The windowed greedy covering transcribed step by step from its rules, slow and plain:
// parallel arrays for the window, every score a pass over the whole window, every
// orthogonal test a pass over every subset and every chosen column. The reductions must
// choose exactly the columns this chooses.

#include "Oracolo.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace riferimento {

// g, e, n and v are passed on to Oracolo.h with the same meaning, and v below 1 counts as 1.
// Leaving obiettivo at its maximum means no early stop.
struct Regole
{
    int g = 9, e = 10, v = 1, n = 10;
    int finestra = 5000;
    int modalita = 2;
    bool ottimizzazione = false;
    uint32_t pronostico = 0;
    bool grandeRun = false;
    int64_t obiettivo = std::numeric_limits<int64_t>::max();
};

inline int64_t binom(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    // Multiplying before dividing keeps the division exact, because each partial result is itself
    // a binomial: C(5,2) goes 1, 4, 20 / 2 = 10.
    int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

inline uint32_t trova(const std::vector<uint32_t> &p, const Regole &r)
{
    const int q = int(p.size());
    const bool ortogonale = r.e < r.n;
    // Without the orthogonal rule a column sharing at least g numbers scores 1. With it, the score
    // is the number of g-subsets in the shared numbers, and a full match weighs a thousand times
    // more: for g = 8 and n = 10, nine shared give 9 and ten give 45,000.
    auto peso = [&](int punti) -> int64_t {
        if (punti < r.g)
            return 0;
        if (!ortogonale)
            return 1;
        int64_t w = binom(punti > r.n ? r.n : punti, r.g);
        return punti >= r.n ? w * 1000 : w;
    };
    int64_t migliore = 0;
    uint32_t risultato = 0;
    auto prova = [&](uint32_t x) {
        int64_t s = 0;
        for (uint32_t y : p)
            s += peso(oracolo::comuni(x, y));
        // The strict comparison keeps the earlier candidate on a tie, so the order of the calls to
        // prova is part of the result.
        if (s > migliore) {
            migliore = s;
            risultato = x;
        }
    };
    // Positions count from 1: serie(25, 5000) tries the 1st, 26th, 51st and so on, up to the
    // window's end.
    auto serie = [&](int passo, int fino) {
        for (int i = 1; i <= fino && i <= q; i += passo)
            prova(p[std::size_t(i - 1)]);
    };
    if (q > 0) {
        const uint32_t nuova = p.back();
        const int m = r.modalita;
        if (r.ottimizzazione) {
            if (m == 1 && !r.grandeRun)
                prova(nuova);
            else if (m == 1)
                serie(25, 5000);
            else if (m == 3)
                prova(p.front());
            else if (m == 4) {
                prova(nuova);
                serie(1, 3);
            } else if (!r.grandeRun)
                serie(25, 5000);
            else
                prova(nuova);
        } else {
            if (m == 1) {
                prova(nuova);
                serie(1, 5);
            } else if (m == 3)
                serie(9, 100);
            else if (m == 4) {
                prova(nuova);
                serie(8, 100);
            } else
                serie(25, 5000);
        }
    }
    if (!r.ottimizzazione)
        return risultato;
    // Local search: each pass tries replacing one number of the best column with a forecast number
    // it lacks. It makes e - g passes, or one when they are equal, so e = 10 and g = 8 give two.
    // base stays fixed during a pass, and the next pass starts from the best column found, which
    // need not be in the window.
    const int passate = r.e - r.g == 0 ? 1 : r.e - r.g;
    for (int k = 0; k < passate; ++k) {
        const uint32_t base = risultato;
        const uint32_t w1 = (r.pronostico & 0xFFFF) ^ (base & 0xFFFF);
        const uint32_t w2 = (r.pronostico >> 16) ^ (base >> 16);
        // Numbers sit in bits 0 to 9 and 16 to 25; the six bits between are skipped.
        for (int b = 0; b < 26; ++b) {
            if ((b >= 10 && b < 16) || !((base >> b) & 1u))
                continue;
            const uint32_t t = base & ~(1u << b);
            for (int f = 0; f < 10; ++f)
                if ((w1 >> f) & 1u)
                    prova(t | (1u << f));
            for (int f = 0; f < 10; ++f)
                if ((w2 >> f) & 1u)
                    prova(t | (1u << (f + 16)));
        }
    }
    return risultato;
}

struct Esito
{
    std::vector<uint32_t> scelte; // every chosen column, the written-out ones first
    int64_t coperte = 0;
    int64_t scaricate = 0; // how many times 30,000 were written out
};

// m_p and m_x run in parallel: m_x[i] counts the kept columns that share exactly g numbers with
// m_p[i]. It is used when e >= n; the orthogonal case recomputes coverage from m_tenute.
class Riduttore
{
public:
    explicit Riduttore(const Regole &r) : m_r(r) {}

    void accetta(uint32_t c)
    {
        m_p.push_back(c);
        m_x.push_back(0);
        if (!m_tenute.empty()) {
            bool coperta;
            if (m_r.e < m_r.n) {
                coperta = oracolo::colonnaCoperta(c, m_tenute, m_r.g, m_r.e, m_r.n, m_r.v);
            } else {
                int esatte = 0;
                coperta = false;
                for (uint32_t s : m_tenute) {
                    const int p = oracolo::comuni(c, s);
                    coperta = coperta || p > m_r.g;
                    esatte += p == m_r.g;
                }
                coperta = coperta || esatte >= (m_r.v < 1 ? 1 : m_r.v);
                // Stores the matches with columns kept earlier, so that riduci needs to compare
                // the window with the newest choice alone.
                m_x.back() = esatte;
            }
            if (coperta) {
                m_p.pop_back();
                m_x.pop_back();
                ++m_esito.coperte;
            }
        }
        if (int(m_p.size()) == m_r.finestra)
            riduci();
    }

    Esito concludi()
    {
        // Set before the call, so that riduci goes on until the window is empty instead of
        // returning as soon as there is room.
        m_drena = true;
        if (!m_p.empty() && m_esito.coperte < m_r.obiettivo)
            riduci();
        m_esito.scelte.insert(m_esito.scelte.end(), m_tenute.begin(), m_tenute.end());
        return m_esito;
    }

    int64_t coperte() const { return m_esito.coperte; }

private:
    void riduci()
    {
        const int v = m_r.v < 1 ? 1 : m_r.v;
        for (;;) {
            const uint32_t x = trova(m_p, m_r);
            m_tenute.push_back(x);
            std::vector<uint32_t> p;
            std::vector<int> e;
            for (std::size_t i = 0; i < m_p.size(); ++i) {
                bool coperta;
                if (m_r.e < m_r.n) {
                    coperta = oracolo::colonnaCoperta(m_p[i], m_tenute, m_r.g, m_r.e, m_r.n, m_r.v);
                } else {
                    const int punti = oracolo::comuni(m_p[i], x);
                    coperta = punti > m_r.g;
                    // With v = 2, the first column sharing exactly g raises the count to 1 and the
                    // entry stays; the second raises it to 2 and covers it.
                    if (punti == m_r.g)
                        coperta = v == 1 || ++m_x[i] >= v;
                }
                if (coperta) {
                    ++m_esito.coperte;
                } else {
                    p.push_back(m_p[i]);
                    e.push_back(m_x[i]);
                }
            }
            m_p = p;
            m_x = e;
            // Once written out, these columns no longer count for coverage: later tests look at
            // m_tenute alone, which starts again empty.
            if (m_tenute.size() == 30000) {
                m_esito.scelte.insert(m_esito.scelte.end(), m_tenute.begin(), m_tenute.end());
                m_tenute.clear();
                ++m_esito.scaricate;
            }
            if (m_esito.coperte >= m_r.obiettivo)
                return;
            // A choice may cover nothing, for example when v is above 1. The window must not stay
            // full on return, because the next column would take it past finestra and the equality
            // test in accetta would no longer match.
            if (int(m_p.size()) == m_r.finestra)
                continue;
            if (m_p.empty() || !m_drena)
                return;
        }
    }

    Regole m_r;
    std::vector<uint32_t> m_p;
    std::vector<int> m_x;
    std::vector<uint32_t> m_tenute;
    Esito m_esito;
    bool m_drena = false;
};

inline Esito riduci(const std::vector<uint32_t> &accettate, const Regole &r)
{
    Riduttore rid(r);
    for (uint32_t c : accettate) {
        rid.accetta(c);
        // Even after this early stop concludi is needed: it skips the draining but still adds the
        // kept columns to scelte.
        if (rid.coperte() >= r.obiettivo)
            break;
    }
    return rid.concludi();
}

} // namespace riferimento
