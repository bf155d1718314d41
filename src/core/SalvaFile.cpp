#include "core/SalvaFile.h"

#include <QFileInfo>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

FileSalvato::FileSalvato(const QString &percorso) : QSaveFile(percorso) {}

bool FileSalvato::open(OpenMode modo)
{
    m_motivo.clear();
    if (!nonFileRegolare(fileName()) && QSaveFile::open(modo | Unbuffered))
        return true;
    m_motivo = motivoNonCreato(fileName());
    return false;
}

qint64 FileSalvato::writeData(const char *dati, qint64 lunghezza)
{
    if (!m_motivo.isEmpty())
        return -1;
    const qint64 scritti = QSaveFile::writeData(dati, lunghezza);
    if (scritti == lunghezza)
        return scritti;
    // error() keeps what the system said, if anything: a full disk or a size limit.
    m_motivo = motivoNonScritto();
    return -1;
}

bool FileSalvato::conferma()
{
    if (!isOpen()) {
        if (m_motivo.isEmpty())
            m_motivo = motivoNonCreato(fileName());
        return false;
    }
    if (m_motivo.isEmpty() && !flush())
        m_motivo = motivoNonScritto();
    // What took the target's place since the copy was made is no file to replace either.
    if (m_motivo.isEmpty() && nonFileRegolare(fileName()))
        m_motivo = motivoNonCreato(fileName());
    if (!m_motivo.isEmpty()) {
        scarta();
        return false;
    }
    if (QSaveFile::commit())
        return true;
    if (m_motivo.isEmpty())
        m_motivo = error() == RenameError ? QStringLiteral("Il file precedente non può essere sostituito.")
                                          : motivoNonScritto();
    return false;
}

void FileSalvato::scarta()
{
    if (!isOpen())
        return;
    cancelWriting();
    QSaveFile::commit(); // after the cancel this only removes the copy
}

bool nonFileRegolare(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && !info.isFile();
}

QString motivoNonCreato(const QString &percorso)
{
    if (nonFileRegolare(percorso))
        return QStringLiteral("La destinazione non è un file: è una cartella, una periferica o una pipe.");
    const QFileInfo file(percorso);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Il file è di sola lettura.");
    const QFileInfo cartella(file.absolutePath());
    if (!cartella.isDir())
        return QStringLiteral("La cartella non esiste.");
    if (!cartella.isWritable())
        return QStringLiteral("La cartella è di sola lettura.");
    return QStringLiteral("Il file non può essere creato.");
}

QString motivoNonScritto()
{
    // A full disk and a file-size limit look the same to the program: a write taken in part.
    return QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");
}

bool salvaFileIntero(const QString &percorso, const QByteArray &contenuto, QString *motivo)
{
    FileSalvato file(percorso);
    if (file.open() && file.write(contenuto) == contenuto.size() && file.conferma())
        return true;
    if (motivo)
        *motivo = file.motivo();
    return false;
}

QString conMotivo(const QString &messaggio, const QString &motivo)
{
    return motivo.isEmpty() ? messaggio : messaggio + QStringLiteral("\r\n\r\n") + motivo;
}

bool scriviSuDisco(QFileDevice &file)
{
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}
