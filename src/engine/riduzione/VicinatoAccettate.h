#pragma once

#include "core/Colonna.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include <algorithm>

#include <cstdint>
#include <vector>

// The accepted columns of an optimisation, found by their numbers: the columns sharing at
// least g numbers with a system column are its few neighbours, looked up instead of compared
// one by one. It keeps how strongly the current system hits each accepted column (the
// columns sharing at least g, weighted by the g-subsets they share when orthogonal) up to
// date as system columns come and go.
class VicinatoAccettate
{
public:
    // The first `quante` accepted columns take part.
    VicinatoAccettate(const std::vector<Colonna> &accettate, int64_t quante, const Garanzia &garanzia);

    // The system was prima and is now dopo.
    void cambia(const std::vector<Colonna> &prima, const std::vector<Colonna> &dopo);
    int64_t colpi(int64_t i) const { return m_colpi[std::size_t(i)]; }

    // Calls f(i, points) for every accepted column i sharing at least g numbers with k.
    template <class F>
    void perVicine(Colonna k, F f) const
    {
        if (!conviene(k)) {
            for (std::size_t i = 0; i < m_colonne.size(); ++i) {
                const int p = Punti(m_colonne[i], k);
                if (p >= m_g.punti)
                    f(int64_t(i), p);
            }
            return;
        }
        for (int32_t i : m_fuoriMisura) {
            const int p = Punti(m_colonne[std::size_t(i)], k);
            if (p >= m_g.punti)
                f(int64_t(i), p);
        }
        perInsiemi(k, [&](Colonna insieme, int p) {
            for (int32_t i = m_primo[indiceDenso(insieme)]; i >= 0; i = m_prossimo[std::size_t(i)])
                f(int64_t(i), p);
        });
    }

private:
    bool conviene(Colonna k) const;
    void aggiungi(Colonna k, int segno);
    // Calls f(set, shared) for every set of giocata numbers among the accepted columns'
    // numbers sharing at least g with k.
    template <class F>
    void perInsiemi(Colonna k, F f) const
    {
        const Colonna dentro = k & m_unione;
        const Colonna fuori = m_unione & ~k;
        for (int j = std::max(m_g.punti, 0); j <= m_g.giocata; ++j)
            perUnioni(dentro, j, fuori, m_g.giocata - j, m_a, m_b, [&](Colonna insieme) { f(insieme, j); });
    }

    Garanzia m_g;
    std::vector<Colonna> m_colonne;
    Colonna m_unione = 0;
    std::vector<int32_t> m_primo;       // by set of numbers: the first accepted column equal to it
    std::vector<int32_t> m_prossimo;    // the next accepted column equal to the same set
    std::vector<int32_t> m_fuoriMisura; // accepted columns of another size, compared directly
    std::vector<int64_t> m_colpi;
    mutable std::vector<Colonna> m_a, m_b;
};
