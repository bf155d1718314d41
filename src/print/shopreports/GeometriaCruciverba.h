#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Where the crossword and figure reports and coupons put things, in twips, from the printable
// width W, the page height H, the height the layout starts at and the height of a text line.
// Sizes are single precision, as the layout has always been computed.

// The report's grid cell: (W - r) / M, r = 2000 with pictures associated, else 800.
float LatoCellaProspetto(double larghezza, int32_t maxRigaColonna, int32_t associazione);
// The figure report's box: M boxes 50 twips apart fill three quarters of W, and the figure's rows,
// each a box and 50 twips tall, fit in a page's body this tall: the figure is never cut by a page.
float LatoCasellaProspetto(double larghezza, int32_t maxRigaColonna, double altezzaCorpo, int righe);

// The room a coupon gives its layout down to the middle of the page, and the cell or box side.
struct SpazioCedola
{
    double altezza = 0; // A
    float lato = 0;
};
// Grid coupon: A = H/2 - Y0 - 2 lines; the cell is the smaller of 2W/3 and A over M.
SpazioCedola SpazioCedolaCruciverba(double larghezza, double altezzaPagina, double inizio, double riga,
                                    int32_t maxRigaColonna);
// Figure coupon: A = H/2 - Y0 - 6 lines; M boxes 50 twips apart fill the smaller of 1.7W/3 and A.
SpazioCedola SpazioCedolaFigura(double larghezza, double altezzaPagina, double inizio, double riga,
                                int32_t maxRigaColonna);

// The left edge of a figure's row r (from 1) of n boxes around the middle cx: the euro sign's rows
// from their own offsets in boxes, the abacus rows by M and the box side.
double InizioRigaFigura(int32_t figura, int riga, int numeri, int32_t maxRigaColonna, double centro,
                        double lato);
// The top of row r (from 1): rows of boxes 50 twips apart.
double AltoRigaFigura(double inizio, int riga, double lato);

// The figure's numbers by row, from the document's cells counted row by row; empty for a kind
// without a figure.
using TabellaFigura = std::vector<std::vector<int32_t>>;
TabellaFigura RigheFigura(int32_t figura, const std::function<int32_t(int cella)> &numero);

// How a grid cell is marked: bold on the main diagonal when the grid has diagonals or a fixed
// number, and shaded on both diagonals when it has diagonals; only a square grid is marked.
struct SegnoCella
{
    bool grassetto = false;
    bool sfondo = false;
};
SegnoCella SegnoCellaGriglia(int32_t orizzontale, int32_t verticale, bool diagonali, bool fissa, int riga,
                             int colonna);

// The largest size from 99 down to 1 at which "999" is narrower than the room (strictly), by the
// width the measure gives at each size; 0 when none is.
int DimensioneCheEntra(double spazio, const std::function<double(int dimensione)> &larghezza999);

// The answers of DimensioneCheEntra kept per font and room, for a run that asks the same again.
class MemoriaDimensioni
{
public:
    int dimensione(const QString &font, double spazio, const std::function<double(int)> &larghezza999);

private:
    QHash<QString, int> m_risposte;
};
