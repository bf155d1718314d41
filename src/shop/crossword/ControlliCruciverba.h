#pragma once

#include "shop/crossword/FormaCruciverba.h"

#include <QString>

// The checks of the cells before a development and before a completion. Each returns the
// message of the first failure, in the order the user reads them, or an empty text. Both show
// their message under TitoloControlli.

inline const QString TitoloControlli = QStringLiteral("ERRORE");

// Every cell holds 1..20 (in row order), no row and then no column repeats a number, and a
// square grid's diagonals repeat nothing (with diagonal systems) or hold one number (with the
// fixed number).
QString ControlloSviluppo(const FormaCruciverba &forma, const TabellaCelle &celle);

// Over the cells already filled (0 is empty): the fixed number or the diagonals, the rows, the
// columns, then enough usable numbers for the longest line.
QString ControlloCompletamento(const FormaCruciverba &forma, const TabellaCelle &celle, int usabili);

// The message of too few usable numbers; after 50 failed grid attempts it follows a first line.
QString MessaggioPronosticoInsufficiente();
QString MessaggioCompletamentoImpossibile();
