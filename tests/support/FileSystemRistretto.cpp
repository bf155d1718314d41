#include "FileSystemRistretto.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int codiceNonPossibile = 77;

bool scriviInProc(const char *file, const QByteArray &testo)
{
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0)
        return false;
    const bool scritto = ::write(fd, testo.constData(), size_t(testo.size())) == testo.size();
    ::close(fd);
    return scritto;
}

// A mount namespace of the child's own, its mounts seen by nobody else. Without root, a user
// namespace in which the child is root over its own files.
bool spazioDiMontaggioProprio()
{
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !scriviInProc("/proc/self/setgroups", "deny") ||
            !scriviInProc("/proc/self/uid_map", "0 " + uid + " 1") ||
            !scriviInProc("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool montaTmpfs(const QByteArray &cartella, qint64 byte)
{
    const QByteArray opzioni = "size=" + QByteArray::number(byte) + ",mode=0700";
    return ::mount("tmpfs", cartella.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opzioni.constData()) == 0;
}

// Files can be added to the folder, none renamed or removed. Only root may set it, and only on
// file systems that keep the flag.
bool soloAggiunta(const QByteArray &cartella)
{
    const int fd = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int attributi = 0;
    bool fatto = ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0;
    attributi |= FS_APPEND_FL;
    fatto = fatto && ::ioctl(fd, FS_IOC_SETFLAGS, &attributi) == 0;
    ::close(fd);
    return fatto;
}

[[noreturn]] void restrizioneEProva(int uscita, const QString &cartella, Ristrettezza tipo, qint64 byte,
                                    const std::function<void()> &prepara,
                                    const std::function<QByteArray()> &prova)
{
    const QByteArray nome = QFile::encodeName(cartella);
    if (tipo != Ristrettezza::LimiteDimensione &&
        (!spazioDiMontaggioProprio() ||
         !montaTmpfs(nome, tipo == Ristrettezza::DiscoPieno ? byte : 64 * 1024 * 1024)))
        ::_exit(codiceNonPossibile);
    prepara();
    if (tipo == Ristrettezza::SolaLettura &&
        ::mount(nullptr, nome.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) !=
            0)
        ::_exit(codiceNonPossibile);
    if (tipo == Ristrettezza::SoloAggiunta && !soloAggiunta(nome))
        ::_exit(codiceNonPossibile);
    if (tipo == Ristrettezza::LimiteDimensione) {
        const rlimit limite{rlim_t(byte), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(codiceNonPossibile);
    }
    const QByteArray dati = prova();
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(uscita, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n <= 0)
            ::_exit(1);
        scritti += n;
    }
    ::_exit(0);
}

[[noreturn]] void figlio(int uscita, const QString &cartella, Ristrettezza tipo, qint64 byte,
                         const std::function<void()> &prepara, const std::function<QByteArray()> &prova)
{
    // Whatever the test throws ends the child here: it must not run on as a copy of the tests.
    try {
        restrizioneEProva(uscita, cartella, tipo, byte, prepara, prova);
    } catch (...) {
    }
    ::_exit(1);
}

} // namespace

EsitoFiglio inFileSystemRistretto(const QString &cartella, Ristrettezza tipo, qint64 byte,
                                  const std::function<void()> &prepara,
                                  const std::function<QByteArray()> &prova)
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
        figlio(canale[1], cartella, tipo, byte, prepara, prova);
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
