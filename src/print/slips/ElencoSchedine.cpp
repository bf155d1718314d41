/*
 * Tests a number against a comma-separated list in one pass, cutting out each item as a view and
 * stopping at the first match.
 */
#include "print/slips/ElencoSchedine.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"

#include <QStringView>

namespace {

bool voceContiene(QStringView voce, int64_t n)
{
    if (!voce.contains(QLatin1Char('-')))
        return NumeroIniziale(voce.toString()) == double(n);
    double minimo = 0;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < voce.size(); ++i) {
        if (voce[i] == QLatin1Char('-')) {
            minimo = ArrotondaPari(NumeroIniziale(voce.mid(inizio, i - inizio).toString()));
            inizio = i + 1;
        }
    }
    // The text after the last dash is the upper end. "7-3" matches nothing, while "-5" has an
    // empty lower end, read as 0, and covers 0 to 5.
    const double massimo = ArrotondaPari(NumeroIniziale(voce.mid(inizio).toString()));
    return minimo <= double(n) && double(n) <= massimo;
}

} // namespace

bool NumeroInElenco(int64_t n, const QString &elenco)
{
    qsizetype inizio = 0;
    // Going one step past the end closes the last item, which has no comma after it.
    for (qsizetype i = 0; i <= elenco.size(); ++i) {
        if (i < elenco.size() && elenco[i] != QLatin1Char(','))
            continue;
        if (voceContiene(QStringView(elenco).mid(inizio, i - inizio), n))
            return true;
        inizio = i + 1;
    }
    return false;
}
