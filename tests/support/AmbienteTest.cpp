#include "AmbienteTest.h"

#include "core/Localizzazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder that holds the process's own home and desktop folders, removed when the process that made
// it ends: a child forked from it and ending by exit() leaves it to its parent.
class CartellaSigillata
{
public:
    CartellaSigillata() : m_processo(::getpid()), m_cartella(QDir::tempPath() + QStringLiteral("/cvXXXXXX"))
    {
        m_cartella.setAutoRemove(false);
    }
    ~CartellaSigillata()
    {
        if (::getpid() == m_processo && m_cartella.isValid())
            QDir(m_cartella.path()).removeRecursively();
    }
    CartellaSigillata(const CartellaSigillata &) = delete;
    CartellaSigillata &operator=(const CartellaSigillata &) = delete;

    // A new folder of the process's own: made private to it, as the run-time folder must be.
    QByteArray cartella(const char *nome) const
    {
        const QString percorso = QDir(m_cartella.path()).filePath(QString::fromLatin1(nome));
        QDir().mkpath(percorso);
        QFile::setPermissions(percorso,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return QFile::encodeName(percorso);
    }
    // A test's other user reaches a folder made in it, as in the machine's, but cannot list it; the
    // home and desktop folders in it stay private.
    QByteArray cartellaTemporanea() const
    {
        const QByteArray percorso = QFile::encodeName(m_cartella.path());
        ::chmod(percorso.constData(), 0711);
        return percorso;
    }
    QByteArray percorso(const char *nome) const
    {
        return QFile::encodeName(QDir(m_cartella.path()).filePath(QString::fromLatin1(nome)));
    }
    bool valida() const { return m_cartella.isValid(); }

private:
    pid_t m_processo;
    QTemporaryDir m_cartella;
};

} // namespace

void sigillaAmbienteTest()
{
    static CartellaSigillata sigillo;
    static bool sigillato = false;
    if (sigillato)
        return;
    sigillato = true;
    if (!sigillo.valida())
        qFatal("no temporary folder for the test's own home");
    qputenv("HOME", sigillo.cartella("casa"));
    qputenv("XDG_DATA_HOME", sigillo.cartella("dati"));
    qputenv("XDG_CONFIG_HOME", sigillo.cartella("configurazione"));
    qputenv("XDG_STATE_HOME", sigillo.cartella("stato"));
    qputenv("XDG_CACHE_HOME", sigillo.cartella("cache"));
    qputenv("XDG_RUNTIME_DIR", sigillo.cartella("esecuzione"));
    // Temporary folders too, the test's and a program's it starts: one a killed child or program
    // leaves goes with the seal, never stays in the machine's own. The seal itself holds them, for
    // paths as short as the machine's: a test reads some whole on the screen.
    qputenv("TMPDIR", sigillo.cartellaTemporanea());
    // A printing system of nobody's: asked for printers, the library finds no server at once and
    // tells none, where the machine's could print a test's page or keep it waiting. A test that
    // prints starts its own (SistemaStampaProva), which sets these for its life.
    qputenv("CUPS_SERVER", sigillo.percorso("cups-di-nessuno.sock"));
    qputenv("CUPS_SERVERROOT", sigillo.cartella("cups"));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // Nor the desktop's session bus (its keyring, its portals), the machine's system bus, nor the
    // desktop's display: a test that wants a display starts its own.
    const QByteArray busDiNessuno = "unix:path=" + sigillo.percorso("bus-di-nessuno.sock");
    qputenv("DBUS_SESSION_BUS_ADDRESS", busDiNessuno);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busDiNessuno);
    // Nor the desktop's accessibility bus, which Qt's accessibility bridge, and GTK's under GNOME's
    // platform theme, would connect to: a test's programs look for one on the test's own display and
    // bus.
    qunsetenv("AT_SPI_BUS_ADDRESS");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    // The programs a test starts by name (the X server, the window manager, the printing system, the
    // set-up's commands) are the system's own, never a copy of a developer's own in a folder under
    // the home that the machine's search path names first.
    qputenv("PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin");
}

QString cartellaDatiDiProva()
{
    // Named short, so that the temporary folder holding it adds nothing to the length of its paths.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/d-XXXXXX"));
    return home.path();
}

void preparaAmbienteTest()
{
    sigillaAmbienteTest();
    const QString home = cartellaDatiDiProva();
    qputenv("CORVALINDO_HOME", QFile::encodeName(home));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Both formats point into the test's folder, whichever one a QSettings is opened with.
    const QString impostazioni = home + QStringLiteral("/impostazioni");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni);
    QCoreApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    impostaLocaleItaliano();
}
