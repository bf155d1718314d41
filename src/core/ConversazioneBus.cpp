/*
 * Talks to a D-Bus bus over a non-blocking Unix socket, with one deadline shared by all the waits.
 * conversa picks the address and connects, then conversaSullaPresa authenticates, sends Hello with
 * the questions and gathers the answers. Sending and receiving both wait in presaPronta, and an
 * empty read stands for expiry, closure or error alike; the deadline then tells a silent bus from
 * an absent one.
 */
#include "core/ConversazioneBus.h"

#include <QByteArrayList>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ConversazioneBus {

namespace {

// An abstract name lives in the kernel's own namespace and has no file; otherwise nome is a path.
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
            // Without an equals sign this is -1 and left gives the whole text, which the test for
            // uguale > 0 then rejects.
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
bool presaPronta(int presa, short eventi, const QDeadlineTimer &limite)
{
    for (;;) {
        pollfd attesa{presa, eventi, 0};
        // The remaining time is taken afresh at each turn, so signals that interrupt poll do not
        // lengthen the wait.
        const int esito = ::poll(&attesa, 1, int(limite.remainingTime()));
        if (esito > 0)
            return true;
        if (esito == 0 || errno != EINTR)
            return false;
    }
}

bool inviaAlBus(int presa, const QByteArray &dati, const QDeadlineTimer &limite)
{
    qsizetype inviati = 0;
    while (inviati < dati.size()) {
        if (!presaPronta(presa, POLLOUT, limite))
            return false;
        // MSG_NOSIGNAL turns a closed connection into an error here instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t n =
            ::send(presa, dati.constData() + inviati, size_t(dati.size() - inviati), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        // A send may take only part of the data; after EINTR or EAGAIN nothing is added and the
        // loop waits again.
        inviati += n > 0 ? n : 0;
    }
    return true;
}

// What the bus sends next within the bound; empty where it sends nothing, or closes.
QByteArray riceviDalBus(int presa, const QDeadlineTimer &limite)
{
    if (!presaPronta(presa, POLLIN, limite))
        return {};
    char risposta[512];
    const ssize_t n = ::recv(presa, risposta, sizeof risposta, 0);
    return n > 0 ? QByteArray(risposta, n) : QByteArray();
}

Risultato conversaSullaPresa(int presa, const QDeadlineTimer &limite, const QByteArray &domande, int quante)
{
    Risultato risultato;
    const auto silenzio = [&limite, &risultato] {
        risultato.esito = limite.hasExpired() ? Esito::NonRisponde : Esito::Assente;
        return risultato;
    };
    // The length is given because the text starts with a null byte, at which a plain C string
    // would end: 1 + 14 characters.
    QByteArray autenticazione("\0AUTH EXTERNAL ", 15);
    // The id is sent as the hexadecimal of its decimal digits: 1000 becomes 31303030.
    autenticazione += QByteArray::number(::getuid()).toHex() + "\r\n";
    if (!inviaAlBus(presa, autenticazione, limite))
        return silenzio();
    QByteArray riga;
    // The reply line may come in pieces, so reading goes on until its newline.
    while (!riga.contains('\n')) {
        const QByteArray parte = riceviDalBus(presa, limite);
        if (parte.isEmpty())
            return silenzio();
        riga += parte;
    }
    // A bus that asks for another way to authenticate is left to the libraries, which know them.
    if (!riga.startsWith("OK ")) {
        risultato.esito = Esito::NonVerificabile;
        return risultato;
    }
    // BEGIN closes the text phase and binary messages follow; all goes out together, without
    // waiting for Hello's answer.
    if (!inviaAlBus(presa, "BEGIN\r\n" + MessaggiBus::saluto(1) + domande, limite))
        return silenzio();
    // Kept across reads, since a message may be split between two of them.
    QByteArray flusso;
    bool saluto = false;
    while (!saluto || risultato.risposte.size() < quante) {
        const QByteArray parte = riceviDalBus(presa, limite);
        // Once Hello is answered, expiry or closure still returns the answers gathered so far,
        // with Risponde.
        if (parte.isEmpty())
            return saluto ? risultato : silenzio();
        flusso += parte;
        const QList<MessaggiBus::Messaggio> messaggi = MessaggiBus::estrai(flusso);
        for (const MessaggiBus::Messaggio &messaggio : messaggi) {
            if (messaggio.tipo != MessaggiBus::Risposta && messaggio.tipo != MessaggiBus::Errore)
                continue;
            // Hello went out with number 1, so higher numbers belong to the questions; an error
            // counts as an answer too.
            if (messaggio.rispostaA == 1) {
                saluto = true;
                risultato.esito = Esito::Risponde;
            } else if (messaggio.rispostaA > 1) {
                risultato.risposte << messaggio;
            }
        }
    }
    return risultato;
}

} // namespace

Risultato conversa(const QByteArray &indirizzo, const QDeadlineTimer &scadenza, const QByteArray &domande,
                   int quante)
{
    const std::optional<IndirizzoUnix> unix = primoUnix(indirizzo);
    if (!unix)
        return {Esito::NonVerificabile, {}};
    sockaddr_un dove{};
    dove.sun_family = AF_UNIX;
    // An abstract name starts after a leading zero byte, already there from the zeroed structure.
    const size_t inizio = unix->astratto ? 1 : 0;
    // The bound keeps a byte free after the name, which a path needs for its terminating zero.
    if (unix->nome.isEmpty() || inizio + size_t(unix->nome.size()) >= sizeof dove.sun_path)
        return {};
    std::copy(unix->nome.cbegin(), unix->nome.cend(), dove.sun_path + inizio);
    // A path counts its terminating zero, but an abstract name must not, since there each byte
    // within the length is part of the name.
    const auto lunghezza = socklen_t(offsetof(sockaddr_un, sun_path) + inizio + size_t(unix->nome.size()) +
                                     (unix->astratto ? 0 : 1));

    const int presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (presa < 0)
        return {Esito::NonVerificabile, {}};
    Risultato risultato;
    // Any connection error other than EAGAIN leaves the default outcome, Assente.
    if (::connect(presa, reinterpret_cast<const sockaddr *>(&dove), lunghezza) == 0)
        risultato = conversaSullaPresa(presa, scadenza, domande, quante);
    else if (errno == EAGAIN)
        // Its queue of connections is full: a bus that takes none answers nobody.
        risultato.esito = Esito::NonRisponde;
    ::close(presa);
    return risultato;
}

} // namespace ConversazioneBus
