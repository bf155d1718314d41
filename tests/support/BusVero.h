#pragma once

#include "core/MessaggiBus.h"
#include "support/LimiteAttesa.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A session bus of the test's own, a real dbus-daemon on a socket in a temporary folder; no address
// where it could not start.
class BusVero
{
public:
    BusVero()
    {
        const QString percorso = m_cartella.filePath(QStringLiteral("bus"));
        m_demone.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address"),
                        QStringLiteral("--address=unix:path=") + percorso});
        // It prints its address once it listens.
        if (m_demone.waitForReadyRead(int(LimiteAttesa.count())))
            m_indirizzo = m_demone.readLine().trimmed();
        m_percorso = QFile::encodeName(percorso);
    }
    ~BusVero()
    {
        m_demone.kill();
        m_demone.waitForFinished();
    }
    BusVero(const BusVero &) = delete;
    BusVero &operator=(const BusVero &) = delete;

    const QByteArray &indirizzo() const { return m_indirizzo; }
    const QByteArray &percorso() const { return m_percorso; }

private:
    QTemporaryDir m_cartella;
    QProcess m_demone;
    QByteArray m_indirizzo;
    QByteArray m_percorso;
};

// An accessibility service on the bus at percorso that takes its name and answers nothing after, as
// one that hangs. Ends with the object.
class AccessibilitaMuta
{
public:
    explicit AccessibilitaMuta(const QByteArray &percorso)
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
        int risposte = 0;
        const QDeadlineTimer limite(LimiteAttesa);
        while (risposte < 2 && !limite.hasExpired()) {
            pollfd attesa{m_presa, POLLIN, 0};
            char parte[512];
            const ssize_t n = ::poll(&attesa, 1, int(limite.remainingTime())) > 0
                                  ? ::read(m_presa, parte, sizeof parte)
                                  : 0;
            if (n <= 0)
                return;
            flusso += QByteArray(parte, n);
            if (!m_benvenuto) {
                const qsizetype fine = flusso.indexOf("\r\n");
                if (fine < 0)
                    continue;
                m_benvenuto = true;
                flusso.remove(0, fine + 2);
            }
            const QList<MessaggiBus::Tipo> tipi = MessaggiBus::estrai(flusso);
            for (const MessaggiBus::Tipo tipo : tipi)
                risposte += tipo == MessaggiBus::Risposta ? 1 : 0;
        }
        m_pronto = risposte == 2;
    }
    ~AccessibilitaMuta()
    {
        if (m_presa >= 0)
            ::close(m_presa);
    }
    AccessibilitaMuta(const AccessibilitaMuta &) = delete;
    AccessibilitaMuta &operator=(const AccessibilitaMuta &) = delete;

    bool pronto() const { return m_pronto; }

private:
    int m_presa = -1;
    bool m_benvenuto = false;
    bool m_pronto = false;
};
