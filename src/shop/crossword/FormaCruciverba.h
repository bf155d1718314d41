#pragma once

#include <QString>

#include <array>
#include <vector>

class clsCruciverba;

// The numbers of a layout's cells while the window works on them: [row][position], both from 1;
// 0 is an empty cell. A grid's row r position c is its cell (r, c); a figure's row r position p
// is its cell counted row after row.
using TabellaCelle = std::array<std::array<int, 21>, 21>;

// A cell of the layout, row and position from 1.
struct Cella
{
    int riga = 0;
    int posizione = 0;
    bool operator==(const Cella &) const = default;
};

// The shape of a crossword layout: a grid of verticale rows by orizzontale columns, or one of
// the fixed figures (kinds 2..4) whose rows come from the figure tables. Kind 0 (or any kind the
// window does not lay out) has no cells.
struct FormaCruciverba
{
    int figura = 0;
    int orizzontale = 0;
    int verticale = 0;
    bool diagonali = false;
    bool fissa = false;

    // The document's shape; a grid whose sizes lie outside 10..20 reads as no layout.
    static FormaCruciverba da(const clsCruciverba &cruciverba);

    bool griglia() const { return figura == 1; }
    bool figuraFissa() const { return figura >= 2 && figura <= 4; }
    bool quadrata() const { return griglia() && orizzontale == verticale; }
    // The diagonals are lines of their own (only a square grid has them).
    bool conDiagonali() const { return quadrata() && diagonali; }
    // One number stands on the whole main diagonal (only a square grid has it).
    bool conFissa() const { return quadrata() && fissa && !diagonali; }
    int righe() const;
    int lunghezzaRiga(int riga) const;
    int caselle() const;
    // The longest row or column.
    int lineaMassima() const;
    // Figure cell k (from 1, row after row) as row and position.
    Cella cellaFigura(int k) const;
    // The figure box of a row and position.
    int indiceFigura(Cella cella) const;
};

// The whole number 1..20 a cell's text holds; 0 for an empty cell, -1 for any other text.
int valoreCella(const QString &testo);
// A cell's text: the number in plain decimal, nothing for 0.
QString testoCella(int valore);
// Stores the cells in the document: a grid's by row and column, a figure's as its cells counted
// row after row.
void registraCelle(clsCruciverba &cruciverba, const FormaCruciverba &forma, const TabellaCelle &celle);
