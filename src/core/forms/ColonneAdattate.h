#pragma once

#include <vector>

class QTableView;

// Widens each column of the table to what its cells from primaRiga on need on one line and what
// its heading needs, never below minime[c] (the width the window laid out), and makes the table
// wide enough to show every column with no sideways scrolling, never narrower than
// larghezzaMinima. Room for the vertical scroll bar is always kept, so that a list that grows
// does not start scrolling sideways. The table stops widening where its window would no longer
// fit its screen (SpazioSchermo.h), and from there scrolls sideways.
void adattaColonne(QTableView &tabella, const std::vector<int> &minime, int primaRiga, int larghezzaMinima);
