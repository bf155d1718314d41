/*
 * Builds the draw for a diagnosis from typed text or an archive record, giving nothing as soon as
 * an entry is out of range or, at the end, if numeriDiversi finds a repeat.
 */
#include "checking/EstrattiDebug.h"

#include "archive/RecordEstrazione.h"
#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"

#include <algorithm>

namespace {

bool numeriDiversi(const EstrattiDebug &estratti)
{
    std::array<int, 10> numeri{};
    // Sorting a copy brings repeats together and leaves the draw order intact. The Numerone at
    // entry 11 is not compared, so it may equal a drawn number.
    std::copy(estratti.begin() + 1, estratti.begin() + 11, numeri.begin());
    std::sort(numeri.begin(), numeri.end());
    return std::adjacent_find(numeri.begin(), numeri.end()) == numeri.end();
}

} // namespace

std::optional<EstrattiDebug> EstrattiDebugDigitati(const QStringList &testi)
{
    EstrattiDebug estratti{};
    for (int i = 1; i <= 11; ++i) {
        const double v = i - 1 < testi.size() ? NumeroIniziale(testi[i - 1]) : 0.0;
        // The range is tested before rounding, so 0.6 and 20.4 are refused although they would
        // round to 1 and 20.
        if (!(v >= 1 && v <= 20))
            return std::nullopt;
        estratti[std::size_t(i)] = int(ArrotondaPari(v));
    }
    if (!numeriDiversi(estratti))
        return std::nullopt;
    return estratti;
}

std::optional<EstrattiDebug> EstrattiDebugArchivio(const RecordEstrazione &estrazione)
{
    EstrattiDebug estratti{};
    for (int i = 1; i <= 10; ++i) {
        const int n = estrazione.Numeri[std::size_t(i)];
        if (n < 1 || n > 20)
            return std::nullopt;
        estratti[std::size_t(i)] = n;
    }
    estratti[11] = estrazione.Numeri[RecordEstrazione::Numerone];
    if (!numeriDiversi(estratti))
        return std::nullopt;
    return estratti;
}

QString TestoEstrattiNonValidi()
{
    return QStringLiteral("Estratti non validi! \r\nImpossibile eseguire il debug.");
}
