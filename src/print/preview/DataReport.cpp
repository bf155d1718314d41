/*
 * Parses the text as a short date; an invalid result returns it unchanged.
 */
#include "print/preview/DataReport.h"

#include "core/DataBreve.h"

#include <QDate>
#include <QLocale>

QString DataConcorsoLunga(const QString &data)
{
    const QDate d = dataDaTestoBreve(data);
    return d.isValid() ? QLocale().toString(d, QLocale::LongFormat) : data;
}
