#include "core/avvio/Versione.h"

QString nomeProdotto()
{
    return QStringLiteral("Ombracolino Corvalindo");
}

QString versioneProgramma()
{
    return QStringLiteral("%1.%2.%3").arg(CV_VERSION_MAJOR).arg(CV_VERSION_MINOR).arg(CV_VERSION_PATCH);
}
