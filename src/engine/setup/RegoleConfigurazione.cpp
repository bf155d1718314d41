/*
 * Corrects box texts by their leading number, returning the text untouched when it keeps to the
 * limit.
 */
#include "engine/setup/RegoleConfigurazione.h"

#include "core/NumeroIniziale.h"

namespace RegoleConfigurazione {

QString correggiPercentuale(const QString &testo)
{
    return NumeroIniziale(testo) > 100 ? QStringLiteral("100") : testo;
}

QString correggiScarto(const QString &testo, int giocata)
{
    return NumeroIniziale(testo) > giocata ? QString::number(giocata) : testo;
}

// Both ends fall back to 1: 1000000000 is not cut down to the maximum.
QString correggiTentativo(const QString &testo)
{
    const double valore = NumeroIniziale(testo);
    return valore < 1 || valore > 999999999 ? QStringLiteral("1") : testo;
}

} // namespace RegoleConfigurazione
