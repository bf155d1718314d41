#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;

// Fonts for numbers that must read whole in a room of fixed size: a grid's cell, a small box, a
// chart's category. The room is what the control leaves for the text once its style has taken
// its margins, so that what fits here is what the control paints whole.

// The base font when every text fits the room on one line, else the same face at the largest
// smaller pixel size at which each does; 1 pixel when none does.
QFont carattereAdattato(const QFont &base, const QStringList &testi, const QSizeF &spazio);

// The pixels the view's default item painting keeps free beside a cell's text, both sides.
int marginiTestoCella(const QAbstractItemView &vista);
// The room the view's default item painting leaves for the text of a cell painted that size.
QSizeF spazioTestoCella(const QAbstractItemView &vista, const QSize &cella);
// The room a line edit leaves for its text at its present size.
QSizeF spazioTestoCasella(const QLineEdit &casella);
