/*
 * Writes dates in one fixed format and reads them back, trying the four-digit year before the
 * two-digit one.
 */
#include "core/DataBreve.h"

QString testoDataBreve(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate dataDaTestoBreve(const QString &testo)
{
    const QString t = testo.trimmed();
    const QDate intera = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (intera.isValid())
        return intera;
    // 15/03/24 is read as 1924 and returned as 2024; 15/03/85 stays 1985.
    const QDate corta = QDate::fromString(t, QStringLiteral("dd/MM/yy"));
    if (!corta.isValid())
        return {};
    // Qt reads two-digit years as 1900..1999.
    return corta.year() < 1930 ? corta.addYears(100) : corta;
}
