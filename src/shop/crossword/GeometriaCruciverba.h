#pragma once

#include <vector>

// Where the cell area of the crossword window puts its grid and figure boxes, in twips of the
// "Sistema" page, around the point 6800, 2950.
namespace GeometriaCruciverba {

struct Rettangolo
{
    double x = 0;
    double y = 0;
    double larghezza = 0;
    double altezza = 0;
    bool operator==(const Rettangolo &) const = default;
};

struct Griglia
{
    Rettangolo area;
    // More than 15 cells in either direction shows 15 and scrolls both ways.
    bool barre = false;
};

inline constexpr double LatoCella = 330;
inline constexpr double LatoCasella = 285;

// The grid of verticale rows by orizzontale columns.
Griglia griglia(int verticale, int orizzontale);
// The boxes of figure 2..4, in cell order (box 1 first); none for another kind.
std::vector<Rettangolo> caselleFigura(int figura);
// Twips to pixels at a logical DPI: 15 twips a pixel at 96, half pixels to the nearest.
int pixel(double twips, double dpi);

} // namespace GeometriaCruciverba
