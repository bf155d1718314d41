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
    // Both formats point into the test's folder, whichever one a QSettings is opened with.
    const QString impostazioni = home.path() + QStringLiteral("/impostazioni");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni);
    QCoreApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    impostaLocaleItaliano();
}
