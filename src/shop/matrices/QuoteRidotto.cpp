/*
 * Converts between the text of the share boxes and the amounts behind them.
 */
#include "shop/matrices/QuoteRidotto.h"

#include "core/Arrotonda.h"
#include "core/Globali.h"
#include "core/NumeroIniziale.h"
#include "engine/setup/ValoreCasella.h"

#include <algorithm>
#include <cmath>

namespace QuoteRidotto {

int32_t quoteDaTesto(const QString &testo)
{
    return std::max<int32_t>(interoCasella(testo).value_or(0), 0);
}

float costoQuota(float costoSistema, int32_t quote)
{
    if (quote == 0)
        return 0;
    const double scala = std::pow(10.0, gValutaDecimali);
    // Scaling moves the rounding to the last decimal: 10 over 3 shares with 2 decimals gives
    // 333.33, then 333, then 3.33.
    return float(ArrotondaPari(double(costoSistema) / quote * scala) / scala);
}

float costoQuotaDaTesto(const QString &testo)
{
    QString numero = testo;
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    // ",5" has become ".5" by now and is read as "0.5".
    if (numero.startsWith(QLatin1Char('.')))
        numero.prepend(QLatin1Char('0'));
    return float(NumeroIniziale(numero));
}

QString numeroSemplice(float valore)
{
    // Upper case affects the exponent, as in "1E+10".
    QString testo = QString::number(double(valore), 'g', 7).toUpper();
    if (testo.startsWith(QLatin1String("0.")))
        testo.remove(0, 1);
    else if (testo.startsWith(QLatin1String("-0.")))
        testo.remove(1, 1);
    return testo;
}

} // namespace QuoteRidotto
