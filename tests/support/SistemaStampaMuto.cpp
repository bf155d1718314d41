/*
 * Stands in for a print server that never answers: it opens a Unix socket or a loopback port in
 * the state that Dove asks for, and publishes its address only once that state is reached.
 * Clients' connections stay in the kernel's queue, where chiamato sees them without taking them;
 * connessioniChiuse takes them, to learn whether the clients have hung up.
 */
#include "SistemaStampaMuto.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The connections a test makes are queued by the kernel, taken and never read.
constexpr int Coda = 256;

} // namespace

SistemaStampaMuto::SistemaStampaMuto(Dove dove)
{
    bool inAscolto = false;
    switch (dove) {
    case Dove::Presa: inAscolto = ascoltaSuPresa(Coda); break;
    case Dove::Porta: inAscolto = ascoltaSuPorta(); break;
    // The shortest queue is asked for, then filled with connections of the test's own, so that a
    // client's finds no room. chiamato is true from the start here.
    case Dove::PresaPiena: inAscolto = ascoltaSuPresa(1) && riempiCoda(); break;
    // Once its listener is closed, a socket's file stays, nobody being there.
    case Dove::PresaAbbandonata: inAscolto = ascoltaSuPresa(1) && chiudi(); break;
    // A port nobody listens on refuses; the test holds it meanwhile, bound, so that no other program
    // (another test run beside this one) takes it and answers in its place.
    case Dove::PortaRifiutata: inAscolto = ascoltaSuPorta(false); break;
    }
    // The helpers leave their sockets open when they fail; what follows this block closes them,
    // m_motivo already saying why.
    if (inAscolto) {
        m_indirizzo.emplace(m_percorso);
        return;
    }
    for (const int c : m_inCoda)
        ::close(c);
    m_inCoda.clear();
    if (m_presa >= 0)
        ::close(m_presa);
    m_presa = -1;
}

SistemaStampaMuto::~SistemaStampaMuto()
{
    // The address is withdrawn before the sockets behind it close.
    m_indirizzo.reset();
    for (const int c : m_inCoda)
        ::close(c);
    for (const int c : m_prese)
        ::close(c);
    if (m_presa >= 0)
        ::close(m_presa);
}

// A listening socket is readable while a connection waits to be accepted. The zero timeout makes
// this a look, not a wait, and as nothing is accepted the answer stays true when asked again.
bool SistemaStampaMuto::chiamato() const
{
    pollfd attesa{m_presa, POLLIN, 0};
    return m_presa >= 0 && ::poll(&attesa, 1, 0) > 0 && (attesa.revents & POLLIN) != 0;
}

bool SistemaStampaMuto::connessioniChiuse()
{
    // The listener is a blocking one, so accept is called only when a connection is known to wait.
    // Those taken are kept in m_prese for later calls.
    while (chiamato()) {
        const int c = ::accept4(m_presa, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            break;
        m_prese.push_back(c);
    }
    // With no connection ever made the answer is false, not "all closed".
    bool chiuse = !m_prese.empty();
    for (const int c : m_prese) {
        // What was asked is read and dropped: only the end tells.
        char dati[4096];
        ssize_t letti = 0;
        while ((letti = ::recv(c, dati, sizeof(dati), MSG_DONTWAIT)) > 0) {
        }
        // Zero is the client's orderly end. An error such as a reset counts as closed too, while
        // EAGAIN means that the client is still there, silent.
        chiuse = chiuse && (letti == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR));
    }
    return chiuse;
}

bool SistemaStampaMuto::chiudi()
{
    ::close(m_presa);
    m_presa = -1;
    return true;
}

bool SistemaStampaMuto::riempiCoda()
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The path fits with its final zero, as ascoltaSuPresa has checked its length and the
    // structure starts zeroed.
    std::memcpy(a.sun_path, m_percorso.constData(), size_t(m_percorso.size()));
    // The queue holds a connection or two more than it was told: a few hundred tries fill any.
    for (int tentativo = 0; tentativo < Coda; ++tentativo) {
        const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (c < 0) {
            m_motivo = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0) {
            m_inCoda.push_back(c);
            continue;
        }
        // Saved at once, because close may change errno.
        const int errore = errno;
        ::close(c);
        // This is the success: a connect that does not block gets EAGAIN when the queue is full.
        // On Linux, a queue of 1 takes two connections and refuses the third.
        if (errore == EAGAIN)
            return true;
        m_motivo = QString::fromLocal8Bit(std::strerror(errore));
        return false;
    }
    m_motivo = QStringLiteral("the socket's queue of connections never filled");
    return false;
}

bool SistemaStampaMuto::ascoltaSuPresa(int coda)
{
    const QByteArray percorso =
        QFile::encodeName(QDir(m_cartella.path()).filePath(QStringLiteral("muto.sock")));
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The comparison is >= to leave room for the final zero: where sun_path has 108 bytes, the
    // path may have 107.
    if (!m_cartella.isValid() || size_t(percorso.size()) >= sizeof(a.sun_path)) {
        m_motivo = QStringLiteral("no temporary folder for the socket");
        return false;
    }
    std::memcpy(a.sun_path, percorso.constData(), size_t(percorso.size()));
    m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_presa < 0 || ::bind(m_presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        ::listen(m_presa, coda) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_percorso = percorso;
    return true;
}

// The port stays zero in the address, so the kernel picks a free one and getsockname reads it
// back. Without listen the port is bound but refuses connections.
bool SistemaStampaMuto::ascoltaSuPorta(bool ascolta)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof(a);
    m_presa = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_presa < 0 || ::bind(m_presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        (ascolta && ::listen(m_presa, Coda) != 0) ||
        ::getsockname(m_presa, reinterpret_cast<sockaddr *>(&a), &lunghezza) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_percorso = "127.0.0.1:" + QByteArray::number(ntohs(a.sin_port));
    return true;
}
