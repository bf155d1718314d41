#include "core/CartellaSalvataggio.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>

#ifdef Q_OS_UNIX
#include "core/ChiamateSalvataggio.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#endif

namespace {

// Names taken by copies left behind, or by files someone else put in a shared folder, are
// skipped; this many taken in a row mean the folder is being filled on purpose.
constexpr int MassimoTentativi = 10000;

// A name of the copies' form, unique within the run whatever thread saves; the process number
// keeps two programs saving in one folder apart.
QByteArray nuovoNomeCopia()
{
    static std::atomic<quint64> progressivo{0};
    return ".~" + QByteArray::number(QCoreApplication::applicationPid()) + '-' +
           QByteArray::number(++progressivo) + ".tmp";
}

#ifdef Q_OS_UNIX

bool soloCifre(std::string_view testo)
{
    return !testo.empty() &&
           std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a copy of this name; 0 for a name of any other form.
pid_t processoDellaCopia(std::string_view nome)
{
    constexpr std::string_view inizio = ".~", fine = ".tmp";
    if (nome.size() < inizio.size() + fine.size() || !nome.starts_with(inizio) || !nome.ends_with(fine))
        return 0;
    const std::string_view numeri = nome.substr(inizio.size(), nome.size() - inizio.size() - fine.size());
    const size_t trattino = numeri.find('-');
    if (trattino == std::string_view::npos || !soloCifre(numeri.substr(0, trattino)) ||
        !soloCifre(numeri.substr(trattino + 1)))
        return 0;
    pid_t pid = 0;
    // A number too large for a process number was made by no process.
    return std::from_chars(numeri.data(), numeri.data() + trattino, pid).ec == std::errc() ? pid : 0;
}

void prendiProprietarioEModo(ChiamateSalvataggio &chiamate, int copia, const struct stat &vecchio)
{
    // The owner first: a change of owner may clear the set-user and set-group bits. Only a
    // privileged saver may give the file away, and a group only to one it belongs to; where
    // neither is allowed (or the file system keeps no owners) the copy stays the saver's.
    if (chiamate.cambiaProprietario(copia, vecchio.st_uid, vecchio.st_gid) != 0)
        chiamate.cambiaProprietario(copia, uid_t(-1), vecchio.st_gid);
    // After the creation, so that the umask takes nothing away. A file system that keeps no
    // mode leaves the copy its owner's alone, never more open than the old file.
    chiamate.cambiaModo(copia, vecchio.st_mode & 07777);
}

#endif

} // namespace

#ifdef Q_OS_UNIX

CartellaSalvataggio::CartellaSalvataggio(const QString &cartella) : m_cartella(cartella)
{
    const QByteArray percorso = QFile::encodeName(cartella);
    m_descrittore = ::open(percorso.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_leggibile = m_descrittore >= 0;
#ifdef O_PATH
    if (m_descrittore < 0 && errno == EACCES)
        m_descrittore = ::open(percorso.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
}

CartellaSalvataggio::~CartellaSalvataggio()
{
    if (m_descrittore >= 0)
        ::close(m_descrittore);
}

bool CartellaSalvataggio::aperta() const
{
    return m_descrittore >= 0;
}

CartellaSalvataggio::EsitoCopia CartellaSalvataggio::creaCopia(QFile &file, const QString &nome,
                                                               QString &copia)
{
    if (!aperta())
        return EsitoCopia::NonCreata;
    if (!m_ripulita) {
        m_ripulita = true;
        rimuoviCopieAbbandonate();
    }
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    struct stat vecchio
    {
    };
    const bool esiste = ::fstatat(m_descrittore, QFile::encodeName(nome).constData(), &vecchio, 0) == 0;
    // Until it has the old file's owner and mode, a copy of an existing file is its owner's alone.
    const mode_t modo = esiste ? 0600 : 0666;
    for (int tentativo = 0; tentativo < MassimoTentativi; ++tentativo) {
        const QByteArray nuovo = nuovoNomeCopia();
        const int fd = chiamate.apriIn(m_descrittore, nuovo.constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, modo);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return EsitoCopia::NonCreata;
        }
        if (esiste)
            prendiProprietarioEModo(chiamate, fd, vecchio);
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            ::unlinkat(m_descrittore, nuovo.constData(), 0);
            return EsitoCopia::NonCreata;
        }
        copia = QFile::decodeName(nuovo);
        return EsitoCopia::Aperta;
    }
    return EsitoCopia::NessunNomeLibero;
}

bool CartellaSalvataggio::rinomina(const QString &copia, const QString &nome)
{
    return ChiamateSalvataggio::attuali().rinominaIn(m_descrittore, QFile::encodeName(copia).constData(),
                                                     QFile::encodeName(nome).constData()) == 0;
}

bool CartellaSalvataggio::sincronizza()
{
    if (!m_leggibile) {
        // A folder that cannot be opened to be synced: everything goes to disk instead.
        ::sync();
        return true;
    }
    if (ChiamateSalvataggio::attuali().sincronizza(m_descrittore) == 0)
        return true;
    // Some network and user-space file systems sync no folder and say so: nothing more can be
    // done there, and refusing every save on them would be worse.
    return errno == EINVAL;
}

bool CartellaSalvataggio::sincronizzaFileSystemPossibile() const
{
#ifdef Q_OS_LINUX
    return m_leggibile;
#else
    return false;
#endif
}

bool CartellaSalvataggio::sincronizzaFileSystem()
{
#ifdef Q_OS_LINUX
    return m_leggibile && ::syncfs(m_descrittore) == 0;
#else
    return false;
#endif
}

bool CartellaSalvataggio::rimuovi(const QString &copia)
{
    return ::unlinkat(m_descrittore, QFile::encodeName(copia).constData(), 0) == 0;
}

void CartellaSalvataggio::rimuoviCopieAbbandonate()
{
    // A listing of its own: the folder's descriptor keeps no reading position.
    const int elenco = ::openat(m_descrittore, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (elenco < 0)
        return;
    DIR *voci = ::fdopendir(elenco);
    if (!voci) {
        ::close(elenco);
        return;
    }
    const uid_t utente = ::geteuid();
    while (const dirent *voce = ::readdir(voci)) {
        const pid_t processo = processoDellaCopia(voce->d_name);
        if (processo <= 0)
            continue;
        struct stat info
        {
        };
        // Never a link, nor what another user left: only what this user's runs write.
        if (::fstatat(m_descrittore, voce->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != utente)
            continue;
        // A process of another user is running too: only "no such process" means the run ended.
        if (::kill(processo, 0) != 0 && errno == ESRCH)
            ::unlinkat(m_descrittore, voce->d_name, 0);
    }
    ::closedir(voci);
}

#else

CartellaSalvataggio::CartellaSalvataggio(const QString &cartella) : m_cartella(cartella) {}

CartellaSalvataggio::~CartellaSalvataggio() = default;

bool CartellaSalvataggio::aperta() const
{
    return QFileInfo(m_cartella).isDir();
}

// Whether the process that left a copy has ended is not asked here: copies stay.
CartellaSalvataggio::EsitoCopia CartellaSalvataggio::creaCopia(QFile &file, const QString &nome,
                                                               QString &copia)
{
    const QFileInfo vecchio(percorso(nome));
    const bool esiste = vecchio.exists();
    // Until it has the old file's permissions, a copy of an existing file is its owner's alone.
    const QFileDevice::Permissions permessi = esiste ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                           QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (int tentativo = 0; tentativo < MassimoTentativi; ++tentativo) {
        const QString nuovo = QString::fromLatin1(nuovoNomeCopia());
        file.setFileName(percorso(nuovo));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permessi)) {
            if (esiste)
                file.setPermissions(vecchio.permissions());
            copia = nuovo;
            return EsitoCopia::Aperta;
        }
        if (!file.exists())
            return EsitoCopia::NonCreata;
    }
    return EsitoCopia::NessunNomeLibero;
}

bool CartellaSalvataggio::rinomina(const QString &copia, const QString &nome)
{
    // Over an existing target the rename is atomic.
    std::error_code errore;
    std::filesystem::rename(QFileInfo(percorso(copia)).filesystemFilePath(),
                            QFileInfo(percorso(nome)).filesystemFilePath(), errore);
    return !errore;
}

// Here a folder has no entries of its own to put on disk.
bool CartellaSalvataggio::sincronizza()
{
    return true;
}

bool CartellaSalvataggio::sincronizzaFileSystemPossibile() const
{
    return false;
}

bool CartellaSalvataggio::sincronizzaFileSystem()
{
    return false;
}

bool CartellaSalvataggio::rimuovi(const QString &copia)
{
    return QFile::remove(percorso(copia));
}

#endif

QString CartellaSalvataggio::percorso(const QString &nome) const
{
    return QDir(m_cartella).filePath(nome);
}
