/*
 * Rebuilds one path from the split arguments; with none after the first, the result is empty.
 */
#include "core/avvio/mkzFunzioniApplicazione.h"

QString mkzRigaDiComando(const QStringList &argomentiProgramma)
{
    QString riga = argomentiProgramma.mid(1).join(QLatin1Char(' '));
    if (riga.startsWith(QLatin1Char('"')))
        riga.remove(0, 1);
    if (riga.endsWith(QLatin1Char('"')))
        riga.chop(1);
    return riga;
}
