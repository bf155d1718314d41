#include "core/TemporaneiRimasti.h"

#include "core/CartellaDati.h"
#include "core/mkzFunzioniFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How long a start waits for another run that holds the data folder alone.
constexpr std::chrono::seconds AttesaAllAvvio(2);

// Removes from the folder the user's own files of the temporary files' form; never a link.
void rimuoviTemporanei(const QString &cartella)
{
    const QFileInfoList file = QDir(cartella).entryInfoList(
        {QStringLiteral("~*~.tmp")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : file)
        if (mkzFileTemporaneoDelProgramma(f.fileName()) && f.ownerId() == ::geteuid())
            QFile::remove(f.filePath());
}

// The run's hold on the data folder: a lock on the open folder, shared with the other runs, taken
// alone only for as long as the leftovers are removed.
class PresaCartellaDati
{
public:
    void prendi()
    {
        const std::lock_guard esclusiva(m_mutex);
        if (!apri())
            return;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            rimuoviTemporanei(m_cartella);
        // Another run removing its leftovers holds the folder alone for that time only: this one waits,
        // though not for a run stopped meanwhile; without the hold, the first temporary file takes it.
        const QDeadlineTimer limite(AttesaAllAvvio);
        while (!condividi() && !limite.hasExpired())
            QThread::msleep(20);
    }

    bool tieni()
    {
        const std::lock_guard esclusiva(m_mutex);
        if (m_tenuta && ::getpid() == m_processo && m_cartella == cartellaDati() &&
            cartellaAlSuoNome(m_fd, AT_FDCWD, QFile::encodeName(m_cartella), true))
            return true;
        // A folder that cannot be opened cannot be held by any other run either.
        if (!apri())
            return true;
        return condividi();
    }

    void lascia()
    {
        const std::lock_guard esclusiva(m_mutex);
        // A child forked from the run leaves the hold to it.
        if (m_fd < 0 || ::getpid() != m_processo)
            return;
        // Every document has gone with its file: what is left is what the folder would not let go.
        // Failing, the hold is lost, which at the end no longer matters.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            rimuoviTemporanei(m_cartella);
        ::close(m_fd);
        m_fd = -1;
        m_tenuta = false;
    }

private:
    // Holds the open folder shared with the other runs, unless one holds it alone. A file system that
    // keeps no such locks lets no run take the folder alone.
    bool condividi()
    {
        m_tenuta = ::flock(m_fd, LOCK_SH | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR);
        return m_tenuta;
    }

    // Opens the data folder as it is now, in place of the one opened before. A child forked from the
    // run closing the one it was given leaves the run's hold on it as it was.
    bool apri()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_tenuta = false;
        m_processo = ::getpid();
        m_cartella = cartellaDati();
        m_fd = ::open(QFile::encodeName(m_cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return m_fd >= 0;
    }

    std::mutex m_mutex;
    QString m_cartella;
    int m_fd = -1;
    pid_t m_processo = 0;
    bool m_tenuta = false;
};

// Never destroyed: the process lets the hold go as it ends, whatever of it is gone by then.
PresaCartellaDati &presa()
{
    static auto *presa = new PresaCartellaDati;
    return *presa;
}

} // namespace

void rimuoviTemporaneiRimasti()
{
    presa().prendi();
}

bool tieniCartellaDati()
{
    return presa().tieni();
}

void rimuoviTemporaneiAllaFine()
{
    presa().lascia();
}
