/*
 * Brings the files under the user's data folder in line with the texts built in TipiFile and the
 * two icons handed to the constructor. registra compares each file with what it should hold,
 * writes those that differ, and only then runs the tools that rebuild the MIME and desktop caches
 * from those folders. When nothing has changed it costs a few reads and starts no process.
 */
#include "core/avvio/RegistrazioneTipiFile.h"

#include "core/FileRegolare.h"
#include "core/SalvaFile.h"
#include "core/avvio/TipiFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

RegistrazioneTipiFile::RegistrazioneTipiFile(QString cartellaDatiUtente, QString percorsoProgramma,
                                             QByteArray iconaProgramma, QByteArray iconaDocumento)
    : m_base(std::move(cartellaDatiUtente)), m_programma(std::move(percorsoProgramma)),
      m_iconaProgramma(std::move(iconaProgramma)), m_iconaDocumento(std::move(iconaDocumento)),
      m_esegui(&RegistrazioneTipiFile::eseguiSeInstallato)
{}

QString RegistrazioneTipiFile::cartellaDatiUtentePredefinita()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void RegistrazioneTipiFile::eseguiSeInstallato(const QString &programma, const QStringList &argomenti)
{
    const QString percorso = QStandardPaths::findExecutable(programma);
    if (!percorso.isEmpty())
        QProcess::startDetached(percorso, argomenti);
}

// False means either already identical or not written, so the caller cannot tell a failure from no
// change. A file that could not be written still differs, and is tried again at the next call.
bool RegistrazioneTipiFile::scriviSeDiverso(const QString &percorso, const QByteArray &contenuto)
{
    // Nothing longer than the new content can equal it.
    if (leggiFileRegolare(percorso, contenuto.size()) == contenuto)
        return false;
    if (!QDir().mkpath(QFileInfo(percorso).absolutePath()))
        return false;
    return salvaFileIntero(percorso, contenuto).riuscito();
}

bool RegistrazioneTipiFile::registra()
{
    if (m_base.isEmpty())
        return false;
    const QDir base(m_base);
    const QString mime = base.filePath(QStringLiteral("mime"));
    const QString applicazioni = base.filePath(QStringLiteral("applications"));
    const QString icone = base.filePath(QStringLiteral("icons/hicolor/scalable"));

    const bool mimeCambiato =
        scriviSeDiverso(mime + QStringLiteral("/packages/corvalindo.xml"), pacchettoMime().toUtf8());
    const bool voceCambiata =
        scriviSeDiverso(applicazioni + QStringLiteral("/corvalindo.desktop"),
                        voceDesktop(comandoQuotato(QFileInfo(m_programma).absoluteFilePath())).toUtf8());
    bool iconeCambiate = false;
    // An empty icon is skipped, leaving a file installed earlier as it is.
    if (!m_iconaProgramma.isEmpty())
        iconeCambiate |= scriviSeDiverso(
            icone + QStringLiteral("/apps/") + iconaProgramma() + QStringLiteral(".svg"), m_iconaProgramma);
    if (!m_iconaDocumento.isEmpty())
        iconeCambiate |=
            scriviSeDiverso(icone + QStringLiteral("/mimetypes/") + iconaDocumento() + QStringLiteral(".svg"),
                            m_iconaDocumento);

    // The tool takes the mime folder itself, not its packages subfolder, and has to run after the
    // package is written because it builds its cache from what lies there. An empty m_esegui turns
    // both tools off.
    if (mimeCambiato && m_esegui)
        m_esegui(QStringLiteral("update-mime-database"), {mime});
    if (voceCambiata && m_esegui)
        m_esegui(QStringLiteral("update-desktop-database"), {applicazioni});
    return mimeCambiato || voceCambiata || iconeCambiate;
}
