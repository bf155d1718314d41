#include "core/BusSessione.h"

#include <QByteArrayList>
#include <QDeadlineTimer>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace BusSessione {

namespace {

const char variabile[] = "DBUS_SESSION_BUS_ADDRESS";
// The address that every D-Bus library takes as no bus at all, failing at once.
const char nessunBus[] = "disabled:";

struct IndirizzoUnix
{
    QByteArray nome;
    bool astratto = false;
};

// The first unix socket among a list of addresses ("unix:path=/run/user/1000/bus;tcp:..."), whose
// values are escaped as in URLs.
std::optional<IndirizzoUnix> primoUnix(const QByteArray &indirizzi)
{
    const QByteArrayList elenco = indirizzi.split(';');
    for (const QByteArray &indirizzo : elenco) {
        if (!indirizzo.startsWith("unix:"))
            continue;
        const QByteArrayList chiavi = indirizzo.mid(5).split(',');
        for (const QByteArray &coppia : chiavi) {
            const qsizetype uguale = coppia.indexOf('=');
            const QByteArray chiave = coppia.left(uguale);
            if (uguale > 0 && (chiave == "path" || chiave == "abstract"))
                return IndirizzoUnix{QByteArray::fromPercentEncoding(coppia.mid(uguale + 1)),
                                     chiave == "abstract"};
        }
    }
    return std::nullopt;
}

// Waits within limite for the socket to be ready for eventi; false at the bound.
bool pronto(int presa, short eventi, const QDeadlineTimer &limite)
{
    for (;;) {
        pollfd attesa{presa, eventi, 0};
        const int esito = ::poll(&attesa, 1, int(limite.remainingTime()));
        if (esito > 0)
            return true;
        if (esito == 0 || errno != EINTR)
            return false;
    }
}

// Starts the conversation as every D-Bus client does (a null byte, then the authentication by the
// user's own id) and waits for the bus's first line.
Stato conversa(int presa, const QDeadlineTimer &limite)
{
    QByteArray domanda("\0AUTH EXTERNAL ", 15);
    domanda += QByteArray::number(::getuid()).toHex() + "\r\n";
    qsizetype inviati = 0;
    while (inviati < domanda.size()) {
        if (!pronto(presa, POLLOUT, limite))
            return Stato::NonRisponde;
        const ssize_t n =
            ::send(presa, domanda.constData() + inviati, size_t(domanda.size() - inviati), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return Stato::Assente;
        inviati += n > 0 ? n : 0;
    }
    if (!pronto(presa, POLLIN, limite))
        return Stato::NonRisponde;
    char risposta[64];
    // A bus that closes the conversation is no bus: the libraries fail at once there.
    return ::recv(presa, risposta, sizeof risposta, 0) > 0 ? Stato::Risponde : Stato::Assente;
}

} // namespace

Stato verifica(const QByteArray &indirizzo, std::chrono::milliseconds limite)
{
    if (indirizzo.trimmed().isEmpty() || indirizzo.startsWith(nessunBus))
        return Stato::Assente;
    const std::optional<IndirizzoUnix> unix = primoUnix(indirizzo);
    if (!unix)
        return Stato::NonVerificabile;
    sockaddr_un dove{};
    dove.sun_family = AF_UNIX;
    const size_t inizio = unix->astratto ? 1 : 0;
    if (unix->nome.isEmpty() || inizio + size_t(unix->nome.size()) >= sizeof dove.sun_path)
        return Stato::Assente;
    std::copy(unix->nome.cbegin(), unix->nome.cend(), dove.sun_path + inizio);
    const auto lunghezza = socklen_t(offsetof(sockaddr_un, sun_path) + inizio + size_t(unix->nome.size()) +
                                     (unix->astratto ? 0 : 1));

    const int presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (presa < 0)
        return Stato::NonVerificabile;
    const QDeadlineTimer scadenza(limite);
    Stato stato = Stato::Assente;
    if (::connect(presa, reinterpret_cast<const sockaddr *>(&dove), lunghezza) == 0)
        stato = conversa(presa, scadenza);
    else if (errno == EAGAIN)
        // Its queue of connections is full: a bus that takes none answers nobody.
        stato = Stato::NonRisponde;
    ::close(presa);
    return stato;
}

Stato verifica()
{
    return verifica(qgetenv(variabile));
}

Stato preparaProcesso()
{
    const QByteArray indirizzo = qgetenv(variabile);
    const Stato stato = verifica(indirizzo);
    if (stato == Stato::NonRisponde || (stato == Stato::Assente && indirizzo.trimmed().isEmpty()))
        qputenv(variabile, nessunBus);
    return stato;
}

} // namespace BusSessione
