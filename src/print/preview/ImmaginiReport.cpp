/*
 * Finds a report picture among the program's resources by number, trying the SVG before the PNG.
 */
#include "print/preview/ImmaginiReport.h"

#include <QFile>

QString ImmagineReport(int32_t id)
{
    for (const char *estensione : {".svg", ".png"}) {
        const QString percorso = QStringLiteral(":/print/") + QString::number(id) + QLatin1String(estensione);
        if (QFile::exists(percorso))
            return percorso;
    }
    return {};
}
