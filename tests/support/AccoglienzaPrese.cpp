/*
 * Accepts connections on one thread and serves each on a thread of its own; inoltraConnessione is
 * a relay loop that such a service can run. The end is signalled by one byte in a pipe: nothing
 * here reads it, so the read end stays readable for every thread that polls it. The destructor
 * writes the byte, then waits for the accepting thread, which first waits for the connections'
 * threads.
 */
#include "AccoglienzaPrese.h"
#include "PreseProva.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

AccoglienzaPrese::AccoglienzaPrese(int ascolto, std::function<void(int)> servi)
    : m_ascolto(ascolto), m_servi(std::move(servi))
{
    // If this fails no thread starts, so the destructor skips the signal and only closes ascolto.
    if (::pipe2(m_fine, O_CLOEXEC) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_accoglienza = std::thread([this] { accogli(); });
}

AccoglienzaPrese::~AccoglienzaPrese()
{
    if (m_accoglienza.joinable()) {
        const char fine = 1;
        while (::write(m_fine[1], &fine, 1) < 0 && errno == EINTR) {
        }
        m_accoglienza.join();
    }
    // Closed only after the join, since the threads poll these descriptors until they end.
    for (const int f : {m_ascolto, m_fine[0], m_fine[1]})
        if (f >= 0)
            ::close(f);
}

void AccoglienzaPrese::accogli()
{
    std::vector<std::thread> connessioni;
    for (;;) {
        pollfd attesa[] = {{m_ascolto, POLLIN, 0}, {m_fine[0], POLLIN, 0}};
        if (::poll(attesa, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (attesa[1].revents != 0)
            break;
        const int cliente = ::accept4(m_ascolto, nullptr, nullptr, SOCK_CLOEXEC);
        if (cliente >= 0)
            connessioni.emplace_back([this, cliente] { m_servi(cliente); });
    }
    // A servi that ignores fine() would block here, and the destructor with it.
    for (std::thread &c : connessioni)
        c.join();
}

void inoltraConnessione(int cliente, const QByteArray &sistema, int fine,
                        const std::function<bool(int, const char *, qsizetype)> &daCliente,
                        const std::function<bool(const char *, qsizetype)> &daSistema)
{
    const int presa = connettiPresaLocale(sistema);
    std::vector<char> dati(65536);
    while (presa >= 0) {
        pollfd attesa[] = {{cliente, POLLIN, 0}, {presa, POLLIN, 0}, {fine, POLLIN, 0}};
        if (::poll(attesa, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (attesa[2].revents != 0)
            break;
        // Any event counts, not only POLLIN: after a hang-up or an error recv returns 0 or less,
        // which ends the loop.
        if (attesa[0].revents != 0) {
            const ssize_t letti = ::recv(cliente, dati.data(), dati.size(), 0);
            if (letti <= 0 || !daCliente(presa, dati.data(), letti))
                break;
        }
        if (attesa[1].revents != 0) {
            const ssize_t letti = ::recv(presa, dati.data(), dati.size(), 0);
            if (letti <= 0 || !daSistema(dati.data(), letti))
                break;
        }
    }
    if (presa >= 0)
        ::close(presa);
    ::close(cliente);
}
