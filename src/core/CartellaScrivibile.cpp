#include "core/CartellaScrivibile.h"

#include "core/MotiviSalvataggio.h"
#include "core/mkzFunzioniFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString motivoCartellaNonScrivibile(const QString &cartella)
{
    QString motivo;
    const QString prova = mkzFileTemporaneoNomeIn(cartella, motivo);
    if (prova.isEmpty())
        return motivo;
    const QByteArray nome = QFile::encodeName(prova);
    // An empty file takes no room: a full disk refuses only what is written to it.
    const QByteArray blocco(4096, '\0');
    const int fd = ::open(nome.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        motivo = motivoCreazione(prova, errno);
    else {
        const ssize_t scritti = ::write(fd, blocco.constData(), size_t(blocco.size()));
        if (scritti != blocco.size())
            motivo = motivoPasso(PassoSalvataggio::Scrittura, scritti < 0 ? errno : ENOSPC);
        ::close(fd);
    }
    ::unlink(nome.constData());
    return motivo;
}
