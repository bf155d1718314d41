#pragma once

struct DatiAnteprima;
class VistaCruciverba;

// The report of a grid crossword: pictures, title, the grid with its diagonals marked, the
// sub-system lines, the share price in the profile's font A and the cost table.
void StampaProspettoCruciverba(DatiAnteprima &anteprima, const VistaCruciverba &cruciverba);
// The report of a figure: the same frame around the figure's rows of boxes.
void StampaProspettoFigura(DatiAnteprima &anteprima, const VistaCruciverba &cruciverba);
