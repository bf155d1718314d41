#include "SistemaStampaMuto.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The connections a test makes are queued by the kernel, taken and never read.
constexpr int Coda = 256;

} // namespace

SistemaStampaMuto::SistemaStampaMuto(Dove dove)
{
    if (dove == Dove::Presa ? ascoltaSuPresa() : ascoltaSuPorta()) {
        m_indirizzo.emplace(m_percorso);
        return;
    }
    if (m_presa >= 0)
        ::close(m_presa);
    m_presa = -1;
}

SistemaStampaMuto::~SistemaStampaMuto()
{
    m_indirizzo.reset();
    if (m_presa >= 0)
        ::close(m_presa);
}

bool SistemaStampaMuto::ascoltaSuPresa()
{
    const QByteArray percorso =
        QFile::encodeName(QDir(m_cartella.path()).filePath(QStringLiteral("muto.sock")));
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (!m_cartella.isValid() || size_t(percorso.size()) >= sizeof(a.sun_path)) {
        m_motivo = QStringLiteral("no temporary folder for the socket");
        return false;
    }
    std::memcpy(a.sun_path, percorso.constData(), size_t(percorso.size()));
    m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_presa < 0 || ::bind(m_presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        ::listen(m_presa, Coda) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_percorso = percorso;
    return true;
}

bool SistemaStampaMuto::ascoltaSuPorta()
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof(a);
    m_presa = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_presa < 0 || ::bind(m_presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        ::listen(m_presa, Coda) != 0 ||
        ::getsockname(m_presa, reinterpret_cast<sockaddr *>(&a), &lunghezza) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_percorso = "127.0.0.1:" + QByteArray::number(ntohs(a.sin_port));
    return true;
}
