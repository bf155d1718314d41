#include "core/SegnaliProcesso.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// The first request's signal; 0 while none came. Written on the window thread alone.
int segnaleRicevuto = 0;

#ifdef Q_OS_UNIX
// The handler's end of the channel to the window thread: a signal handler may only write to it.
int estremoGestore = -1;

void allaRichiesta(int segnale)
{
    const int salvato = errno;
    const char numero = char(segnale);
    // A channel already full has word of a request already: one is enough.
    [[maybe_unused]] const ssize_t scritto = ::write(estremoGestore, &numero, 1);
    errno = salvato;
}
#endif

} // namespace

void scrittureOltreIlLimiteFalliscono()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void chiusuraOrdinataSuRichiesta()
{
#ifdef Q_OS_UNIX
    int canale[2];
    if (estremoGestore >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, canale) != 0)
        return;
    estremoGestore = canale[0];
    auto *avviso = new QSocketNotifier(canale[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(avviso, &QSocketNotifier::activated, avviso, [lettura = canale[1]] {
        char numero = 0;
        while (::read(lettura, &numero, 1) > 0)
            if (segnaleRicevuto == 0)
                segnaleRicevuto = numero;
        // Every loop ends, the modal ones too; one begun after this ends at once.
        QCoreApplication::exit(codiceChiusuraRichiesta());
    });
    struct sigaction azione = {};
    azione.sa_handler = allaRichiesta;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (int segnale : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(segnale, &azione, nullptr);
#endif
}

int codiceChiusuraRichiesta()
{
    return segnaleRicevuto == 0 ? 0 : 128 + segnaleRicevuto;
}
