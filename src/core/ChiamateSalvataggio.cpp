/*
 * Forwards each step of a save to one system call, through virtual methods that a derived object
 * can override. Callers reach them through attuali, which returns the object installed with
 * imposta or, with none installed, the shared default. Where the platform lacks a call, the method
 * sets errno and returns -1, so the caller handles it like a failed call. Folders are passed as
 * open descriptors with names relative to them.
 */
#include "core/ChiamateSalvataggio.h"

#ifdef Q_OS_UNIX
#include <QByteArray>

#include <atomic>
#include <cerrno>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif
#include <unistd.h>

namespace {

ChiamateSalvataggio reali;
// Null stands for the real calls; it is atomic because attuali may read it from any thread.
std::atomic<ChiamateSalvataggio *> installate{nullptr};

#ifdef Q_OS_LINUX
constexpr const char *AttributoAccessi = "system.posix_acl_access";
#endif

QByteArray inProcesso(int descrittore)
{
    // The path leads to whatever the descriptor has open, for calls that take a path and have no
    // form relative to a folder descriptor.
    return "/proc/self/fd/" + QByteArray::number(descrittore);
}

} // namespace

int ChiamateSalvataggio::esamina(int cartella, const char *nome, struct stat *stato)
{
    // With flags 0 a symbolic link is followed, so stato describes its target.
    return ::fstatat(cartella, nome, stato, 0);
}

int ChiamateSalvataggio::apriIn(int cartella, const char *nome, int flag, mode_t modo)
{
    return ::openat(cartella, nome, flag, modo);
}

ssize_t ChiamateSalvataggio::scrivi(int descrittore, const char *dati, size_t byte)
{
    return ::write(descrittore, dati, byte);
}

ssize_t ChiamateSalvataggio::leggiDa(int descrittore, char *dati, size_t byte, off_t posizione)
{
    return ::pread(descrittore, dati, byte, posizione);
}

ssize_t ChiamateSalvataggio::scriviA(int descrittore, const char *dati, size_t byte, off_t posizione)
{
    return ::pwrite(descrittore, dati, byte, posizione);
}

int ChiamateSalvataggio::riserva(int descrittore, off_t byte)
{
#ifdef Q_OS_LINUX
    // Blocks are set aside but the file's length stays as it was, so a full disk shows here rather
    // than halfway through the writing.
    return ::fallocate(descrittore, FALLOC_FL_KEEP_SIZE, 0, byte);
#else
    Q_UNUSED(descrittore);
    Q_UNUSED(byte);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

int ChiamateSalvataggio::tronca(int descrittore, off_t byte)
{
    return ::ftruncate(descrittore, byte);
}

int ChiamateSalvataggio::sincronizza(int descrittore)
{
    return ::fsync(descrittore);
}

int ChiamateSalvataggio::sincronizzaFileSystem(int descrittore)
{
#ifdef Q_OS_LINUX
    return ::syncfs(descrittore);
#else
    Q_UNUSED(descrittore);
    errno = ENOSYS;
    return -1;
#endif
}

int ChiamateSalvataggio::chiudi(int descrittore)
{
    return ::close(descrittore);
}

int ChiamateSalvataggio::cambiaProprietario(int descrittore, uid_t proprietario, gid_t gruppo)
{
    return ::fchown(descrittore, proprietario, gruppo);
}

int ChiamateSalvataggio::cambiaModo(int descrittore, mode_t modo)
{
    return ::fchmod(descrittore, modo);
}

#ifdef Q_OS_LINUX
ssize_t ChiamateSalvataggio::leggiAccessi(int cartella, const char *nome, char *dati, size_t byte)
{
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps a FIFO from blocking
    // it. Any failure to open falls through to the reading by path below, which does not follow a
    // final link either.
    const int file = ::openat(cartella, nome, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file >= 0) {
        const ssize_t letti = ::fgetxattr(file, AttributoAccessi, dati, byte);
        // close may overwrite errno, and the caller needs the one left by fgetxattr.
        const int errore = errno;
        ::close(file);
        errno = errore;
        return letti;
    }
    // A file the saver may write but not read: its list is read through the folder.
    const QByteArray percorso = inProcesso(cartella) + '/' + nome;
    return ::lgetxattr(percorso.constData(), AttributoAccessi, dati, byte);
}

ssize_t ChiamateSalvataggio::nomiAttributi(int cartella, const char *nome, char *dati, size_t byte)
{
    const QByteArray percorso = inProcesso(cartella) + '/' + nome;
    return ::llistxattr(percorso.constData(), dati, byte);
}

ssize_t ChiamateSalvataggio::leggiAccessiAperto(int descrittore, char *dati, size_t byte)
{
    return ::fgetxattr(descrittore, AttributoAccessi, dati, byte);
}

int ChiamateSalvataggio::impostaAccessi(int descrittore, const char *dati, size_t byte)
{
    // Length zero means removal, which itself fails with ENODATA where the file has no list.
    if (byte == 0)
        return ::fremovexattr(descrittore, AttributoAccessi);
    // Flags 0 creates the attribute or replaces the one present.
    return ::fsetxattr(descrittore, AttributoAccessi, dati, byte, 0);
}
#else
// Elsewhere access lists are kept otherwise: files are taken to have none.
ssize_t ChiamateSalvataggio::leggiAccessi(int, const char *, char *, size_t)
{
    errno = EOPNOTSUPP;
    return -1;
}

ssize_t ChiamateSalvataggio::nomiAttributi(int, const char *, char *, size_t)
{
    errno = EOPNOTSUPP;
    return -1;
}

ssize_t ChiamateSalvataggio::leggiAccessiAperto(int, char *, size_t)
{
    errno = EOPNOTSUPP;
    return -1;
}

int ChiamateSalvataggio::impostaAccessi(int, const char *, size_t)
{
    errno = EOPNOTSUPP;
    return -1;
}
#endif

int ChiamateSalvataggio::collega(int descrittore, int cartella, const char *nome)
{
    // The entry under /proc/self/fd is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the
    // open file itself rather than that entry.
    return ::linkat(AT_FDCWD, inProcesso(descrittore).constData(), cartella, nome, AT_SYMLINK_FOLLOW);
}

int ChiamateSalvataggio::collegaNome(int cartella, const char *da, const char *a)
{
    // Unlike a rename, this fails with EEXIST where the second name is taken, and the first name
    // stays.
    return ::linkat(cartella, da, cartella, a, 0);
}

int ChiamateSalvataggio::rinominaIn(int cartella, const char *da, const char *a)
{
    // An existing file named `a` is replaced in one step: whoever opens that name finds the old
    // file or the new one.
    return ::renameat(cartella, da, cartella, a);
}

int ChiamateSalvataggio::rinominaSenzaSostituire(int cartella, const char *da, const char *a)
{
#ifdef RENAME_NOREPLACE
    // The kernel checks and renames in one operation, so no file can appear under `a` between the
    // two.
    return ::renameat2(cartella, da, cartella, a, RENAME_NOREPLACE);
#else
    Q_UNUSED(cartella);
    Q_UNUSED(da);
    Q_UNUSED(a);
    errno = ENOSYS;
    return -1;
#endif
}

int ChiamateSalvataggio::rimuovi(int cartella, const char *nome)
{
    return ::unlinkat(cartella, nome, 0);
}

ChiamateSalvataggio &ChiamateSalvataggio::attuali()
{
    // Loaded once, so that the pointer tested is also the one used.
    ChiamateSalvataggio *c = installate.load();
    return c ? *c : reali;
}

void ChiamateSalvataggio::imposta(ChiamateSalvataggio *c)
{
    installate.store(c);
}
#endif
