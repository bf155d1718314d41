#pragma once

#include "core/Colonna.h"

#include <array>
#include <cstdint>
#include <vector>

// Every combination of a play that holds all its fixed numbers: each choice of the free
// positions among the free numbers, taken in lexicographic order of their places in the
// ascending list of free numbers (the first place changing slowest), completed with the fixed
// numbers. A combination lays its free numbers out from the largest to the smallest, then the
// fixed numbers ascending: free 3, 7, 12 and fixed 20 in threes give (7, 3, 20), (12, 3, 20),
// (12, 7, 20).
class GeneratoreCombinazioni
{
public:
    static constexpr int MassimoNumeri = 15;

    // stati 1..20: 1 in play, 2 fixed, anything else out; giocata numbers per combination.
    GeneratoreCombinazioni(const std::array<int16_t, 21> &stati, int giocata);

    int Giocata() const { return m_giocata; }
    const std::vector<int> &NumeriLiberi() const { return m_liberi; }
    const std::vector<int> &NumeriFissi() const { return m_fissi; }
    int PostiLiberi() const { return m_giocata - int(m_fissi.size()); }
    // The combinations there are: C(free numbers, free places); 0 when there are none.
    double Numero() const;

    // Steps to the next combination, the first one at the first call; false after the last.
    bool prossima();
    // Positions 1..Giocata of the current combination (entry 0 unused).
    const std::array<uint8_t, MassimoNumeri + 1> &Numeri() const { return m_numeri; }
    Colonna colonna() const { return m_colonna; }
    // Places (0 = the first free place chosen, i1) that changed at the last step: from this
    // one to the last.
    int primoCambiato() const { return m_primoCambiato; }
    // The place of the free list chosen at free place t (0-based, ascending order).
    int indice(int t) const { return m_indici[std::size_t(t)]; }

private:
    void componi();

    int m_giocata;
    std::vector<int> m_liberi;
    std::vector<int> m_fissi;
    std::vector<int> m_indici;
    std::array<uint8_t, MassimoNumeri + 1> m_numeri{};
    Colonna m_colonna = 0;
    int m_primoCambiato = 0;
    bool m_iniziato = false;
    bool m_finito = false;
};
