#pragma once

#include <array>
#include <cstddef>

// The marks of one play slip: rows 1 to 11 by columns 1 to 18 are the boxes of the form; row 0
// and column 0 exist but are never marked.
class MatriceSchedina
{
public:
    static constexpr int Righe = 11;
    static constexpr int Colonne = 18;

    // False outside the boxes.
    bool marcata(int riga, int colonna) const
    {
        return dentro(riga, colonna) && m_caselle[std::size_t(riga)][std::size_t(colonna)];
    }
    // A box outside the form is ignored.
    void marca(int riga, int colonna, bool marcata = true)
    {
        if (dentro(riga, colonna))
            m_caselle[std::size_t(riga)][std::size_t(colonna)] = marcata;
    }
    int contaMarcate() const
    {
        int n = 0;
        for (int r = 1; r <= Righe; ++r)
            for (int c = 1; c <= Colonne; ++c)
                n += marcata(r, c) ? 1 : 0;
        return n;
    }

    bool operator==(const MatriceSchedina &) const = default;

private:
    static bool dentro(int riga, int colonna)
    {
        return riga >= 1 && riga <= Righe && colonna >= 1 && colonna <= Colonne;
    }

    std::array<std::array<bool, Colonne + 1>, Righe + 1> m_caselle{};
};
