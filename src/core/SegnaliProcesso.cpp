#include "core/SegnaliProcesso.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The handler's end of the channel to the window thread: a signal handler may only write to it.
int estremoGestore = -1;
// The window thread's end.
int estremoLettura = -1;

void allaRichiesta(int segnale)
{
    const int salvato = errno;
    const char numero = char(segnale);
    // A channel already full has word of a request already: one is enough.
    [[maybe_unused]] const ssize_t scritto = ::write(estremoGestore, &numero, 1);
    errno = salvato;
}

void fineImmediata(int segnale)
{
    ::_exit(128 + segnale);
}

void gestisciRichieste(void (*gestore)(int))
{
    struct sigaction azione = {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (int segnale : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(segnale, &azione, nullptr);
}
#endif

} // namespace

void scrittureOltreIlLimiteFalliscono()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void fineImmediataSuRichiesta()
{
#ifdef Q_OS_UNIX
    gestisciRichieste(fineImmediata);
#endif
}

void richiesteDiChiusura(QObject &destinatario, std::function<void(int segnale)> ricevuta)
{
#ifdef Q_OS_UNIX
    // The channel and the handler stay for the process; the channel is read while its reader lives.
    if (estremoGestore < 0) {
        int canale[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, canale) != 0)
            return;
        estremoGestore = canale[0];
        estremoLettura = canale[1];
        gestisciRichieste(allaRichiesta);
    }
    auto *avviso = new QSocketNotifier(estremoLettura, QSocketNotifier::Read, &destinatario);
    QObject::connect(avviso, &QSocketNotifier::activated, avviso, [ricevuta = std::move(ricevuta)] {
        char numero = 0;
        while (::read(estremoLettura, &numero, 1) > 0)
            ricevuta(numero);
    });
#else
    Q_UNUSED(destinatario);
    Q_UNUSED(ricevuta);
#endif
}

void scartaRichiesteGiunte()
{
#ifdef Q_OS_UNIX
    char numero = 0;
    while (estremoLettura >= 0 && ::read(estremoLettura, &numero, 1) > 0) {
    }
#endif
}
