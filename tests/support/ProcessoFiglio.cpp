#include "ProcessoFiglio.h"
#include "LimiteAttesa.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int codiceNonPossibile = 77;
// A child runs one short piece of a test: one still running after this long is stuck.
constexpr unsigned secondiMassimi = 300;

// The program's private temporary folders the process holds open, as each run holds its own.
QStringList cartellePrivateTenute()
{
    QStringList cartelle;
    const QFileInfoList descrittori =
        QDir(QStringLiteral("/proc/self/fd"))
            .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &descrittore : descrittori) {
        const QFileInfo cartella(descrittore.symLinkTarget());
        if (cartella.fileName().startsWith(QStringLiteral("Corvalindo-")) && cartella.isDir())
            cartelle << cartella.filePath();
    }
    return cartelle;
}

// Ends the child as the program ends, for the private folder it made itself: that folder goes with it,
// the test program's own stays. (The child ends without running what the program runs at its end.)
[[noreturn]] void fine(int codice, const QStringList &delGenitore)
{
    for (const QString &cartella : cartellePrivateTenute())
        if (!delGenitore.contains(cartella))
            QDir(cartella).removeRecursively();
    ::_exit(codice);
}

[[noreturn]] void figlio(pid_t genitore, int uscita, const std::function<QByteArray()> &prova)
{
    // The child ends with its test program, killed at its time limit, and when stuck itself.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != genitore)
        ::_exit(1);
    ::alarm(secondiMassimi);
    const QStringList delGenitore = cartellePrivateTenute();
    // Whatever the test throws ends the child here: it must not run on as a copy of the tests.
    try {
        const QByteArray dati = prova();
        qsizetype scritti = 0;
        while (scritti < dati.size()) {
            const ssize_t n = ::write(uscita, dati.constData() + scritti, size_t(dati.size() - scritti));
            if (n <= 0)
                fine(1, delGenitore);
            scritti += n;
        }
        fine(0, delGenitore);
    } catch (...) {
    }
    fine(1, delGenitore);
}

// Qt's pool names its threads so.
bool threadDelPoolInVita()
{
    const QDir fili(QStringLiteral("/proc/self/task"));
    const QStringList numeri = fili.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &numero : numeri) {
        QFile nome(fili.filePath(numero + QStringLiteral("/comm")));
        if (nome.open(QIODevice::ReadOnly) && nome.readAll().startsWith("Thread (pooled)"))
            return true;
    }
    return false;
}

// The child has only the thread that forks it, yet Qt's pool would still count the threads it keeps
// idle here, and work handed to them there (a scaled picture painted) would never be done. Ended
// now, and gone (a thread told to end runs a while more, and may hold a lock the child needs), they
// leave the child a pool that starts threads of its own.
bool poolSenzaThread()
{
    const QDeadlineTimer limite(LimiteAttesa);
    if (!QThreadPool::globalInstance()->waitForDone(int(LimiteAttesa.count())))
        return false;
    while (threadDelPoolInVita()) {
        if (limite.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

EsitoFiglio inProcessoFiglio(const std::function<QByteArray()> &prova)
{
    EsitoFiglio esito;
    if (!poolSenzaThread()) {
        ADD_FAILURE() << "Qt's pool still had threads of its own " << LimiteAttesa.count()
                      << " ms after it was told to end them: a child would wait on them";
        return esito;
    }
    int canale[2];
    if (::pipe(canale) != 0)
        return esito;
    const pid_t genitore = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return esito;
    if (pid == 0) {
        ::close(canale[0]);
        figlio(genitore, canale[1], prova);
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
