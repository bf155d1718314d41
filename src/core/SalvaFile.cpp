#include "core/SalvaFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Names taken by copies of an earlier run that ended badly are skipped, up to this many.
constexpr int MassimoTentativi = 100;

} // namespace

FileSalvato::FileSalvato(const QString &percorso) : m_percorso(percorso) {}

FileSalvato::~FileSalvato()
{
    scarta();
}

// The copy is always opened for writing alone, unbuffered: the mode asked is not needed.
bool FileSalvato::open(OpenMode)
{
    scarta();
    m_sostituzioneFallita = false;
    m_motivo = motivoNonSalvabile(m_percorso);
    if (!m_motivo.isEmpty())
        return false;
    m_bersaglio = fileSostituito(m_percorso);
    if (!apriCopiaAccanto(*this, m_bersaglio)) {
        m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    m_copia = fileName();
    return true;
}

qint64 FileSalvato::writeData(const char *dati, qint64 lunghezza)
{
    if (!m_motivo.isEmpty())
        return -1;
    const qint64 scritti = QFile::writeData(dati, lunghezza);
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
            m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    if (m_motivo.isEmpty() && !scriviSuDisco(*this))
        m_motivo = motivoNonScritto();
    close();
    if (m_motivo.isEmpty() && error() != NoError)
        m_motivo = motivoNonScritto();
    // What took the target's place since the copy was made is no file to replace either.
    if (m_motivo.isEmpty() && nonFileRegolare(m_bersaglio))
        m_motivo = motivoNonCreato(m_percorso);
    if (m_motivo.isEmpty()) {
        if (sostituisciConCopia(m_copia, m_bersaglio)) {
            m_copia.clear();
            return true;
        }
        m_sostituzioneFallita = true;
        m_motivo = QStringLiteral("Il file precedente non può essere sostituito.");
    }
    rimuoviCopia();
    return false;
}

void FileSalvato::scarta()
{
    if (isOpen())
        close();
    rimuoviCopia();
}

void FileSalvato::rimuoviCopia()
{
    if (m_copia.isEmpty())
        return;
    if (!QFile::remove(m_copia)) {
        if (!m_motivo.isEmpty())
            m_motivo += QStringLiteral("\r\n");
        m_motivo += QStringLiteral("È rimasta la copia <%1>.").arg(m_copia);
    }
    m_copia.clear();
}

bool apriCopiaAccanto(QFile &copia, const QString &bersaglio)
{
    // Unique within the run, whatever thread saves; the process number keeps two programs saving
    // in one folder apart.
    static std::atomic<quint64> progressivo{0};
    const QFileInfo vecchio(bersaglio);
    const bool esiste = vecchio.exists();
    const QString prefisso = vecchio.path() + QStringLiteral("/.~") +
                             QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
    // Until it has the old file's permissions, a copy of an existing file is its owner's alone.
    const QFileDevice::Permissions permessi = esiste ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                           QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (int tentativo = 0; tentativo < MassimoTentativi; ++tentativo) {
        copia.setFileName(prefisso + QString::number(++progressivo) + QStringLiteral(".tmp"));
        if (copia.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permessi)) {
            if (esiste)
                copia.setPermissions(vecchio.permissions());
            return true;
        }
        if (!copia.exists())
            break;
    }
    return false;
}

bool sostituisciConCopia(const QString &copia, const QString &bersaglio)
{
    // Over an existing target the rename is atomic.
    std::error_code errore;
    std::filesystem::rename(QFileInfo(copia).filesystemFilePath(), QFileInfo(bersaglio).filesystemFilePath(),
                            errore);
    return !errore;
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
