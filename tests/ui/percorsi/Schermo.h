#pragma once

#include <QStringList>

class QAbstractScrollArea;
class QTableWidget;
class QTableWidgetItem;

// What a user reads on the screen, as the windows draw it.

// Whether a cell's text reads whole: it fits the width the table paints it in, the item's margins
// taken off, so that it is neither cut to an ellipsis nor wrapped.
bool letturaIntera(const QTableWidget &tabella, const QTableWidgetItem &cella);
// The texts of a table's row that do not read whole.
QStringList celleTagliate(const QTableWidget &tabella, int riga);
// Whether a list shows its whole width without scrolling sideways.
bool senzaScorrimentoLaterale(const QAbstractScrollArea &lista);
