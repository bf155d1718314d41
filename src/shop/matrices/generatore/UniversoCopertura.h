#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <vector>

// A set of positions 1..N as bits 0..N-1.
using Insieme = uint32_t;

// The covering problem of one matrix: rows of `perRiga` positions out of `numeri`, such that
// every set of `estratti` positions meets some row in `punti` positions or more. Sets and rows
// are bit masks, so arrays indexed by a mask (2^numeri entries, at most 2^20) stand for
// tables over every set or every row.
class UniversoCopertura
{
public:
    UniversoCopertura(int numeri, int perRiga, int estratti, int punti);

    int numeri() const { return m_numeri; }
    int perRiga() const { return m_perRiga; }
    int estratti() const { return m_estratti; }
    int punti() const { return m_punti; }
    // Size of the tables indexed by a mask.
    std::size_t maschere() const { return std::size_t(1) << m_numeri; }

    // Every subset of `quanti` positions, in increasing order of its mask.
    std::vector<Insieme> sottoinsiemi(int quanti) const;
    // How many sets one row covers, and how many rows cover one set.
    int64_t copertiDaRiga() const;
    int64_t righeCheCoprono() const;
    int64_t insiemiDaCoprire() const;
    // No matrix has fewer rows: the sets to cover over the sets one row covers, and, when a
    // set is covered only by containment, the bound that counts, for each position, the sets
    // holding it.
    int64_t limiteInferiore() const;

    // Calls f(set) for every set the row covers.
    template <class F>
    void perInsiemiCoperti(Insieme riga, F &&f)
    {
        perVicini(riga, m_estratti, m_punti, m_perRiga, f);
    }
    // Calls f(row) for every row that covers the set.
    template <class F>
    void perRigheCheCoprono(Insieme insieme, F &&f)
    {
        perVicini(insieme, m_perRiga, m_punti, m_estratti, f);
    }
    // Calls f(set) for every set the row covers with exactly `punti` positions: the sets a
    // change of one of its positions can lose.
    template <class F>
    void perInsiemiAlLimite(Insieme riga, F &&f)
    {
        perVicini(riga, m_estratti, m_punti, m_punti, f);
    }

private:
    // Calls f(b) for every b of `dimensione` positions sharing `minimo` to `massimo` with a.
    // f may enumerate again: each depth of nesting has its own scratch lists.
    template <class F>
    void perVicini(Insieme a, int dimensione, int minimo, int massimo, F &f)
    {
        if (m_scorta.size() <= m_profondita)
            m_scorta.resize(m_profondita + 1);
        Scorta &scorta = m_scorta[m_profondita];
        ++m_profondita;
        const Insieme tutti = Insieme(maschere() - 1);
        const int dentro = std::popcount(a);
        for (int j = minimo; j <= massimo && j <= dentro && j <= dimensione; ++j) {
            if (dimensione - j > m_numeri - dentro)
                continue;
            combinazioni(a, j, scorta.dentro);
            combinazioni(tutti & ~a, dimensione - j, scorta.fuori);
            for (Insieme d : scorta.dentro)
                for (Insieme e : scorta.fuori)
                    f(d | e);
        }
        --m_profondita;
    }
    // Every subset of `quanti` bits of `base`.
    static void combinazioni(Insieme base, int quanti, std::vector<Insieme> &uscita);

    struct Scorta
    {
        std::vector<Insieme> dentro, fuori;
    };

    int m_numeri, m_perRiga, m_estratti, m_punti;
    std::deque<Scorta> m_scorta; // grows at its end, so outer depths keep their lists
    std::size_t m_profondita = 0;
};

// How many sets the rows leave uncovered (0 for a covering).
int64_t insiemiScoperti(UniversoCopertura &universo, const std::vector<Insieme> &righe);
