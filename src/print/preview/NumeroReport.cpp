/*
 * Formats report numbers, holding the decimals within 0 and 15.
 */
#include "print/preview/NumeroReport.h"

#include <QLocale>
#include <algorithm>

QString NumeroProspetto(double valore, int decimali)
{
    return QLocale().toString(valore, 'f', std::clamp(decimali, 0, 15));
}
