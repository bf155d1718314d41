#include "support/BusVero.h"

#include "core/MessaggiBus.h"
#include "support/LimiteAttesa.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a bus of the tests' own is: a session bus that lets every client own and reach every name, and
// knows no service to start.
QByteArray configurazioneBus(const QByteArray &percorso)
{
    return QStringLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>unix:path=%1</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n")
        .arg(QString::fromLatin1(percorso.toPercentEncoding("/\\*", "~")))
        .toUtf8();
}

// The line a child writes on the descriptor lettura within the tests' bound; empty where it writes none.
QByteArray rigaDalFiglio(int lettura)
{
    QByteArray riga;
    const QDeadlineTimer limite(LimiteAttesa);
    for (char c = 0; c != '\n';) {
        pollfd attesa{lettura, POLLIN, 0};
        const int pronti = ::poll(&attesa, 1, int(limite.remainingTime()));
        if (pronti < 0 && errno == EINTR)
            continue;
        if (pronti <= 0 || ::read(lettura, &c, 1) != 1)
            return {};
        if (c != '\n')
            riga += c;
    }
    return riga;
}

} // namespace

BusVero::BusVero(const QString &percorso)
    : m_percorso(
          QFile::encodeName(percorso.isEmpty() ? m_cartella.filePath(QStringLiteral("bus")) : percorso))
{
    QFile configurazione(m_cartella.filePath(QStringLiteral("bus.conf")));
    if (!configurazione.open(QIODevice::WriteOnly) ||
        configurazione.write(configurazioneBus(m_percorso)) < 0 || !configurazione.flush())
        return;
    int tubo[2];
    if (::pipe(tubo) != 0)
        return;
    // Made before the fork: the child of a process with threads only execs.
    const QByteArray opzioneConfigurazione = "--config-file=" + QFile::encodeName(configurazione.fileName());
    const QByteArray opzioneIndirizzo = "--print-address=" + QByteArray::number(tubo[1]);
    const int nulla = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t genitore = ::getpid();
    const pid_t demone = ::fork();
    if (demone == 0) {
        ::close(tubo[0]);
        // The bus ends with the test process, however it ends.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != genitore)
            ::_exit(1);
        // Its words for root (the limits it cannot raise) are no test's.
        if (nulla >= 0) {
            ::dup2(nulla, STDOUT_FILENO);
            ::dup2(nulla, STDERR_FILENO);
        }
        ::execlp("dbus-daemon", "dbus-daemon", opzioneConfigurazione.constData(), "--nofork", "--nopidfile",
                 opzioneIndirizzo.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    if (nulla >= 0)
        ::close(nulla);
    // It writes its address once it listens; one that cannot start ends, which closes the pipe.
    if (demone > 0)
        m_indirizzo = rigaDalFiglio(tubo[0]).trimmed();
    ::close(tubo[0]);
}

AccessibilitaMuta::AccessibilitaMuta(const QByteArray &percorso)
{
    sockaddr_un dove{};
    dove.sun_family = AF_UNIX;
    m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_presa < 0 || size_t(percorso.size()) >= sizeof dove.sun_path)
        return;
    std::copy(percorso.cbegin(), percorso.cend(), dove.sun_path);
    QByteArray corpo;
    MessaggiBus::aggiungiStringa(corpo, "org.a11y.Bus");
    MessaggiBus::aggiungiNumero(corpo, 4); // never queued behind another owner
    const QByteArray bus("org.freedesktop.DBus");
    const QByteArray domande =
        QByteArray("\0AUTH EXTERNAL ", 15) + QByteArray::number(::getuid()).toHex() + "\r\nBEGIN\r\n" +
        MessaggiBus::saluto(1) +
        MessaggiBus::chiamata(2, bus, "/org/freedesktop/DBus", bus, "RequestName", "su", corpo);
    if (::connect(m_presa, reinterpret_cast<const sockaddr *>(&dove), sizeof dove) != 0 ||
        ::write(m_presa, domande.constData(), size_t(domande.size())) != domande.size())
        return;
    // The bus's line of welcome, then the answers to Hello and to the name's request.
    QByteArray flusso;
    bool benvenuto = false;
    int risposte = 0;
    const QDeadlineTimer limite(LimiteAttesa);
    while (risposte < 2 && !limite.hasExpired()) {
        pollfd attesa{m_presa, POLLIN, 0};
        char parte[512];
        const ssize_t n =
            ::poll(&attesa, 1, int(limite.remainingTime())) > 0 ? ::read(m_presa, parte, sizeof parte) : 0;
        if (n <= 0)
            return;
        flusso += QByteArray(parte, n);
        if (!benvenuto) {
            const qsizetype fine = flusso.indexOf("\r\n");
            if (fine < 0)
                continue;
            benvenuto = true;
            flusso.remove(0, fine + 2);
        }
        const QList<MessaggiBus::Messaggio> messaggi = MessaggiBus::estrai(flusso);
        for (const MessaggiBus::Messaggio &messaggio : messaggi)
            risposte += messaggio.tipo == MessaggiBus::Risposta ? 1 : 0;
    }
    m_pronto = risposte == 2;
}

AccessibilitaMuta::~AccessibilitaMuta()
{
    if (m_presa >= 0)
        ::close(m_presa);
}
