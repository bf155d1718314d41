/*
 * Turns the text typed in the board dialogs into positions, ranges and bounds. Positions are kept
 * between 1 and the 32-bit maximum; the board's capacity is applied later by QuadroFiltro.
 */
#include "conditions/logica/RisposteQuadro.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"

#include <algorithm>
#include <limits>

namespace {

int32_t posizioneDa(double arrotondato)
{
    // The negated comparison also sends a NaN to 1.
    if (!(arrotondato >= 2))
        return 1;
    return arrotondato >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                      : int32_t(arrotondato);
}

} // namespace

int32_t posizioneCercata(const QString &testo)
{
    const double v = NumeroIniziale(testo);
    // The test comes before the rounding, so 1.7 gives 1 here, while estremoIntervallo rounds it
    // to 2.
    return v >= 2 ? posizioneDa(ArrotondaPari(v)) : 1;
}

int32_t estremoIntervallo(const QString &testo)
{
    return posizioneDa(ArrotondaPari(NumeroIniziale(testo)));
}

void intervalloDigitato(const QString &testoDa, const QString &testoA, int32_t &da, int32_t &a)
{
    da = estremoIntervallo(testoDa);
    a = std::max(estremoIntervallo(testoA), da);
}

std::optional<int32_t> limiteDigitato(const QString &testo)
{
    return ArrotondaPariInt32(NumeroIniziale(testo));
}

QString testoLimite(int32_t valore)
{
    return valore == 0 ? QString() : QString::number(valore);
}
