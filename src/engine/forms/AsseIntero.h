#pragma once

#include <cstdint>

class QChart;
class QValueAxis;

// A value axis for counts, which are whole: it runs from 0 to a multiple of its step, the step is
// 1, 2 or 5 times a power of ten, and every tick falls on a whole number, so that its label, the
// number itself, tells the truth about the bars beside it. An axis cut into equal parts of an
// arbitrary top would put ticks on 0.75 or 1.5 and label them by their whole part.
struct AsseIntero
{
    int64_t massimo = 1;
    int64_t passo = 1;

    int tacche() const { return int(massimo / passo) + 1; }
    bool operator==(const AsseIntero &) const = default;
};

// The shortest axis of at most six steps that reaches valoreMassimo; an axis from 0 to 1 when there
// is nothing to show.
AsseIntero asseIntero(double valoreMassimo);

// Lays the chart's value axis out as asseIntero(valoreMassimo), its labels written as the program
// writes numbers ("184.756"). Call it once the axis is attached to its series.
void impostaAsseIntero(QChart *grafico, QValueAxis *asse, double valoreMassimo);
