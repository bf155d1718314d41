/*
 * Puts at a path things that are not ordinary files to read: a pipe, a device link, a huge sparse
 * file, or a socket nobody listens on.
 */
#include "FileOstili.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

const char *nomeFileOstile(FileOstile tipo)
{
    switch (tipo) {
    case FileOstile::Pipe: return "pipe";
    case FileOstile::Zero: return "/dev/zero";
    case FileOstile::Sparso: return "file sparso oltre il limite";
    }
    return "";
}

void creaFileOstile(const QString &percorso, FileOstile tipo, qint64 dimensioneSparso)
{
    // The first call removes a file or a link, never the link's target; the second removes a
    // folder, which the first cannot.
    QFile::remove(percorso);
    QDir(percorso).removeRecursively();
    const QByteArray nome = QFile::encodeName(percorso);
    switch (tipo) {
    case FileOstile::Pipe: ASSERT_EQ(mkfifo(nome.constData(), 0600), 0) << percorso.toStdString(); break;
    case FileOstile::Zero:
        ASSERT_EQ(symlink("/dev/zero", nome.constData()), 0) << percorso.toStdString();
        break;
    case FileOstile::Sparso: {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
        ASSERT_TRUE(f.resize(dimensioneSparso)) << percorso.toStdString();
        break;
    }
    }
}

bool socketA(const QString &percorso)
{
    sockaddr_un indirizzo = {};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray nome = QFile::encodeName(percorso);
    // Leaves room for the closing zero, already there from the zeroed structure: with the 108
    // bytes of Linux, a name of 107 passes and one of 108 is refused.
    if (size_t(nome.size()) >= sizeof(indirizzo.sun_path))
        return false;
    std::copy(nome.cbegin(), nome.cend(), indirizzo.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool legato =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&indirizzo), sizeof(indirizzo)) == 0;
    ::close(fd);
    // Closing a bound socket does not remove its name, so the file stays behind.
    return legato;
}
