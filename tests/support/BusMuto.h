#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A session bus that takes every connection and never answers, as a bus whose daemon hangs: a unix
// socket listened on, whose connections the system completes and nobody reads. Or, with
// soloAutenticazione, one that answers a client's first line (its authentication) and nothing after,
// as a daemon that stops right then. Ends with the object.
class BusMuto
{
public:
    explicit BusMuto(bool soloAutenticazione = false)
    {
        const QByteArray percorso = QFile::encodeName(m_cartella.filePath(QStringLiteral("bus")));
        sockaddr_un dove{};
        dove.sun_family = AF_UNIX;
        if (!m_cartella.isValid() || size_t(percorso.size()) >= sizeof dove.sun_path)
            return;
        std::memcpy(dove.sun_path, percorso.constData(), size_t(percorso.size()));
        m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_presa < 0 || ::bind(m_presa, reinterpret_cast<const sockaddr *>(&dove), sizeof dove) != 0 ||
            ::listen(m_presa, 64) != 0)
            return;
        m_indirizzo = "unix:path=" + percorso;
        if (soloAutenticazione)
            m_risponditore = std::thread([this] { rispondiAllaPrimaRiga(); });
    }
    ~BusMuto()
    {
        m_fine = true;
        if (m_risponditore.joinable())
            m_risponditore.join();
        for (const int connessione : m_connessioni)
            ::close(connessione);
        if (m_presa >= 0)
            ::close(m_presa);
    }
    BusMuto(const BusMuto &) = delete;
    BusMuto &operator=(const BusMuto &) = delete;

    // Its DBUS_SESSION_BUS_ADDRESS; empty where it could not be made.
    const QByteArray &indirizzo() const { return m_indirizzo; }
    // Whether a client's connection waits on it, never taken (the bus that answers nothing).
    bool clienteInAttesa() const
    {
        pollfd attesa{m_presa, POLLIN, 0};
        return m_presa >= 0 && ::poll(&attesa, 1, 0) > 0;
    }

private:
    // Each connection's first line is answered as a bus accepts a client; the connection is then held,
    // unread. Looks every few milliseconds whether the bus is to end.
    void rispondiAllaPrimaRiga()
    {
        while (!m_fine) {
            pollfd attesa{m_presa, POLLIN, 0};
            if (::poll(&attesa, 1, 20) <= 0)
                continue;
            const int connessione = ::accept4(m_presa, nullptr, nullptr, SOCK_CLOEXEC);
            if (connessione < 0)
                continue;
            m_connessioni.push_back(connessione);
            QByteArray riga;
            char c = 0;
            pollfd lettura{connessione, POLLIN, 0};
            while (!m_fine && !riga.endsWith("\r\n"))
                if (::poll(&lettura, 1, 20) > 0) {
                    if (::read(connessione, &c, 1) != 1)
                        break;
                    riga += c;
                }
            static const char accolto[] = "OK 0123456789abcdef0123456789abcdef\r\n";
            if (riga.endsWith("\r\n") && ::write(connessione, accolto, sizeof accolto - 1) < 0)
                continue;
        }
    }

    QTemporaryDir m_cartella;
    int m_presa = -1;
    QByteArray m_indirizzo;
    std::atomic<bool> m_fine = false;
    std::vector<int> m_connessioni;
    std::thread m_risponditore;
};
