#pragma once

#include "shop/crossword/FormaCruciverba.h"

#include <initializer_list>

// Cells for tests: a grid filled with a Latin square, so that no row, column or (for a square of
// odd order or any diagonal-free layout) line repeats, then changed where a case needs it.
inline FormaCruciverba formaGriglia(int orizzontale, int verticale, bool diagonali = false,
                                    bool fissa = false)
{
    return {1, orizzontale, verticale, diagonali, fissa};
}

inline FormaCruciverba formaFigura(int figura)
{
    return {figura, 0, 0, false, false};
}

// Row r, column c holds ((r - 1) * passo + c - 1) mod 20 + 1: with passo 1 no row or column
// repeats on a grid up to 20 by 20.
inline TabellaCelle celleLatine(const FormaCruciverba &forma, int passo = 1)
{
    TabellaCelle celle{};
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int c = 1; c <= forma.lunghezzaRiga(r); ++c)
            celle[std::size_t(r)][std::size_t(c)] = ((r - 1) * passo + c - 1) % 20 + 1;
    }
    return celle;
}

struct Modifica
{
    int riga;
    int posizione;
    int valore;
};

inline TabellaCelle modificate(TabellaCelle celle, std::initializer_list<Modifica> modifiche)
{
    for (const Modifica &m : modifiche)
        celle[std::size_t(m.riga)][std::size_t(m.posizione)] = m.valore;
    return celle;
}
