#pragma once

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

// The labels of a chart's value axis as the chart draws them on screen, bottom up, each with the
// value that the chart's series are drawn to at the label's height.
struct TaccaMostrata
{
    QString testo;
    double valore = 0;
};

inline QList<TaccaMostrata> taccheMostrate(const QChartView &vista)
{
    QChart *grafico = vista.chart();
    QList<TaccaMostrata> tacche;
    if (grafico->series().isEmpty())
        return tacche;
    const QRectF area = grafico->plotArea();
    const auto voci = vista.scene()->items();
    for (QGraphicsItem *voce : voci) {
        auto *testo = dynamic_cast<QGraphicsTextItem *>(voce);
        if (!testo || !testo->isVisible() || testo->toPlainText().trimmed().isEmpty())
            continue;
        const QRectF dove = grafico->mapFromScene(testo->sceneBoundingRect()).boundingRect();
        const double centro = dove.center().y();
        if (dove.right() > area.left() + 1 || centro < area.top() - 1 || centro > area.bottom() + 1)
            continue; // not a label of the axis on the plot's left
        const QPointF valore = grafico->mapToValue(QPointF(area.left(), centro), grafico->series().first());
        tacche.append({testo->toPlainText().trimmed(), valore.y()});
    }
    std::sort(tacche.begin(), tacche.end(),
              [](const TaccaMostrata &a, const TaccaMostrata &b) { return a.valore < b.valore; });
    return tacche;
}

// What is untrue about the value axis of a chart of whole numbers, empty when nothing is: its
// labels start at 0, go up by one whole step and each sits at the height of its own number, within
// two pixels, and the top one reaches the largest value charted.
inline std::string difettoAsseIntero(const QChartView &vista, double valoreMassimo)
{
    const QList<TaccaMostrata> tacche = taccheMostrate(vista);
    QStringList letti;
    for (const TaccaMostrata &t : tacche)
        letti << QStringLiteral("%1@%2").arg(t.testo).arg(t.valore, 0, 'f', 2);
    const std::string descrizione = " in " + letti.join(QStringLiteral(" ")).toStdString();
    if (tacche.size() < 2)
        return "fewer than two labels" + descrizione;
    const double pixel = (tacche.last().valore - tacche.first().valore) / vista.chart()->plotArea().height();
    const QLocale locale;
    long long passo = 0;
    for (qsizetype i = 0; i < tacche.size(); ++i) {
        bool numero = false;
        const long long n = locale.toLongLong(tacche[i].testo, &numero);
        if (!numero)
            return "a label that is no whole number" + descrizione;
        if (std::abs(double(n) - tacche[i].valore) > 2 * pixel)
            return "a label away from its number" + descrizione;
        if (i == 0 && n != 0)
            return "the axis does not start at 0" + descrizione;
        if (i == 1)
            passo = n;
        if (i > 0 && (passo <= 0 || n != passo * i))
            return "unequal or repeated steps" + descrizione;
    }
    if (tacche.last().valore + 2 * pixel < valoreMassimo)
        return "the top label is below the largest value" + descrizione;
    return {};
}
