/*
 * Replaces an axis' own labels with text items that are children of the chart. Hiding the labels
 * and widening the bottom margin happen once per call; a handler on plotAreaChanged then picks the
 * font and places the items each time the plot area changes.
 */
#include "engine/forms/CategorieIntere.h"

#include "core/forms/CarattereAdattato.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

#include <cmath>
#include <vector>

namespace {

// Pixels between the plot area and the labels, room for the axis' ticks.
constexpr int distanza = 5;
// Pixels kept free between two neighbouring labels.
constexpr int stacco = 2;

} // namespace

void mostraCategorieIntere(QChart *grafico, QBarCategoryAxis *asse)
{
    mostraCategorieIntere(grafico, asse, asse->categories());
}

void mostraCategorieIntere(QChart *grafico, QAbstractAxis *asse, const QStringList &categorie)
{
    QStringList testi;
    for (const QString &categoria : categorie)
        testi << categoria.trimmed();
    // Leaves the axis untouched, and keeps the handler below from dividing by zero labels.
    if (testi.isEmpty())
        return;
    asse->setLabelsVisible(false);
    const QFont font = asse->labelsFont();
    std::vector<QGraphicsSimpleTextItem *> etichette;
    for (const QString &testo : std::as_const(testi)) {
        auto *etichetta = new QGraphicsSimpleTextItem(testo, grafico);
        etichetta->setBrush(asse->labelsBrush());
        etichette.push_back(etichetta);
    }
    const double altezza = QFontMetricsF(font).height();
    QMargins margini = grafico->margins();
    // Hidden labels reserve no height, so the margin makes room for one line of text; it is added
    // to the current margin, and a second call would add it again.
    margini.setBottom(margini.bottom() + int(std::ceil(altezza)) + distanza);
    grafico->setMargins(margini);
    // Captures copies because the handler outlives this call; the chart as context ends the
    // connection with it.
    QObject::connect(grafico, &QChart::plotAreaChanged, grafico, [=](const QRectF &area) {
        const double larghezza = area.width() / double(etichette.size());
        const QFont adatto = carattereAdattato(font, testi, QSizeF(larghezza - stacco, altezza));
        for (std::size_t i = 0; i < etichette.size(); ++i) {
            QGraphicsSimpleTextItem *etichetta = etichette[i];
            etichetta->setFont(adatto);
            // With the area starting at 50 and 20 categories over 400 pixels, each gets 20: the
            // first centre is 60, the second 80.
            const double centro = area.left() + (double(i) + 0.5) * larghezza;
            etichetta->setPos(centro - etichetta->boundingRect().width() / 2, area.bottom() + distanza);
        }
    });
}
