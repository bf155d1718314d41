#include "core/BusSessione.h"

#include "core/ConversazioneBus.h"
#include "core/MessaggiBus.h"

#include <sys/stat.h>
#include <unistd.h>

namespace BusSessione {

namespace {

// What the start found of the session's bus; none before it looked.
std::optional<Stato> trovatoAllAvvio;

// The user's bus at its usual place, as libdbus and GDBus look for it: a socket of the user's own.
QByteArray busNellaCartellaUtente()
{
    const QByteArray cartella = qgetenv("XDG_RUNTIME_DIR");
    if (cartella.isEmpty())
        return {};
    const QByteArray percorso = cartella + "/bus";
    struct stat dati = {};
    if (::stat(percorso.constData(), &dati) != 0 || dati.st_uid != ::getuid() || !S_ISSOCK(dati.st_mode))
        return {};
    // Escaped as a bus address wants its values: every byte but these.
    return "unix:path=" + percorso.toPercentEncoding("/\\*", "~");
}

} // namespace

QByteArray indirizzo()
{
    const QByteArray variabile = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return variabile.isEmpty() ? busNellaCartellaUtente() : variabile;
}

Esame esamina(const QByteArray &indirizzo, std::chrono::milliseconds limite)
{
    if (indirizzo.trimmed().isEmpty() || indirizzo.startsWith(NessunBus))
        return {};
    // After Hello, what Qt's accessibility bridge asks first, whether a screen reader is on, and the
    // accessibility bus, of the accessibility service where one runs (never starting it): one that
    // does not answer would hold the bridge, on the window thread, for the libraries' 25 seconds a
    // question.
    const QByteArray servizio("org.a11y.Bus");
    const QByteArray oggetto("/org/a11y/bus");
    QByteArray proprieta;
    MessaggiBus::aggiungiStringa(proprieta, "org.a11y.Status");
    MessaggiBus::aggiungiStringa(proprieta, "ScreenReaderEnabled");
    const QByteArray domande =
        MessaggiBus::chiamata(2, servizio, oggetto, "org.freedesktop.DBus.Properties", "Get", "ss", proprieta,
                              true) +
        MessaggiBus::chiamata(3, servizio, oggetto, servizio, "GetAddress", {}, {}, true);
    const ConversazioneBus::Risultato risultato =
        ConversazioneBus::conversa(indirizzo, QDeadlineTimer(limite), domande, 2);
    Esame esame;
    switch (risultato.esito) {
    case ConversazioneBus::Esito::Assente: return esame;
    case ConversazioneBus::Esito::NonRisponde: esame.stato = Stato::NonRisponde; return esame;
    case ConversazioneBus::Esito::NonVerificabile: esame.stato = Stato::NonVerificabile; return esame;
    case ConversazioneBus::Esito::Risponde: break;
    }
    esame.stato = risultato.risposte.size() < 2 ? Stato::AccessibilitaMuta : Stato::Risponde;
    for (const MessaggiBus::Messaggio &risposta : risultato.risposte)
        if (risposta.rispostaA == 3 && risposta.tipo == MessaggiBus::Risposta)
            esame.busAccessibilita = MessaggiBus::primaStringa(risposta);
    return esame;
}

Stato verifica(const QByteArray &indirizzo, std::chrono::milliseconds limite)
{
    return esamina(indirizzo, limite).stato;
}

Stato verifica()
{
    return verifica(indirizzo());
}

void ricordaStatoAllAvvio(Stato stato)
{
    trovatoAllAvvio = stato;
}

std::optional<Stato> statoAllAvvio()
{
    return trovatoAllAvvio;
}

} // namespace BusSessione
