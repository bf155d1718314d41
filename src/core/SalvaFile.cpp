#include "core/SalvaFile.h"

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
