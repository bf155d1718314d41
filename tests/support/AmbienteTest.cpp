#include "AmbienteTest.h"

#include "core/Localizzazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

void preparaAmbienteTest()
{
    static QTemporaryDir home;
    qputenv("CORVALINDO_HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       home.path() + QStringLiteral("/impostazioni"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    impostaLocaleItaliano();
}
