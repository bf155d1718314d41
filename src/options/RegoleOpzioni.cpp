/*
 * Converts between the options' box texts and numbers, and holds the small rules for slip layout
 * and orientation. The number parsers do not report errors: text without a number becomes 0 and a
 * value out of range goes to the nearest limit, so callers that must refuse input check the
 * result. The functions keep no state between calls.
 */
#include "options/RegoleOpzioni.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

// NaN is tested first because it would fail the sign test below and come out as the maximum. When
// rounding gives no int32_t the sign picks the limit: 3000000000 becomes 2147483647.
int32_t numeroArrotondato(const QString &testo)
{
    const double n = NumeroIniziale(testo);
    if (std::isnan(n))
        return 0;
    if (const auto r = ArrotondaPariInt32(n))
        return *r;
    return n < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

QString testoCosto(float costo)
{
    if (!std::isfinite(costo))
        return QStringLiteral("0");
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that identify the float, so 0.35F
    // gives 0.35 and not 0.3499999940. It always uses a point, whatever the locale.
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, costo, std::chars_format::fixed);
    QString testo = QString::fromLatin1(buffer, fine.ptr - buffer);
    if (testo.startsWith(QLatin1Char('.')))
        testo.prepend(QLatin1Char('0'));
    return testo;
}

float costoDaTesto(const QString &testo)
{
    QString t = testo;
    // Lets a decimal comma be typed: 0,35 is read as 0.35.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double n = NumeroIniziale(t);
    constexpr double massimo = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting one beyond float's range is undefined
    // behaviour.
    return std::isnan(n) ? 0.0F : float(std::clamp(n, -massimo, massimo));
}

// Returns the captions for the single and the double price: a cost of 0.35 with 2 decimals gives
// 0.35 and 0.70, in the locale's format and followed by the symbol.
std::pair<QString, QString> didascaliePrezzi(const QString &testoCostoColonna, const QString &testoDecimali,
                                             const QString &simbolo)
{
    const float costo = costoDaTesto(testoCostoColonna);
    // Decimals no currency has are shown as the nearest that one has, not as a wall of digits.
    const int d = std::clamp(numeroArrotondato(testoDecimali), 0, 10);
    const QLocale locale;
    const QString coda = QLatin1Char(' ') + simbolo;
    return {locale.toString(double(costo), 'f', d) + coda,
            locale.toString(2.0 * double(costo), 'f', d) + coda};
}

// The argument is ignored: every input gives 1.
QString regolaColonnePerSchedina(const QString &)
{
    return QStringLiteral("1");
}

QString regolaSchedinePerRiga(const QString &testo)
{
    return QString::number(std::clamp(numeroArrotondato(testo), 1, 99));
}

// With flagTipo set, vertical is 1 and horizontal 0; with it clear the two swap. opzioneVerticale
// is the inverse and must change together with this.
int32_t orientamentoDaOpzione(bool flagTipo, bool verticale)
{
    return verticale == flagTipo ? 1 : 0;
}

// Any orientation other than 1 is treated as 0, so an odd stored value still selects an option.
bool opzioneVerticale(bool flagTipo, int32_t orientamento)
{
    return flagTipo ? orientamento == 1 : orientamento != 1;
}

// Joins the word and the number without a separator: vertical with type 3 gives verticale3.
QString chiaveOrientamento(bool verticale, int32_t tipo)
{
    return (verticale ? QStringLiteral("verticale") : QStringLiteral("orizzontale")) + QString::number(tipo);
}
