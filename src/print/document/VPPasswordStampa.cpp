/*
 * Answers the printing library's password requests on the thread that hands a job over.
 * installaSulThread() clears the thread's state and registers chiediPassword(), which the library
 * then calls during that thread's requests; it gives back the password it holds, asks the user, or
 * gives up. The reason for giving up stays in the thread's state, so rinunciaSulThread() has to be
 * called on the same thread, after the requests.
 */
#include "print/document/VPPasswordStampa.h"

#ifdef CV_CUPS

#include "core/Prompter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <QUrl>
#include <cups/cups.h>

#include <optional>

namespace {

enum class Rinuncia { Nessuna, Annullata, NonAccettata };

// What the callback knows on the thread it serves.
struct Stato
{
    std::atomic<bool> *domandaAperta = nullptr;
    // The printer of the requests, as the last that named one named it.
    QString stampante;
    // The password last given, and the connection it was given for: asked for again there, it was not
    // taken.
    std::optional<QByteArray> password;
    // Only compared with the connection of a new request, never read through.
    const http_t *data = nullptr;
    // Counts the questions put to the user, not the library's requests: those answered with the
    // password already held are left out.
    int domande = 0;
    Rinuncia rinuncia = Rinuncia::Nessuna;
};

thread_local Stato statoDelThread;

// The printer a request's resource names ("/printers/Ufficio"); empty where it names none.
QString stampanteDi(const char *risorsa)
{
    // "/printers/Sala%201" gives "Sala 1"; a null resource gives an empty path, and so no printer.
    const QByteArray percorso(risorsa ? risorsa : "");
    for (const QByteArray &inizio : {QByteArrayLiteral("/printers/"), QByteArrayLiteral("/classes/")})
        if (percorso.startsWith(inizio))
            return QUrl::fromPercentEncoding(percorso.mid(inizio.size())).section(QLatin1Char('/'), 0, 0);
    return {};
}

QString domanda(const Stato &s, http_t *http, bool ancora)
{
    // Named as lp names them as it asks.
    const char *server = cupsServer();
    char nome[256] = "localhost";
    // A server that begins with a slash is a local socket with no host name to ask for, so
    // "localhost" stays.
    if (server[0] != '/')
        httpGetHostname(http, nome, sizeof(nome));
    const QString chi = QStringLiteral("la password dell'utente <%1> su <%2>")
                            .arg(QString::fromUtf8(cupsUser()), QString::fromUtf8(nome));
    QString testo = s.stampante.isEmpty()
                        ? QStringLiteral("Il sistema di stampa chiede %1.").arg(chi)
                        : QStringLiteral("Per stampare sulla stampante <%1> il sistema di stampa chiede %2.")
                              .arg(s.stampante, chi);
    return ancora ? QStringLiteral("La password data non è stata accettata.\n\n") + testo : testo;
}

// Asks the user on the window thread, the calling thread waiting for the answer.
std::optional<QString> chiediAllUtente(const QString &testo, std::atomic<bool> *aperta)
{
    QCoreApplication *app = QCoreApplication::instance();
    // No answer reads as a cancelled question in chiediPassword().
    if (!app)
        return std::nullopt;
    std::optional<QString> risposta;
    // Capturing locals by reference works because the calling thread stays blocked until this has
    // run.
    const auto chiedi = [&] {
        risposta = Prompter::get().password(testo, QStringLiteral("Password di stampa"));
    };
    if (aperta)
        *aperta = true;
    // A blocking queued call to the calling thread itself would deadlock, so on the window thread
    // the question is asked directly.
    if (QThread::currentThread() == app->thread())
        chiedi();
    else
        QMetaObject::invokeMethod(app, chiedi, Qt::BlockingQueuedConnection);
    if (aperta)
        *aperta = false;
    return risposta;
}

const char *chiediPassword(const char *, http_t *http, const char *, const char *risorsa, void *)
{
    // The pointer returned below points into this state, which outlives the call; it holds until
    // the password is replaced or reset. A null return tells the library to stop trying.
    Stato &s = statoDelThread;
    if (const QString stampante = stampanteDi(risorsa); !stampante.isEmpty())
        s.stampante = stampante;
    // Once given up, later requests on this thread are refused without another window.
    if (s.rinuncia != Rinuncia::Nessuna)
        return nullptr;
    const bool nonPresa = s.password && s.data == http;
    if (s.password && !nonPresa) {
        // Noting the new connection makes a second request on it count as a refusal of this
        // password.
        s.data = http;
        return s.password->constData();
    }
    // With Domande at 3 the user sees at most three windows; the next request that would need one
    // ends here instead.
    if (s.domande >= VPPasswordStampa::Domande) {
        s.rinuncia = Rinuncia::NonAccettata;
        return nullptr;
    }
    ++s.domande;
    const std::optional<QString> data = chiediAllUtente(domanda(s, http, nonPresa), s.domandaAperta);
    if (!data) {
        s.password.reset();
        s.rinuncia = Rinuncia::Annullata;
        return nullptr;
    }
    s.password = data->toUtf8();
    s.data = http;
    return s.password->constData();
}

} // namespace

void VPPasswordStampa::installaSulThread(std::atomic<bool> &domandaAperta)
{
    // Drops the password, the count and the refusal an earlier job may have left on this thread.
    statoDelThread = Stato{};
    // Only the address is kept, so the flag must outlive the thread's requests.
    statoDelThread.domandaAperta = &domandaAperta;
    cupsSetPasswordCB2(&chiediPassword, nullptr);
}

QString VPPasswordStampa::rinunciaSulThread(const QString &coda)
{
    switch (statoDelThread.rinuncia) {
    case Rinuncia::Annullata:
        return QStringLiteral(
                   "La stampa per la stampante <%1> è stata annullata: il sistema di stampa chiede "
                   "una password, che non è stata data.")
            .arg(coda);
    case Rinuncia::NonAccettata:
        return QStringLiteral("Il sistema di stampa non ha accettato la password per la stampante <%1>.")
            .arg(coda);
    case Rinuncia::Nessuna: break;
    }
    return {};
}

#endif
