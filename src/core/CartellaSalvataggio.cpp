#include "core/CartellaSalvataggio.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>

#ifdef Q_OS_UNIX
#include "core/AccessiCopia.h"
#include "core/ChiamateSalvataggio.h"
#include "core/RiscritturaSulPosto.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>

#include <filesystem>
#include <io.h>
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

using Esito = CartellaSalvataggio::Esito;

Esito fallito(PassoSalvataggio passo)
{
    return CartellaSalvataggio::Fallimento{passo, errno};
}

// A file without a name is given one through /proc/self/fd: without it, copies have names.
bool copiaSenzaNomePossibile()
{
#ifdef O_TMPFILE
    return ::access("/proc/self/fd", X_OK) == 0;
#else
    return false;
#endif
}

// How a file system that makes no file without a name says so (EISDIR from a system older than
// the flag).
bool senzaNomeRifiutato(int errore)
{
    return errore == EOPNOTSUPP || errore == EISDIR || errore == EINVAL;
}

// How a file system says it does not do a call at all: a FUSE file system that leaves the call
// out answers ENOSYS, others EOPNOTSUPP.
bool chiamataNonFatta(int errore)
{
#if defined(ENOTSUP) && ENOTSUP != EOPNOTSUPP
    if (errore == ENOTSUP)
        return true;
#endif
    return errore == ENOSYS || errore == EOPNOTSUPP;
}

bool nessunElencoAccessi(int errore)
{
#ifdef ENODATA
    if (errore == ENODATA)
        return true;
#endif
    return chiamataNonFatta(errore);
}

// A file system that did not take the open file's access list away may have left it one, that of
// its folder: true unless the file shows none.
bool elencoRimasto(int descrittore)
{
    const ssize_t dimensione = senzaInterruzioni(
        [&] { return ChiamateSalvataggio::attuali().leggiAccessiAperto(descrittore, nullptr, 0); });
    return dimensione >= 0 || !nessunElencoAccessi(errno);
}

// How a file system without renameat2's RENAME_NOREPLACE, or a system older than the call, says so.
bool senzaRinominaEsclusiva(int errore)
{
    return errore == EINVAL || errore == ENOSYS || errore == EOPNOTSUPP;
}

// How a file system without hard links (FAT) says so.
bool senzaCollegamenti(int errore)
{
    return errore == EPERM || errore == EOPNOTSUPP || errore == ENOSYS;
}

// While it lives, every signal that can wait does (an interrupt, a hang-up, the end of a
// session): between the two calls that move a copy from its own name to the file's, ending the
// process would leave the copy's name behind.
class SegnaliInAttesa
{
public:
    SegnaliInAttesa()
    {
        sigset_t tutti;
        ::sigfillset(&tutti);
        ::pthread_sigmask(SIG_BLOCK, &tutti, &m_prima);
    }
    ~SegnaliInAttesa() { ::pthread_sigmask(SIG_SETMASK, &m_prima, nullptr); }
    SegnaliInAttesa(const SegnaliInAttesa &) = delete;
    SegnaliInAttesa &operator=(const SegnaliInAttesa &) = delete;

private:
    sigset_t m_prima;
};

// The name of the file a copy is for, as the system takes it.
QByteArray nomeFile(const CartellaSalvataggio::Copia &copia)
{
    return QFile::encodeName(copia.file);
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

CartellaSalvataggio::Esito CartellaSalvataggio::creaCopia(QFile &file, const QString &nome, Copia &copia)
{
    copia = Copia{};
    copia.file = nome;
    if (!aperta())
        return Fallimento{PassoSalvataggio::Creazione, ENOENT};
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    const QByteArray nomeVecchio = nomeFile(copia);
    struct stat vecchio
    {
    };
    // A file that cannot be looked up is still a file: taken for none, it would be replaced by
    // one open to anyone, or called one that appeared meanwhile.
    copia.vecchio = senzaInterruzioni([&] {
                        return chiamate.esamina(m_descrittore, nomeVecchio.constData(), &vecchio);
                    }) == 0;
    if (!copia.vecchio && errno != ENOENT)
        return fallito(PassoSalvataggio::Esame);
    if (copia.vecchio) {
        copia.proprietario = vecchio.st_uid;
        copia.gruppo = vecchio.st_gid;
        copia.modo = vecchio.st_mode & 07777;
        if (const Esito letto = leggiAccessi(nomeVecchio, copia.accessi))
            return letto;
    }
    const mode_t modo = copia.vecchio ? 0600 : 0666;
    int fd = -1;
#ifdef O_TMPFILE
    if (copiaSenzaNomePossibile()) {
        fd = senzaInterruzioni(
            [&] { return chiamate.apriIn(m_descrittore, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, modo); });
        if (fd < 0 && !senzaNomeRifiutato(errno))
            return fallito(PassoSalvataggio::Creazione);
    }
#endif
    for (int tentativo = 0; fd < 0 && tentativo < MassimoTentativi; ++tentativo) {
        const QByteArray nuovo = nuovoNomeCopia();
        fd = senzaInterruzioni([&] {
            return chiamate.apriIn(m_descrittore, nuovo.constData(),
                                   O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, modo);
        });
        if (fd >= 0)
            copia.nome = QFile::decodeName(nuovo);
        else if (errno != EEXIST)
            return fallito(PassoSalvataggio::Creazione);
    }
    if (fd < 0)
        return Fallimento{PassoSalvataggio::NomeCopia, EEXIST};
    copia.descrittore = fd;
    // The descriptor stays the folder's: it must outlive the file until the copy has a name.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        scarta(file, copia);
        return Fallimento{PassoSalvataggio::Creazione, -1};
    }
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::scrivi(const Copia &copia, const char *dati, qint64 byte)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    while (byte > 0) {
        const size_t blocco = size_t(std::min<qint64>(byte, SSIZE_MAX));
        const ssize_t scritti = chiamate.scrivi(copia.descrittore, dati, blocco);
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti < 0)
            return fallito(PassoSalvataggio::Scrittura);
        // A disk that takes nothing and says nothing has no room left.
        if (scritti == 0)
            return Fallimento{PassoSalvataggio::Scrittura, ENOSPC};
        dati += scritti;
        byte -= scritti;
    }
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::completa(QFile &file, Copia &copia, bool suDisco)
{
    file.close();
    if (copia.vecchio) {
        if (const Esito preso = prendiAttributi(copia))
            return preso;
    }
    // Its content goes into the old file, which goes to disk then; its descriptor reads it.
    if (copia.sulPosto)
        return {};
    if (suDisco &&
        senzaInterruzioni([&] { return ChiamateSalvataggio::attuali().sincronizza(copia.descrittore); }) != 0)
        return fallito(PassoSalvataggio::SuDisco);
    // A named copy needs its descriptor no more; one without a name keeps it until it has one.
    if (!copia.nome.isEmpty())
        return chiudiDescrittore(copia);
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::nomina(Copia &copia)
{
    if (!copia.nome.isEmpty() || copia.descrittore < 0)
        return {};
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    for (int tentativo = 0; tentativo < MassimoTentativi; ++tentativo) {
        const QByteArray nuovo = nuovoNomeCopia();
        if (senzaInterruzioni(
                [&] { return chiamate.collega(copia.descrittore, m_descrittore, nuovo.constData()); }) != 0) {
            if (errno == EEXIST)
                continue;
            return fallito(PassoSalvataggio::Collegamento);
        }
        copia.nome = QFile::decodeName(nuovo);
        return {};
    }
    return Fallimento{PassoSalvataggio::NomeCopia, EEXIST};
}

CartellaSalvataggio::Esito CartellaSalvataggio::sostituisci(Copia &copia)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    const QByteArray file = nomeFile(copia);
    if (copia.sulPosto) {
        if (const Esito riscritto = riscriviSulPosto(m_descrittore, file, copia.descrittore))
            return riscritto;
        lasciaCopia(copia);
        return {};
    }
    if (!copia.vecchio)
        return nominaNuovo(copia);
    const SegnaliInAttesa attesa;
    if (const Esito nominata = nomina(copia))
        return nominata;
    const QByteArray nome = QFile::encodeName(copia.nome);
    if (senzaInterruzioni(
            [&] { return chiamate.rinominaIn(m_descrittore, nome.constData(), file.constData()); }) != 0)
        return fallito(PassoSalvataggio::Sostituzione);
    copia.nome.clear();
    // Closed only now, so that nothing comes between the two names. The file is whole on disk and
    // in its place: a failing close can take nothing from it.
    lasciaCopia(copia);
    return {};
}

bool CartellaSalvataggio::scarta(QFile &file, Copia &copia)
{
    file.close();
    lasciaCopia(copia);
    return copia.nome.isEmpty();
}

bool CartellaSalvataggio::sincronizza()
{
    if (!m_leggibile) {
        // A folder that cannot be opened to be synced: everything goes to disk instead.
        ::sync();
        return true;
    }
    if (senzaInterruzioni([&] { return ChiamateSalvataggio::attuali().sincronizza(m_descrittore); }) == 0)
        return true;
    // Some network and user-space file systems sync no folder and say so: nothing more can be
    // done there, and warning at every save on them would be worse.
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

CartellaSalvataggio::Esito CartellaSalvataggio::sincronizzaFileSystem()
{
    if (senzaInterruzioni(
            [&] { return ChiamateSalvataggio::attuali().sincronizzaFileSystem(m_descrittore); }) != 0)
        return fallito(PassoSalvataggio::SuDisco);
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::leggiAccessi(const QByteArray &nome,
                                                             QByteArray &accessi) const
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    // The list may grow between asking its size and reading it: then it is asked again.
    for (;;) {
        const ssize_t dimensione = senzaInterruzioni(
            [&] { return chiamate.leggiAccessi(m_descrittore, nome.constData(), nullptr, 0); });
        if (dimensione < 0)
            return nessunElencoAccessi(errno) ? senzaElenco(nome, errno)
                                              : fallito(PassoSalvataggio::ElencoAccessi);
        accessi.resize(dimensione);
        const ssize_t letti = senzaInterruzioni([&] {
            return chiamate.leggiAccessi(m_descrittore, nome.constData(), accessi.data(),
                                         size_t(accessi.size()));
        });
        if (letti >= 0) {
            accessi.resize(letti);
            return {};
        }
        if (errno != ERANGE)
            return nessunElencoAccessi(errno) ? senzaElenco(nome, errno)
                                              : fallito(PassoSalvataggio::ElencoAccessi);
    }
}

CartellaSalvataggio::Esito CartellaSalvataggio::senzaElenco(const QByteArray &nome, int errore) const
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    QByteArray nomi;
    for (;;) {
        const ssize_t dimensione = senzaInterruzioni(
            [&] { return chiamate.nomiAttributi(m_descrittore, nome.constData(), nullptr, 0); });
        if (dimensione < 0)
            return chiamataNonFatta(errno) ? Esito{} : fallito(PassoSalvataggio::ElencoAccessi);
        nomi.resize(dimensione);
        const ssize_t letti = senzaInterruzioni([&] {
            return chiamate.nomiAttributi(m_descrittore, nome.constData(), nomi.data(), size_t(nomi.size()));
        });
        if (letti >= 0) {
            nomi.resize(letti);
            break;
        }
        if (errno != ERANGE)
            return chiamataNonFatta(errno) ? Esito{} : fallito(PassoSalvataggio::ElencoAccessi);
    }
    // A list the system names but does not give: the copy without it would be more open than the
    // file, whose mode's group bits are then the list's mask.
    if (nomi.split('\0').contains(QByteArrayLiteral("system.posix_acl_access")))
        return Fallimento{PassoSalvataggio::ElencoAccessi, errore};
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::prendiAttributi(Copia &copia) const
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    // Only a privileged saver may give the file away, and a group only to one it belongs to;
    // where neither is allowed (or the file system keeps no owners) the copy stays the saver's.
    // A copy that is not the old file's owner's would take the document from him: the old file
    // is rewritten where it stands instead, and keeps all it has.
    const auto cambiaProprietario = [&](uid_t proprietario) {
        return senzaInterruzioni(
            [&] { return chiamate.cambiaProprietario(copia.descrittore, proprietario, copia.gruppo); });
    };
    if (cambiaProprietario(copia.proprietario) != 0)
        cambiaProprietario(uid_t(-1));
    struct stat ora
    {
    };
    if (::fstat(copia.descrittore, &ora) != 0)
        return fallito(PassoSalvataggio::Autorizzazioni);
    if (ora.st_uid != copia.proprietario) {
        copia.sulPosto = true;
        return {};
    }
    AccessiCopia accessi{copia.modo, copia.accessi};
    if (ora.st_gid != copia.gruppo && !accessi.senzaGruppo())
        return Fallimento{PassoSalvataggio::Autorizzazioni, EINVAL};
    // An old file without a list leaves the copy none, not even one the folder gives new files.
    // Whatever a file system answers when it does not take the list away (it does no lists, keeps
    // them read-only, or lets only the owner it thinks the file has change them), the copy is
    // looked at: only a list still on it, or a copy that cannot be looked at, refuses the save.
    if (senzaInterruzioni([&] {
            return chiamate.impostaAccessi(copia.descrittore, accessi.elenco.constData(),
                                           size_t(accessi.elenco.size()));
        }) != 0) {
        const int errore = errno;
        if (!accessi.elenco.isEmpty() || elencoRimasto(copia.descrittore))
            return Fallimento{PassoSalvataggio::Autorizzazioni, errore};
    }
    // Last, so that a change of owner or list clears nothing of it. Then the copy's mode is looked
    // at, whatever the answer: a mode change refused, or said done and not done (a FUSE folder
    // that ignores them), would leave the copy with the mode it was made with, closed to those
    // the old file let in. Where the copy has the old file's mode already (a file system that
    // gives every file one mode, an old file its owner's alone), there is nothing to keep.
    int errore = -1;
    if (senzaInterruzioni([&] { return chiamate.cambiaModo(copia.descrittore, accessi.modo); }) != 0)
        errore = errno;
    if (::fstat(copia.descrittore, &ora) != 0)
        return fallito(PassoSalvataggio::Autorizzazioni);
    if ((ora.st_mode & 07777) != accessi.modo)
        return Fallimento{PassoSalvataggio::Autorizzazioni, errore};
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::chiudiDescrittore(Copia &copia) const
{
    const int esito = ChiamateSalvataggio::attuali().chiudi(copia.descrittore);
    copia.descrittore = -1;
    // Not made again when a signal cuts it short: the system has let the descriptor go anyway,
    // and another thread may have its number already.
    if (esito != 0 && errno != EINTR)
        return fallito(PassoSalvataggio::Chiusura);
    return {};
}

void CartellaSalvataggio::rimuoviNome(Copia &copia) const
{
    const QByteArray nome = QFile::encodeName(copia.nome);
    if (senzaInterruzioni(
            [&] { return ChiamateSalvataggio::attuali().rimuovi(m_descrittore, nome.constData()); }) == 0 ||
        errno == ENOENT)
        copia.nome.clear();
}

void CartellaSalvataggio::lasciaCopia(Copia &copia) const
{
    if (copia.descrittore >= 0) {
        ChiamateSalvataggio::attuali().chiudi(copia.descrittore);
        copia.descrittore = -1;
    }
    if (!copia.nome.isEmpty())
        rimuoviNome(copia);
}

CartellaSalvataggio::Esito CartellaSalvataggio::nominaNuovo(Copia &copia)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    const QByteArray file = nomeFile(copia);
    if (copia.nome.isEmpty()) {
        // The copy takes the name, unless another file took it meanwhile.
        if (senzaInterruzioni(
                [&] { return chiamate.collega(copia.descrittore, m_descrittore, file.constData()); }) != 0)
            return fallito(PassoSalvataggio::Collegamento);
        // Until it is closed, the file is the copy: should closing fail, scarta removes it.
        copia.nome = copia.file;
        const Esito chiuso = chiudiDescrittore(copia);
        if (!chiuso)
            copia.nome.clear();
        return chiuso;
    }
    // A named copy: renamed only where nothing is at the name, else linked there, which fails
    // just as well where a file is.
    const QByteArray nome = QFile::encodeName(copia.nome);
    if (senzaInterruzioni([&] {
            return chiamate.rinominaSenzaSostituire(m_descrittore, nome.constData(), file.constData());
        }) == 0) {
        copia.nome.clear();
        return {};
    }
    if (!senzaRinominaEsclusiva(errno))
        return fallito(PassoSalvataggio::Collegamento);
    {
        const SegnaliInAttesa attesa;
        if (senzaInterruzioni([&] {
                return chiamate.collegaNome(m_descrittore, nome.constData(), file.constData());
            }) == 0) {
            // Saved: the copy's name is only a second name of the file now.
            rimuoviNome(copia);
            copia.nome.clear();
            return {};
        }
    }
    if (!senzaCollegamenti(errno))
        return fallito(PassoSalvataggio::Collegamento);
    // A file system with neither: the name is looked at just before the rename, which would
    // replace a file that took it in between.
    struct stat presente
    {
    };
    if (senzaInterruzioni([&] { return chiamate.esamina(m_descrittore, file.constData(), &presente); }) == 0)
        return Fallimento{PassoSalvataggio::Collegamento, EEXIST};
    if (errno != ENOENT)
        return fallito(PassoSalvataggio::Esame);
    if (senzaInterruzioni(
            [&] { return chiamate.rinominaIn(m_descrittore, nome.constData(), file.constData()); }) != 0)
        return fallito(PassoSalvataggio::Collegamento);
    copia.nome.clear();
    return {};
}

#else

CartellaSalvataggio::CartellaSalvataggio(const QString &cartella) : m_cartella(cartella) {}

CartellaSalvataggio::~CartellaSalvataggio() = default;

bool CartellaSalvataggio::aperta() const
{
    return QFileInfo(m_cartella).isDir();
}

CartellaSalvataggio::Esito CartellaSalvataggio::creaCopia(QFile &file, const QString &nome, Copia &copia)
{
    copia = Copia{};
    copia.file = nome;
    const QFileInfo vecchio(percorso(nome));
    const bool esiste = vecchio.exists();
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
            copia.nome = nuovo;
            return {};
        }
        if (!file.exists())
            return Fallimento{PassoSalvataggio::Creazione, -1};
    }
    return Fallimento{PassoSalvataggio::NomeCopia, EEXIST};
}

CartellaSalvataggio::Esito CartellaSalvataggio::completa(QFile &file, Copia &, bool suDisco)
{
    const bool suDiscoRiuscito = !suDisco || ::_commit(file.handle()) == 0;
    file.close();
    if (!suDiscoRiuscito)
        return Fallimento{PassoSalvataggio::SuDisco, -1};
    if (file.error() != QFileDevice::NoError)
        return Fallimento{PassoSalvataggio::Chiusura, -1};
    return {};
}

CartellaSalvataggio::Esito CartellaSalvataggio::sostituisci(Copia &copia)
{
    // Over an existing target the rename is atomic.
    std::error_code errore;
    std::filesystem::rename(QFileInfo(percorso(copia.nome)).filesystemFilePath(),
                            QFileInfo(percorso(copia.file)).filesystemFilePath(), errore);
    if (errore)
        return Fallimento{PassoSalvataggio::Sostituzione, -1};
    copia.nome.clear();
    return {};
}

bool CartellaSalvataggio::scarta(QFile &file, Copia &copia)
{
    file.close();
    if (!copia.nome.isEmpty() && QFile::remove(percorso(copia.nome)))
        copia.nome.clear();
    return copia.nome.isEmpty();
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

CartellaSalvataggio::Esito CartellaSalvataggio::sincronizzaFileSystem()
{
    return Fallimento{PassoSalvataggio::SuDisco, -1};
}

#endif

QString CartellaSalvataggio::percorso(const QString &nome) const
{
    return QDir(m_cartella).filePath(nome);
}
