#include "DesktopX.h"

#include "support/ParteMancante.h"
#include "support/SistemaStampaProva.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A developer's own folder of programs under the home, named first on their search path, and the
// record each of its programs keeps of being run.
struct ProgrammiDelloSviluppatore
{
    QTemporaryDir casa;
    QString cartella() const { return casa.filePath(QStringLiteral(".cargo/bin")); }
    QString traccia() const { return casa.filePath(QStringLiteral("eseguiti")); }
};

ProgrammiDelloSviluppatore &sviluppatore()
{
    static ProgrammiDelloSviluppatore programmi;
    return programmi;
}

// A copy of a program of the system's in the developer's folder: it notes that it ran, then runs the
// system's own, so that the tests go on either way.
void copiaDelloSviluppatore(const QString &nome)
{
    const QString sistema =
        QStandardPaths::findExecutable(nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                              QStringLiteral("/sbin"), QStringLiteral("/bin")});
    if (sistema.isEmpty())
        return;
    QFile copia(QDir(sviluppatore().cartella()).filePath(nome));
    if (!copia.open(QIODevice::WriteOnly))
        return;
    copia.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\nexec '%3' \"$@\"\n")
                    .arg(nome, sviluppatore().traccia(), sistema)
                    .toUtf8());
    copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The X server, the window manager, the monitors' split and the printing system a test starts are
// the system's own, whatever search path the developer has: copies of them in a folder under the
// home that the path names first are never run.
TEST(ProgrammiDiSistema, TheTestsStartTheSystemsOwnProgramsWhateverTheDevelopersSearchPath)
{
    if (!desktopXMancante().isEmpty())
        SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
    const SistemaStampaProva stampa;
    if (!stampa.avviato())
        SALTA_SENZA_PARTE("printing system of the test's own") << qPrintable(stampa.motivo());
    QFile traccia(sviluppatore().traccia());
    const QString eseguiti =
        traccia.open(QIODevice::ReadOnly) ? QString::fromUtf8(traccia.readAll()).trimmed() : QString();
    EXPECT_TRUE(eseguiti.isEmpty()) << "the tests ran the developer's own "
                                    << qPrintable(
                                           eseguiti.split(QLatin1Char('\n')).join(QStringLiteral(", ")))
                                    << " from " << qPrintable(sviluppatore().cartella())
                                    << ", which the search path names first, not the system's";
}

int main(int argc, char **argv)
{
    QDir().mkpath(sviluppatore().cartella());
    for (const char *nome : {"Xvfb", "openbox", "xrandr", "cupsd", "lpadmin", "cupsenable", "cupsaccept"})
        copiaDelloSviluppatore(QString::fromLatin1(nome));
    qputenv("PATH", QFile::encodeName(sviluppatore().cartella()) + ':' + qgetenv("PATH"));
    DesktopX::Configurazione dueMonitor;
    dueMonitor.monitori = 2;
    return eseguiTestSuDesktopX(argc, argv, dueMonitor);
}
