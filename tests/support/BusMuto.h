#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A session bus that takes every connection and never answers, as a bus whose daemon hangs: a unix
// socket listened on, whose connections the system completes and nobody reads. Ends with the object.
class BusMuto
{
public:
    BusMuto()
    {
        const QByteArray percorso = QFile::encodeName(m_cartella.filePath(QStringLiteral("bus")));
        sockaddr_un dove{};
        dove.sun_family = AF_UNIX;
        if (!m_cartella.isValid() || size_t(percorso.size()) >= sizeof dove.sun_path)
            return;
        std::memcpy(dove.sun_path, percorso.constData(), size_t(percorso.size()));
        m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_presa >= 0 && ::bind(m_presa, reinterpret_cast<const sockaddr *>(&dove), sizeof dove) == 0 &&
            ::listen(m_presa, 64) == 0)
            m_indirizzo = "unix:path=" + percorso;
    }
    ~BusMuto()
    {
        if (m_presa >= 0)
            ::close(m_presa);
    }
    BusMuto(const BusMuto &) = delete;
    BusMuto &operator=(const BusMuto &) = delete;

    // Its DBUS_SESSION_BUS_ADDRESS; empty where it could not be made.
    const QByteArray &indirizzo() const { return m_indirizzo; }

private:
    QTemporaryDir m_cartella;
    int m_presa = -1;
    QByteArray m_indirizzo;
};
