#include "print/preview/DataReport.h"

#include "core/DataBreve.h"
#include "model/clsDati.h"

#include <QDate>
#include <QLocale>

QString DataConcorsoLunga(const QString &data)
{
    const QDate d = dataDaTestoBreve(data);
    return d.isValid() ? QLocale().toString(d, QLocale::LongFormat) : data;
}

QString LineaConcorso()
{
    if (gDati.ConcorsoNumero().isEmpty())
        return {};
    return QStringLiteral("Concorso ") + gDati.ConcorsoNumero() + QStringLiteral(" di ") +
           DataConcorsoLunga(gDati.ConcorsoData());
}
