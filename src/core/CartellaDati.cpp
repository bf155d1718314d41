#include "core/CartellaDati.h"

#include <QDir>
#include <QStandardPaths>

QString cartellaDati()
{
    const QString home = qEnvironmentVariable("CORVALINDO_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool assicuraCartellaDati()
{
    return QDir().mkpath(cartellaDati());
}
