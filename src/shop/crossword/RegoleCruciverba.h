#pragma once

#include "shop/crossword/FormaCruciverba.h"

#include <QString>

#include <vector>

// How the cells and the share fields take what the user types, away from the window.
namespace RegoleCruciverba {

// A grid cell after a digit key: the text followed by the digit when that reads 1..20, else the
// text unchanged (2 then 5 leaves 2; a lone 0 is refused; two digits take no third).
QString cifraInCella(const QString &testo, QChar cifra);
// The grid cell after Enter: one column right, then the next row's first, then the first cell.
Cella dopoInvio(const FormaCruciverba &forma, Cella cella);

// The cells that hold the fixed number: a grid's main diagonal, a figure's first cell of every
// row. None without a layout.
std::vector<Cella> celleFissa(const FormaCruciverba &forma);

// The share count typed: rounded half to even, at least 1.
int32_t quoteDaTesto(const QString &testo);

} // namespace RegoleCruciverba
