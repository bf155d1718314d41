#include "engine/forms/AsseIntero.h"

#include <QChart>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t passiMassimi = 6;
// Beyond any count the program charts; keeps the search for a step finite.
constexpr double valoreLimite = 1e15;

} // namespace

AsseIntero asseIntero(double valoreMassimo)
{
    const double valore = valoreMassimo > 0 ? std::min(valoreMassimo, valoreLimite) : 0.0;
    for (int64_t potenza = 1;; potenza *= 10) {
        for (const int64_t fattore : {1, 2, 5}) {
            const int64_t passo = fattore * potenza;
            const auto passi = std::max<int64_t>(1, int64_t(std::ceil(valore / double(passo))));
            if (passi <= passiMassimi)
                return {passi * passo, passo};
        }
    }
}

void impostaAsseIntero(QChart *grafico, QValueAxis *asse, double valoreMassimo)
{
    const AsseIntero scelto = asseIntero(valoreMassimo);
    asse->setRange(0, double(scelto.massimo));
    asse->setTickType(QValueAxis::TicksFixed);
    asse->setTickCount(scelto.tacche());
    asse->setMinorTickCount(0);
    // Whole numbers with the program's grouping: the chart's own integer format drops every
    // label once numbers are localised.
    asse->setLabelFormat(QStringLiteral("%.0f"));
    grafico->setLocale(QLocale());
    grafico->setLocalizeNumbers(true);
}
