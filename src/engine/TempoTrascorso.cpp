/*
 * Drops the last millisecond digit without rounding: 65329 ms become 6532 hundredths, that is 65
 * whole seconds and 32 hundredths.
 */
#include "engine/TempoTrascorso.h"

QString TempoTrascorso(int64_t millisecondi)
{
    const int64_t centesimi = millisecondi / 10;
    const int64_t secondi = centesimi / 100;
    return QStringLiteral("%1:%2:%3.%4")
        .arg((secondi / 3600) % 100, 2, 10, QLatin1Char('0'))
        .arg((secondi / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(secondi % 60, 2, 10, QLatin1Char('0'))
        .arg(centesimi % 100, 2, 10, QLatin1Char('0'));
}
