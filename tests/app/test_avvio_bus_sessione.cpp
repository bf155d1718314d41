#include "AmbienteAvvio.h"
#include "ProprietaX.h"
#include "SchermoX.h"
#include "support/BusMuto.h"
#include "support/BusVero.h"
#include "support/ParteMancante.h"
#include "support/ServizioBus.h"

#include <QDBusVariant>
#include <QElapsedTimer>
#include <QLibrary>
#include <QSettings>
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

// The X display's root window names an accessibility bus for the programs on it (its AT_SPI_BUS
// property), as the desktop's accessibility launcher names its own, while the object lives: it holds a
// connection to the display, which forgets what its clients set once the last one goes.
class BusAccessibilitaDelloSchermo
{
public:
    BusAccessibilitaDelloSchermo(const QByteArray &display, const QByteArray &indirizzo)
        : m_connessione(xcb_connect(display.constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connessione) != 0)
            return;
        const xcb_screen_t *schermo = xcb_setup_roots_iterator(xcb_get_setup(m_connessione)).data;
        const xcb_void_cookie_t scrittura = xcb_change_property_checked(
            m_connessione, XCB_PROP_MODE_REPLACE, schermo->root, atomoX(m_connessione, "AT_SPI_BUS"),
            XCB_ATOM_STRING, 8, uint32_t(indirizzo.size()), indirizzo.constData());
        std::free(xcb_request_check(m_connessione, scrittura));
        m_pronto = true;
    }
    ~BusAccessibilitaDelloSchermo() { xcb_disconnect(m_connessione); }
    BusAccessibilitaDelloSchermo(const BusAccessibilitaDelloSchermo &) = delete;
    BusAccessibilitaDelloSchermo &operator=(const BusAccessibilitaDelloSchermo &) = delete;

    bool pronto() const { return m_pronto; }

private:
    xcb_connection_t *m_connessione;
    bool m_pronto = false;
};

// The program's environment on the test's X display, with no session bus.
QProcessEnvironment ambienteSulloSchermo(const QTemporaryDir &radice, const SchermoX &schermo)
{
    QProcessEnvironment ambiente = ambienteProva(radice);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(schermo.display()));
    ambiente.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return ambiente;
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
    QProcessEnvironment ambiente = ambienteSulloSchermo(radice, schermo);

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

// The accessibility bus, which Qt's accessibility bridge connects to from the window thread with no
// bound, named in each of the three ways Qt finds it, takes the connection and never answers: the
// program leaves it out and shows its main window, a few seconds after a start with no bus at all,
// where it waited for good. The session bus answers: Qt's bridge looks for an accessibility bus only
// where there is one.
TEST(AvvioBusSessione, TheStartLeavesOutAnAccessibilityBusThatNeverAnswers)
{
    const SchermoX schermo;
    if (schermo.display().isEmpty())
        SALTA_SENZA_PARTE("X server") << schermo.motivo().toStdString();
    const BusMuto accessibilita;
    ASSERT_FALSE(accessibilita.indirizzo().isEmpty());
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    QProcessEnvironment ambiente = ambienteSulloSchermo(radice, schermo);

    QElapsedTimer tempo;
    tempo.start();
    const EsitoProgramma senzaBus = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
    const qint64 avvioSenzaBus = tempo.elapsed();
    ASSERT_TRUE(senzaBus.normale && senzaBus.codice == 0) << senzaBus.uscita.toStdString();

    enum class Nome { Variabile, ProprietaDelloSchermo, Servizio };
    for (const Nome nome : {Nome::Variabile, Nome::ProprietaDelloSchermo, Nome::Servizio}) {
        SCOPED_TRACE(nome == Nome::Variabile               ? "AT_SPI_BUS_ADDRESS"
                     : nome == Nome::ProprietaDelloSchermo ? "the display's AT_SPI_BUS"
                                                           : "the accessibility service's GetAddress");
        const BusVero sessione;
        if (sessione.indirizzo().isEmpty())
            SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
        ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QString::fromLatin1(sessione.indirizzo()));
        ambiente.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        if (nome == Nome::Variabile)
            ambiente.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"),
                            QString::fromLatin1(accessibilita.indirizzo()));
        std::optional<BusAccessibilitaDelloSchermo> proprieta;
        if (nome == Nome::ProprietaDelloSchermo) {
            proprieta.emplace(schermo.display(), accessibilita.indirizzo());
            ASSERT_TRUE(proprieta->pronto());
        }
        // A screen reader on, as the desktop's accessibility service tells it.
        std::optional<ServizioBus> servizio;
        if (nome == Nome::Servizio) {
            servizio.emplace(
                sessione.indirizzo(), QStringLiteral("org.a11y.Bus"),
                [&accessibilita](const QString &, const QString &membro) -> std::optional<QVariant> {
                    if (membro == QLatin1String("GetAddress"))
                        return QString::fromLatin1(accessibilita.indirizzo());
                    return QVariant::fromValue(QDBusVariant(true));
                });
            ASSERT_TRUE(servizio->pronto());
        }
        tempo.restart();
        const EsitoProgramma esito = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
        EXPECT_TRUE(esito.normale && esito.codice == 0) << esito.uscita.toStdString();
        EXPECT_LT(tempo.elapsed(), avvioSenzaBus + 15000)
            << "with no bus, the start took " << avvioSenzaBus << " ms";
    }
}

// A request to end the program (SIGTERM) while the start waits for an accessibility bus that never
// answers ends it at once, as File > Esci would at that moment, where nothing is made yet: with the
// signal's exit code, no data folder made.
TEST(AvvioBusSessione, ARequestToEndWhileTheStartWaitsForABusEndsIt)
{
    const SchermoX schermo;
    if (schermo.display().isEmpty())
        SALTA_SENZA_PARTE("X server") << schermo.motivo().toStdString();
    const BusVero sessione;
    if (sessione.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const BusMuto accessibilita;
    ASSERT_FALSE(accessibilita.indirizzo().isEmpty());
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    QProcessEnvironment ambiente = ambienteSulloSchermo(radice, schermo);
    ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(sessione.indirizzo()));
    ambiente.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), QString::fromLatin1(accessibilita.indirizzo()));

    bool richiesta = false;
    const EsitoProgramma esito =
        eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente, [&](QProcess &programma) {
            if (!richiesta && accessibilita.clienteInAttesa()) {
                richiesta = true;
                ::kill(pid_t(programma.processId()), SIGTERM);
            }
        });
    ASSERT_TRUE(richiesta) << "the program never asked the accessibility bus";
    EXPECT_TRUE(esito.normale) << esito.uscita.toStdString();
    EXPECT_EQ(esito.codice, 128 + SIGTERM) << esito.uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("dati"))));
}

// A session whose bus is at its usual place, the user's run-time folder, with no
// DBUS_SESSION_BUS_ADDRESS (a session reached through ssh -X, a bare X session): the program finds the
// bus there, as its libraries do, and its keyring reaches it: the start, with an update account, asks
// the desktop's Secret Service on it for the password.
TEST(AvvioBusSessione, TheKeyringReachesTheSessionBusAtItsUsualPlace)
{
    // The keyring's library reaches the Secret Service through libsecret, which gnome-keyring brings.
    if (!QLibrary(QStringLiteral("secret-1"), 0).load())
        SALTA_SENZA_PARTE("libsecret") << "gnome-keyring, which brings it, is part of tools/setup-debian.sh";
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    const QString esecuzione = radice.filePath(QStringLiteral("esecuzione"));
    ASSERT_TRUE(QDir().mkpath(esecuzione));
    const BusVero sessione(esecuzione + QStringLiteral("/bus"));
    if (sessione.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const ServizioBus segreti(sessione.indirizzo(), QStringLiteral("org.freedesktop.secrets"),
                              [](const QString &, const QString &) { return std::nullopt; });
    ASSERT_TRUE(segreti.pronto());

    QProcessEnvironment ambiente = ambienteProva(radice);
    ambiente.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), esecuzione);
    QSettings(radice.filePath(QStringLiteral("config/Ombracolino/Comune.conf")), QSettings::IniFormat)
        .setValue(QStringLiteral("Username"), QStringLiteral("io@posta.it"));
    const EsitoProgramma esito = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
    EXPECT_TRUE(esito.normale && esito.codice == 0) << esito.uscita.toStdString();
    EXPECT_FALSE(segreti.chiamate().isEmpty()) << "the keyring asked nothing on the session bus";
}
