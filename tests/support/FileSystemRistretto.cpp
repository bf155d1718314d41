/*
 * Runs a test inside a child process whose folder or file size has been restricted. For the folder
 * cases the child enters its own mount namespace and mounts a tmpfs over the folder; the size case
 * needs only a process limit. Preparation comes after the mount and before the remaining
 * restrictions, and the test last. A step the system refuses leads to figlioNonPossibile().
 */
#include "FileSystemRistretto.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// True only if the whole text went in a single write: the kernel does not take an id map in
// pieces.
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
        // Read before unshare: in the new user namespace the ids show as the overflow id until
        // they are mapped.
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        // Without privileges, gid_map can be written only after setgroups is denied. A map such as
        // "0 1000 1" makes id 1000 outside appear as 0 inside, for one id.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !scriviInProc("/proc/self/setgroups", "deny") ||
            !scriviInProc("/proc/self/uid_map", "0 " + uid + " 1") ||
            !scriviInProc("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    // Where the root mount is shared, a new namespace would still pass its mounts on to the
    // others; private, recursively, stops that.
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
    // The flags are read first so that setting append-only keeps the others the folder has.
    bool fatto = ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0;
    attributi |= FS_APPEND_FL;
    fatto = fatto && ::ioctl(fd, FS_IOC_SETFLAGS, &attributi) == 0;
    ::close(fd);
    return fatto;
}

QByteArray restrizioneEProva(const QString &cartella, Ristrettezza tipo, qint64 byte,
                             const std::function<void()> &prepara, const std::function<QByteArray()> &prova)
{
    const QByteArray nome = QFile::encodeName(cartella);
    if (tipo != Ristrettezza::LimiteDimensione &&
        (!spazioDiMontaggioProprio() ||
         !montaTmpfs(nome, tipo == Ristrettezza::DiscoPieno ? byte : 64 * 1024 * 1024)))
        figlioNonPossibile();
    // After the mount, which hides what the folder held before, and while the folder can still be
    // written freely.
    prepara();
    // A remount replaces the mount's flags, so those given by montaTmpfs() are repeated.
    if (tipo == Ristrettezza::SolaLettura &&
        ::mount(nullptr, nome.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) !=
            0)
        figlioNonPossibile();
    if (tipo == Ristrettezza::SoloAggiunta && !soloAggiunta(nome))
        figlioNonPossibile();
    if (tipo == Ristrettezza::LimiteDimensione) {
        // Past this size the kernel sends SIGXFSZ; the write fails with EFBIG only where that
        // signal does not end the process.
        const rlimit limite{rlim_t(byte), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            figlioNonPossibile();
    }
    return prova();
}

} // namespace

EsitoFiglio inFileSystemRistretto(const QString &cartella, Ristrettezza tipo, qint64 byte,
                                  const std::function<void()> &prepara,
                                  const std::function<QByteArray()> &prova)
{
    return inProcessoFiglio([&] { return restrizioneEProva(cartella, tipo, byte, prepara, prova); });
}
