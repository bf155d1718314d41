#include "core/BusSessione.h"

#include "core/MessaggiBus.h"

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

bool invia(int presa, const QByteArray &dati, const QDeadlineTimer &limite)
{
    qsizetype inviati = 0;
    while (inviati < dati.size()) {
        if (!pronto(presa, POLLOUT, limite))
            return false;
        const ssize_t n =
            ::send(presa, dati.constData() + inviati, size_t(dati.size() - inviati), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        inviati += n > 0 ? n : 0;
    }
    return true;
}

// What the bus sends next within the bound; empty where it sends nothing, or closes.
QByteArray ricevi(int presa, const QDeadlineTimer &limite)
{
    if (!pronto(presa, POLLIN, limite))
        return {};
    char risposta[256];
    const ssize_t n = ::recv(presa, risposta, sizeof risposta, 0);
    return n > 0 ? QByteArray(risposta, n) : QByteArray();
}

// Holds the conversation every D-Bus client starts (a null byte, the authentication by the user's own
// id, then Hello) and waits for the bus's answer to each: a bus whose daemon is stopped takes the
// connection and answers nothing, and one may answer the first line only, where a library's wait has
// no end at all. Then asks what Qt's accessibility bridge asks first, whether a screen reader is on,
// of the accessibility service where one runs (never starting it): one that does not answer would hold
// the bridge, on the window thread, for the libraries' 25 seconds a question.
Stato conversa(int presa, const QDeadlineTimer &limite)
{
    const auto silenzio = [&limite] { return limite.hasExpired() ? Stato::NonRisponde : Stato::Assente; };
    QByteArray autenticazione("\0AUTH EXTERNAL ", 15);
    autenticazione += QByteArray::number(::getuid()).toHex() + "\r\n";
    if (!invia(presa, autenticazione, limite))
        return silenzio();
    QByteArray risposta;
    while (!risposta.contains('\n')) {
        const QByteArray parte = ricevi(presa, limite);
        if (parte.isEmpty())
            return silenzio();
        risposta += parte;
    }
    // A bus that asks for another way to authenticate is left to the libraries, which know them.
    if (!risposta.startsWith("OK "))
        return Stato::NonVerificabile;

    QByteArray corpo;
    MessaggiBus::aggiungiStringa(corpo, "org.a11y.Status");
    MessaggiBus::aggiungiStringa(corpo, "ScreenReaderEnabled");
    const QByteArray domande =
        "BEGIN\r\n" + MessaggiBus::saluto(1) +
        MessaggiBus::chiamata(2, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
                              "ss", corpo, true);
    if (!invia(presa, domande, limite))
        return silenzio();
    QByteArray flusso;
    int risposte = 0;
    while (risposte < 2) {
        const QByteArray parte = ricevi(presa, limite);
        if (parte.isEmpty())
            return risposte == 0 ? silenzio() : Stato::AccessibilitaMuta;
        flusso += parte;
        const QList<MessaggiBus::Tipo> tipi = MessaggiBus::estrai(flusso);
        for (const MessaggiBus::Tipo tipo : tipi)
            risposte += tipo == MessaggiBus::Risposta || tipo == MessaggiBus::Errore ? 1 : 0;
    }
    return Stato::Risponde;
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

namespace {
std::optional<Stato> trovatoAllAvvio;
}

Stato preparaProcesso()
{
    const QByteArray indirizzo = qgetenv(variabile);
    const Stato stato = verifica(indirizzo);
    trovatoAllAvvio = stato;
    if (stato == Stato::NonRisponde || (stato == Stato::Assente && indirizzo.trimmed().isEmpty()))
        qputenv(variabile, nessunBus);
    // Qt's accessibility bridge then goes without its bus, as it does where the desktop has none; an
    // accessibility bus the user named is the user's.
    if (stato == Stato::AccessibilitaMuta && qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        qputenv("AT_SPI_BUS_ADDRESS", nessunBus);
    return stato;
}

std::optional<Stato> statoAllAvvio()
{
    return trovatoAllAvvio;
}

} // namespace BusSessione
