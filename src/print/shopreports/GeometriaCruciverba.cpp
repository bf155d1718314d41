/*
 * Computes sizes and positions for the crossword and figure layouts from plain numbers, without
 * touching a document. The side functions divide by the longest line, so that must be at least 1,
 * and they can return zero or less when the page is too small, which the caller has to check. Text
 * widths come in through a function, and MemoriaDimensioni keeps the sizes found with it.
 */
#include "print/shopreports/GeometriaCruciverba.h"

#include "core/Tabelle.h"

#include <algorithm>
#include <array>

namespace {

// The euro sign's rows start this many boxes left of the middle; gaps are not counted.
constexpr std::array<double, 11> InizioRigheEuro = {5.5, 6, 6.5, 7, 8.5, 8, 8.5, 7, 6.5, 6, 5.5};

// Also guards the figure tables, which RigheFigura indexes by kind; kind 1 is the grid and has no
// rows here.
bool figuraConRighe(int32_t figura)
{
    return figura >= 2 && figura <= 4;
}

} // namespace

float LatoCellaProspetto(double larghezza, int32_t maxRigaColonna, int32_t associazione)
{
    const double riservato = associazione > 0 ? 2000 : 800;
    return float((larghezza - riservato) / maxRigaColonna);
}

float LatoCasellaProspetto(double larghezza, int32_t maxRigaColonna, double altezzaCorpo, int righe)
{
    // With a width of 10000 and 6 boxes: (7500 - 250) / 6, about 1208. The gaps are one fewer than
    // the boxes.
    const float inLarghezza = float((3 * larghezza / 4 - 50.0 * (maxRigaColonna - 1)) / maxRigaColonna);
    // Without rows the height sets no limit, and dividing by their number must be avoided.
    if (righe < 1)
        return inLarghezza;
    return std::min(inLarghezza, float(altezzaCorpo / righe - 50));
}

SpazioCedola SpazioCedolaCruciverba(double larghezza, double altezzaPagina, double inizio, double riga,
                                    int32_t maxRigaColonna)
{
    SpazioCedola s;
    // For a page 16000 tall, a start at 2000 and lines of 240: 8000 - 2000 - 480 = 5520.
    s.altezza = altezzaPagina / 2 - inizio - 2 * riga;
    const double lato = 2 * larghezza / 3 < s.altezza ? 2 * larghezza / 3 : s.altezza;
    s.lato = float(lato / maxRigaColonna);
    return s;
}

SpazioCedola SpazioCedolaFigura(double larghezza, double altezzaPagina, double inizio, double riga,
                                int32_t maxRigaColonna)
{
    SpazioCedola s;
    s.altezza = altezzaPagina / 2 - inizio - 6 * riga;
    const double totale = 1.7 * larghezza / 3 < s.altezza ? 1.7 * larghezza / 3 : s.altezza;
    // If the smaller room is 4060 and M is 6, the side is (4060 - 250) / 6 = 635.
    s.lato = float((totale - 50.0 * (maxRigaColonna - 1)) / maxRigaColonna);
    return s;
}

double InizioRigaFigura(int32_t figura, int riga, int numeri, int32_t maxRigaColonna, double centro,
                        double lato)
{
    // A row outside the table falls through to the general formula instead of indexing past it.
    // Row 5 with side 400 starts 3400 left of the middle.
    if (figura == 2 && riga >= 1 && riga <= int(InizioRigheEuro.size()))
        return centro - InizioRigheEuro[size_t(riga - 1)] * lato;
    // M, not the gap: the rows have always stood a little right of the middle.
    return centro - (double(maxRigaColonna) * (numeri + 1) + lato * numeri) / 2;
}

double AltoRigaFigura(double inizio, int riga, double lato)
{
    return inizio + (riga - 1) * (lato + 50);
}

TabellaFigura RigheFigura(int32_t figura, const std::function<int32_t(int)> &numero)
{
    TabellaFigura righe;
    if (!figuraConRighe(figura))
        return righe;
    int cella = 0;
    // Both tables are read from index 1, and the cell counter runs on across rows: after a row of
    // 3 numbers, a row of 4 takes cells 4 to 7.
    for (int r = 1; r <= gFiguraRighe[size_t(figura)]; ++r) {
        std::vector<int32_t> riga;
        for (int j = 1; j <= gFiguraNumeriRiga[size_t(figura)][size_t(r)]; ++j)
            riga.push_back(numero(++cella));
        righe.push_back(std::move(riga));
    }
    return righe;
}

SegnoCella SegnoCellaGriglia(int32_t orizzontale, int32_t verticale, bool diagonali, bool fissa, int riga,
                             int colonna)
{
    SegnoCella s;
    if (orizzontale != verticale)
        return s;
    if (riga == colonna) {
        s.grassetto = diagonali || fissa;
        s.sfondo = diagonali;
    }
    // The other diagonal: on a 10 by 10 grid, column 7 is marked in row 4. A fixed number alone
    // does not mark it.
    if (diagonali && riga == orizzontale - colonna + 1) {
        s.grassetto = true;
        s.sfondo = true;
    }
    return s;
}

int DimensioneCheEntra(double spazio, const std::function<double(int)> &larghezza999)
{
    // Going downwards makes the first size that fits the largest one.
    for (int dimensione = 99; dimensione >= 1; --dimensione) {
        if (larghezza999(dimensione) < spazio)
            return dimensione;
    }
    return 0;
}

int MemoriaDimensioni::dimensione(const QString &font, double spazio,
                                  const std::function<double(int)> &larghezza999)
{
    // Seventeen digits keep different rooms apart in the key. The measure is not part of it, so
    // anything else that changes the width, such as italics, must be in the font string.
    const QString chiave = font + QLatin1Char('|') + QString::number(spazio, 'g', 17);
    const auto trovata = m_risposte.constFind(chiave);
    if (trovata != m_risposte.constEnd())
        return *trovata;
    const int d = DimensioneCheEntra(spazio, larghezza999);
    m_risposte.insert(chiave, d);
    return d;
}
