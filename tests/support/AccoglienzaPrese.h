#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <thread>

// The connections to a relay of a test's own, each served on a thread of its own until the object ends,
// which ends them all: a connection's thread waits on its sockets and on fine() at once, and stops as
// fine() becomes readable.
class AccoglienzaPrese
{
public:
    // Takes over ascolto, a listening socket, closed with the object; servi(cliente) serves a connection
    // and closes it.
    AccoglienzaPrese(int ascolto, std::function<void(int cliente)> servi);
    ~AccoglienzaPrese();
    AccoglienzaPrese(const AccoglienzaPrese &) = delete;
    AccoglienzaPrese &operator=(const AccoglienzaPrese &) = delete;

    // False where the connections cannot be taken, motivo() saying why.
    bool avviata() const { return m_accoglienza.joinable(); }
    QString motivo() const { return m_motivo; }
    int fine() const { return m_fine[0]; }

private:
    void accogli();

    int m_ascolto;
    std::function<void(int)> m_servi;
    // Written once at the end.
    int m_fine[2] = {-1, -1};
    std::thread m_accoglienza;
    QString m_motivo;
};

// Relays one connection, cliente, to the printing system's local socket at sistema until either side
// closes or fine becomes readable: what the client sends goes through daCliente(system's socket, bytes),
// what the system answers through daSistema(bytes); either returns false to end the connection, which is
// closed on both sides.
void inoltraConnessione(int cliente, const QByteArray &sistema, int fine,
                        const std::function<bool(int, const char *, qsizetype)> &daCliente,
                        const std::function<bool(const char *, qsizetype)> &daSistema);
