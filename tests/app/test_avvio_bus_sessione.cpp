#include "AmbienteAvvio.h"
#include "SchermoX.h"
#include "support/BusMuto.h"
#include "support/BusVero.h"
#include "support/ParteMancante.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <csignal>

namespace {

// The session buses running for the X display: what an autolaunch of the session bus leaves there
// (dbus-launch, which watches the display, and the dbus-daemon it started), found by the display in
// their environment.
QList<qint64> busSulloSchermo(const QByteArray &display)
{
    QList<qint64> trovati;
    const QStringList processi = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processi) {
        QFile comando(QStringLiteral("/proc/%1/comm").arg(pid));
        QFile ambiente(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!comando.open(QIODevice::ReadOnly) || !ambiente.open(QIODevice::ReadOnly))
            continue;
        const QByteArray nome = comando.readAll().trimmed();
        if ((nome == "dbus-daemon" || nome == "dbus-launch") &&
            ambiente.readAll().split('\0').contains("DISPLAY=" + display))
            trovati << pid.toLongLong();
    }
    return trovati;
}

} // namespace

// The program on an X display, as a user starts it, on a session with no session bus, on one whose bus
// takes the connection and never answers, and on one whose accessibility service never answers: the
// start reaches its main window and ends by itself, as with no bus, waiting for the silent one no
// longer than its bound; where the session has no bus, none is started for it (an autolaunched bus
// would outlive the program).
TEST(AvvioBusSessione, TheStartNeitherStartsASessionBusNorWaitsForOneThatNeverAnswers)
{
    const SchermoX schermo;
    if (schermo.display().isEmpty())
        SALTA_SENZA_PARTE("X server") << schermo.motivo().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        SALTA_SENZA_PARTE("dbus-launch, which starts a session bus where a session has none")
            << "dbus-x11 is part of tools/setup-debian.sh";
    const BusMuto bus;
    ASSERT_FALSE(bus.indirizzo().isEmpty());

    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    QProcessEnvironment ambiente = ambienteProva(radice);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(schermo.display()));
    ambiente.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    // Those another run left there before the display's number came to this test are not its.
    const QList<qint64> prima = busSulloSchermo(schermo.display());
    QElapsedTimer tempo;
    tempo.start();
    const EsitoProgramma senzaBus = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
    const qint64 avvioSenzaBus = tempo.elapsed();
    EXPECT_TRUE(senzaBus.normale && senzaBus.codice == 0) << senzaBus.uscita.toStdString();
    QList<qint64> avviati = busSulloSchermo(schermo.display());
    avviati.removeIf([&](qint64 pid) { return prima.contains(pid); });
    for (const qint64 pid : avviati)
        ::kill(pid_t(pid), SIGTERM);
    EXPECT_TRUE(avviati.isEmpty()) << "a session bus started for the program outlives it";

    ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(bus.indirizzo()));
    tempo.restart();
    const EsitoProgramma busMuto = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
    EXPECT_TRUE(busMuto.normale && busMuto.codice == 0) << busMuto.uscita.toStdString();
    // The program asks the bus for three seconds; a bus library waits for ever for one that never
    // answers, Qt's accessibility bridge with it, from the window thread. The start with no bus, on the
    // same machine at the same moment, is the measure of the rest.
    EXPECT_LT(tempo.elapsed(), avvioSenzaBus + 15000)
        << "with no bus, the start took " << avvioSenzaBus << " ms";

    // A bus that answers, whose accessibility service takes its name and says nothing: the bridge would
    // wait the bus library's 25 s for each of its first two questions.
    const BusVero vero;
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const AccessibilitaMuta accessibilita(vero.percorso());
    ASSERT_TRUE(accessibilita.pronto());
    ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(vero.indirizzo()));
    tempo.restart();
    const EsitoProgramma servizioMuto = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
    EXPECT_TRUE(servizioMuto.normale && servizioMuto.codice == 0) << servizioMuto.uscita.toStdString();
    EXPECT_LT(tempo.elapsed(), avvioSenzaBus + 15000)
        << "with no bus, the start took " << avvioSenzaBus << " ms";
}
