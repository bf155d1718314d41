/*
 * Computes where a grid or the boxes of a figure stand, in twips, and converts twips to pixels. A
 * grid is centred on a fixed point from its visible cell count. A figure is built row by row: each
 * row starts where the previous one did plus a sideways shift, and its boxes follow at equal
 * steps.
 */
#include "shop/crossword/GeometriaCruciverba.h"

#include "core/Tabelle.h"

#include <algorithm>
#include <cmath>

namespace GeometriaCruciverba {

namespace {

constexpr double CentroX = 6800;
constexpr double CentroY = 2950;
constexpr int CelleVisibili = 15;
constexpr double Spazio = 30;

// How a figure row's first box moves from the previous row's, in box steps.
enum Spostamento { MezzoSinistra, MezzoDestra, Fermo, LungoSinistra, LungoDestra };

struct Figura
{
    double x;
    double y;
    // The list needs one entry fewer than the figure has rows, because row r reads entry r - 2.
    std::vector<Spostamento> spostamenti; // rows 2 onwards
};

Figura figura(int tipo)
{
    switch (tipo) {
    case 2:
        return {5400,
                1100,
                {MezzoSinistra, MezzoSinistra, MezzoSinistra, LungoSinistra, MezzoDestra, MezzoSinistra,
                 LungoDestra, MezzoDestra, MezzoDestra, MezzoDestra}};
    case 3:
        return {5200,
                1395,
                {MezzoSinistra, MezzoSinistra, MezzoSinistra, MezzoSinistra, Fermo, MezzoDestra, MezzoDestra,
                 MezzoDestra, MezzoDestra}};
    default:
        return {5400,
                1680,
                {MezzoSinistra, MezzoSinistra, MezzoSinistra, Fermo, MezzoDestra, MezzoDestra, MezzoDestra}};
    }
}

double spostamento(Spostamento s)
{
    // A box and its gap take 315 twips, so the half step is 157.5 and staggers neighbouring rows
    // like bricks; the long one is 427.5 + 15 = 442.5.
    constexpr double mezzo = LatoCasella / 2 + Spazio / 2;
    constexpr double lungo = 1.5 * LatoCasella + Spazio / 2;
    switch (s) {
    case MezzoSinistra: return -mezzo;
    case MezzoDestra: return mezzo;
    case LungoSinistra: return -lungo;
    case LungoDestra: return lungo;
    case Fermo: break;
    }
    return 0;
}

} // namespace

Griglia griglia(int verticale, int orizzontale)
{
    // Twelve columns give 12 * 330 = 3960 and a left edge at 6800 - 1980 = 4820; 18 columns are
    // cut to 15, so 4950 wide from 4325.
    const double larghezza = std::min(orizzontale, CelleVisibili) * LatoCella;
    const double altezza = std::min(verticale, CelleVisibili) * LatoCella;
    return {{CentroX - larghezza / 2, CentroY - altezza / 2, larghezza, altezza},
            verticale > CelleVisibili || orizzontale > CelleVisibili};
}

std::vector<Rettangolo> caselleFigura(int tipo)
{
    std::vector<Rettangolo> caselle;
    if (tipo < 2 || tipo > 4)
        return caselle;
    const Figura f = figura(tipo);
    // The row start is kept apart from x, which moves along the boxes, so that shifts add up from
    // row to row.
    double inizioRiga = f.x;
    double y = f.y;
    for (int r = 1; r <= gFiguraRighe[std::size_t(tipo)]; ++r) {
        if (r > 1) {
            inizioRiga += spostamento(f.spostamenti[std::size_t(r - 2)]);
            y += LatoCasella + Spazio;
        }
        double x = inizioRiga;
        for (int p = 1; p <= gFiguraNumeriRiga[std::size_t(tipo)][std::size_t(r)]; ++p) {
            caselle.push_back({x, y, LatoCasella, LatoCasella});
            x += LatoCasella + Spazio;
        }
    }
    return caselle;
}

int pixel(double twips, double dpi)
{
    // A 285 twip box is 19 pixels at 96 DPI; at 120 it is 23.75, rounded to 24.
    return int(std::lround(twips / 15.0 * dpi / 96.0));
}

} // namespace GeometriaCruciverba
