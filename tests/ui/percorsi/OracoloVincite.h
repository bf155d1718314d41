#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// What the columns of a file win on a typed draw, written from the game's prize rules alone and
// sharing no code with the program. A column of ten numbers scores the drawn numbers it holds; it
// wins with 10, 9, 8 or 7 points and, when the second side is played too, with 0, 1, 2 or 3,
// which pay as 10, 9, 8 and 7. A typed draw has no prizes of its own: a single column is presumed
// to win 10,000, 100, 10 and 2 times the column price for 10 to 7 points, and 10,000, 1,100, 60
// and 17 times it when the Numerone is hit (the file has one and it is the Numerone drawn). The
// system costs its single columns times the price, twice over with the second side.
namespace oracoloVincite {

struct Giocata
{
    // The numbers of each column, ten each.
    std::vector<std::vector<int>> colonne;
    int32_t singole = 0;
    bool secondoLato = false;
    int numerone = 0;
};

struct Estrazione
{
    std::vector<int> numeri;
    int numerone = 0;
};

// A winning column: its place in the file, from 1, and the category it wins in.
struct Vincente
{
    int colonna = 0;
    int categoria = 0;
};

struct Esito
{
    bool centrato = false;
    // The columns by the points they score.
    std::array<int, 11> perPunti{};
    std::vector<Vincente> vincenti;
    double costo = 0;
    double vincite = 0;
};

inline int punti(const std::vector<int> &colonna, const std::vector<int> &estratti)
{
    return int(std::count_if(colonna.begin(), colonna.end(), [&estratti](int n) {
        return std::find(estratti.begin(), estratti.end(), n) != estratti.end();
    }));
}

// The category a column's points win in: the points, or with the second side 10 to 7 for 0 to 3.
inline int categoria(int punti, bool secondoLato)
{
    return secondoLato && punti <= 3 ? 10 - punti : punti;
}

inline double multiploPremio(int categoria, bool centrato)
{
    switch (categoria) {
    case 10: return 10000;
    case 9: return centrato ? 1100 : 100;
    case 8: return centrato ? 60 : 10;
    case 7: return centrato ? 17 : 2;
    default: return 0;
    }
}

// The check of one file: the Numerone counts when conNumerone, and is left out otherwise.
inline Esito spoglio(const Giocata &g, const Estrazione &e, double prezzoColonna, bool conNumerone)
{
    Esito esito;
    esito.centrato = conNumerone && g.numerone != 0 && g.numerone == e.numerone;
    esito.costo = g.singole * prezzoColonna * (g.secondoLato ? 2 : 1);
    for (std::size_t i = 0; i < g.colonne.size(); ++i) {
        const int p = punti(g.colonne[i], e.numeri);
        ++esito.perPunti[std::size_t(p)];
        const int c = categoria(p, g.secondoLato);
        if (c < 7)
            continue;
        esito.vincenti.push_back({int(i) + 1, c});
        esito.vincite += multiploPremio(c, esito.centrato) * prezzoColonna;
    }
    return esito;
}

} // namespace oracoloVincite
