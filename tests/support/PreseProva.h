#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The sockets of the tests' own relays in front of a printing system: where they listen, how they reach
// the system and write to either side.

// The address of a local socket at percorso; false where it cannot be one.
inline bool indirizzoLocale(const QByteArray &percorso, sockaddr_un &a)
{
    a = sockaddr_un{};
    a.sun_family = AF_UNIX;
    if (percorso.isEmpty() || size_t(percorso.size()) >= sizeof(a.sun_path))
        return false;
    std::memcpy(a.sun_path, percorso.constData(), size_t(percorso.size()));
    return true;
}

// A connection to the local socket at percorso; -1 where none was made.
inline int connettiPresaLocale(const QByteArray &percorso)
{
    sockaddr_un a;
    if (!indirizzoLocale(percorso, a))
        return -1;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Writes every byte given, however many writes it takes; false once the other side is gone.
inline bool scriviTutto(int presa, const char *dati, qsizetype quanti)
{
    while (quanti > 0) {
        const ssize_t scritti = ::send(presa, dati, size_t(quanti), MSG_NOSIGNAL);
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti <= 0)
            return false;
        dati += scritti;
        quanti -= scritti;
    }
    return true;
}

// A socket listening on a port of the loopback network the system gives, as a print server on the
// network listens; its address ("127.0.0.1:port") goes to indirizzo. -1 where none could, motivo saying
// why.
inline int ascoltaSulLoopback(QByteArray &indirizzo, QString &motivo)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof(a);
    const int presa = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (presa < 0 || ::bind(presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        ::listen(presa, SOMAXCONN) != 0 ||
        ::getsockname(presa, reinterpret_cast<sockaddr *>(&a), &lunghezza) != 0) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        if (presa >= 0)
            ::close(presa);
        return -1;
    }
    indirizzo = "127.0.0.1:" + QByteArray::number(ntohs(a.sin_port));
    return presa;
}
