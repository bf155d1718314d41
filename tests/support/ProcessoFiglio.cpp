#include "ProcessoFiglio.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int codiceNonPossibile = 77;

[[noreturn]] void figlio(int uscita, const std::function<QByteArray()> &prova)
{
    // Whatever the test throws ends the child here: it must not run on as a copy of the tests.
    try {
        const QByteArray dati = prova();
        qsizetype scritti = 0;
        while (scritti < dati.size()) {
            const ssize_t n = ::write(uscita, dati.constData() + scritti, size_t(dati.size() - scritti));
            if (n <= 0)
                ::_exit(1);
            scritti += n;
        }
        ::_exit(0);
    } catch (...) {
    }
    ::_exit(1);
}

} // namespace

EsitoFiglio inProcessoFiglio(const std::function<QByteArray()> &prova)
{
    EsitoFiglio esito;
    int canale[2];
    if (::pipe(canale) != 0)
        return esito;
    const pid_t pid = ::fork();
    if (pid < 0)
        return esito;
    if (pid == 0) {
        ::close(canale[0]);
        figlio(canale[1], prova);
    }
    ::close(canale[1]);
    char blocco[4096];
    for (ssize_t n; (n = ::read(canale[0], blocco, sizeof blocco)) != 0;) {
        if (n > 0)
            esito.dati.append(blocco, n);
        else if (errno != EINTR)
            break;
    }
    ::close(canale[0]);
    int stato = 0;
    while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(stato) && WEXITSTATUS(stato) == 0)
        esito.stato = EsitoFiglio::Riuscito;
    else if (WIFEXITED(stato) && WEXITSTATUS(stato) == codiceNonPossibile)
        esito.stato = EsitoFiglio::NonPossibile;
    return esito;
}

void figlioNonPossibile()
{
    ::_exit(codiceNonPossibile);
}
