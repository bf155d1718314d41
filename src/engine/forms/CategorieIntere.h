#pragma once

#include <QStringList>

class QAbstractAxis;
class QBarCategoryAxis;
class QChart;

// The category labels of a chart, drawn whole under their categories. Qt Charts cuts a label to
// "..." as soon as the label and a wide margin of its own no longer fit the category, so a chart
// a few hundred pixels wide showed the numbers 10 to 20 as "..."; these labels need only the
// category's width, at the axis' font or the largest smaller one that fits. Call it once the axis
// is attached; the axis keeps its categories, the labels follow the plot area.
void mostraCategorieIntere(QChart *grafico, QBarCategoryAxis *asse);
// The same for an axis whose equal categories span the plot area, one label centred on each.
void mostraCategorieIntere(QChart *grafico, QAbstractAxis *asse, const QStringList &categorie);
