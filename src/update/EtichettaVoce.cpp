/*
 * Builds the one-line label of a list item, in one shape for programs and another, dated in the
 * default locale, for data.
 */
#include "update/EtichettaVoce.h"

#include "update/clsListaFile.h"

#include <QLocale>

QString etichettaVoce(const clsListaFile &lista, int i)
{
    if (lista.FileEXE(i))
        return lista.FileDescrizione(i) + QStringLiteral(" - Release ") + lista.FileVersione(i).trimmed();
    const QDateTime data = lista.FileData(i);
    return lista.FileDescrizione(i) + QStringLiteral(" di ") +
           (data.isValid() ? QLocale().toString(data.date(), QLocale::LongFormat) : QString());
}
