/*
 * Writes through QSaveFile, whose temporary file replaces the target only at commit(), so a failed
 * or partial write leaves the target untouched.
 */
#include "archive/ScritturaFile.h"

#include <QSaveFile>

bool scriviFileIntero(const QString &percorso, const QByteArray &contenuto, QString *errore)
{
    QSaveFile file(percorso);
    if (file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size() && file.commit())
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}
