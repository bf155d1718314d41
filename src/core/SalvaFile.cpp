#include "core/SalvaFile.h"

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

bool apriPerSalvare(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool salvaFileIntero(const QString &percorso, const QByteArray &contenuto, QString *errore)
{
    QSaveFile file(percorso);
    if (apriPerSalvare(file) && file.write(contenuto) == contenuto.size() && file.commit())
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool scriviSuDisco(QFileDevice &file)
{
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}
