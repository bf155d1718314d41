/*
 * Opens a path for reading after checking its type and size, and reads it whole on request. On
 * Unix the path is checked before the open and the descriptor after it, by the same test;
 * elsewhere QFileInfo does the first check and the opened file's size is looked at again.
 * leggiFileRegolare() turns each refusal into nullopt.
 */
#include "core/FileRegolare.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

#ifdef Q_OS_UNIX

EsitoFileRegolare esitoDa(const struct stat &info, qint64 dimensioneMassima)
{
    // The type comes first, so a folder is NonRegolare whatever its size. A file of exactly
    // dimensioneMassima bytes passes.
    if (!S_ISREG(info.st_mode))
        return EsitoFileRegolare::NonRegolare;
    if (info.st_size > dimensioneMassima)
        return EsitoFileRegolare::TroppoGrande;
    return EsitoFileRegolare::Aperto;
}

EsitoFileRegolare esitoErrore()
{
    // Call it right after the failed call, before another can change errno. ENOTDIR counts as
    // missing too: "a.txt/b" where a.txt is a file.
    return errno == ENOENT || errno == ENOTDIR ? EsitoFileRegolare::Mancante : EsitoFileRegolare::NonApribile;
}

EsitoFileRegolare apri(QFile &file, const QString &percorso, qint64 dimensioneMassima)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat prima
    {
    };
    // A device is not even opened: opening some of them already does something.
    if (::stat(nome.constData(), &prima) != 0)
        return esitoErrore();
    if (const EsitoFileRegolare e = esitoDa(prima, dimensioneMassima); e != EsitoFileRegolare::Aperto)
        return e;
    // Should the path have become a pipe since, the open does not wait for a writer; what was
    // opened is checked again.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return esitoErrore();
    struct stat aperto
    {
    };
    EsitoFileRegolare e =
        ::fstat(fd, &aperto) == 0 ? esitoDa(aperto, dimensioneMassima) : EsitoFileRegolare::NonApribile;
    if (e == EsitoFileRegolare::Aperto) {
        // O_NONBLOCK only served the open; it is cleared, the other flags kept, before the QFile
        // takes the descriptor.
        const int flag = ::fcntl(fd, F_GETFL);
        if (flag == -1 || ::fcntl(fd, F_SETFL, flag & ~O_NONBLOCK) == -1 ||
            !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            e = EsitoFileRegolare::NonApribile;
    }
    // An opened file owns the descriptor through AutoCloseHandle, so it is closed here only on a
    // refusal.
    if (e != EsitoFileRegolare::Aperto)
        ::close(fd);
    return e;
}

#else

EsitoFileRegolare apri(QFile &file, const QString &percorso, qint64 dimensioneMassima)
{
    const QFileInfo info(percorso);
    file.setFileName(percorso);
    if (!info.exists())
        return EsitoFileRegolare::Mancante;
    if (!info.isFile())
        return EsitoFileRegolare::NonRegolare;
    if (info.size() > dimensioneMassima)
        return EsitoFileRegolare::TroppoGrande;
    if (!file.open(QIODevice::ReadOnly))
        return EsitoFileRegolare::NonApribile;
    // The file may have grown since info was taken.
    if (file.size() > dimensioneMassima) {
        file.close();
        return EsitoFileRegolare::TroppoGrande;
    }
    return EsitoFileRegolare::Aperto;
}

#endif

} // namespace

EsitoFileRegolare apriFileRegolare(QFile &file, const QString &percorso, qint64 dimensioneMassima)
{
    if (percorso.isEmpty())
        return EsitoFileRegolare::Mancante;
    return apri(file, percorso, dimensioneMassima);
}

std::optional<QByteArray> leggiFileRegolare(const QString &percorso, qint64 dimensioneMassima)
{
    QFile file;
    if (apriFileRegolare(file, percorso, dimensioneMassima) != EsitoFileRegolare::Aperto)
        return std::nullopt;
    // An empty file gives an empty array, not nullopt; a read that fails midway is told by
    // error(), and its partial bytes are dropped.
    QByteArray contenuto = file.read(file.size());
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return contenuto;
}
