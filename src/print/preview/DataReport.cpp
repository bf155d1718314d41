#include "print/preview/DataReport.h"

#include "model/clsDati.h"

#include <QDate>
#include <QLocale>

QString DataConcorsoLunga(const QString &data)
{
    const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QLocale().toString(d, QLocale::LongFormat) : data;
}

QString LineaConcorso()
{
    if (gDati.ConcorsoNumero().isEmpty())
        return {};
    return QStringLiteral("Concorso ") + gDati.ConcorsoNumero() + QStringLiteral(" di ") +
           DataConcorsoLunga(gDati.ConcorsoData());
}
