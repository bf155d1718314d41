#include "core/CartellaDati.h"

#include "core/MotiviSalvataggio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The private folders' names: the prefix and mkdtemp's six letters or digits.
const QString PrefissoPrivata = QStringLiteral("Corvalindo-");
constexpr qsizetype LunghezzaPrivata = 17;

// How a folder stands to the lock that tells its owner runs: the process holds it on the open folder
// itself, and the kernel lets it go when the process ends, however it ends.
enum class Blocco {
    Preso,       // now held through the descriptor given
    Occupato,    // a running program holds it, or the folder is no longer the one at its name
    NonPossibile // the file system keeps no such locks
};

// Opens the folder `nome` of the folder `base` (AT_FDCWD: of the current one) and takes its lock,
// the descriptor in fd. The lock holds the folder still at its name: one removed meanwhile, perhaps
// by a start that took it for one left behind, and maybe made anew by another program, is not it.
Blocco bloccaCartella(int base, const QByteArray &nome, int &fd)
{
    fd = ::openat(base, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Blocco::Occupato;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int errore = errno;
        ::close(fd);
        fd = -1;
        return errore == EWOULDBLOCK || errore == EINTR ? Blocco::Occupato : Blocco::NonPossibile;
    }
    if (!cartellaAlSuoNome(fd, base, nome, false)) {
        ::close(fd);
        fd = -1;
        return Blocco::Occupato;
    }
    return Blocco::Preso;
}

// The private temporary folder of the run, held by its lock while the process lives and removed by
// the process that made it: a child forked from it and ending normally leaves it to its parent.
class CartellaPrivata
{
public:
    CartellaPrivata() = default;
    ~CartellaPrivata()
    {
        if (!m_percorso.isEmpty() && ::getpid() == m_processo)
            rimuovi();
        lascia();
    }
    CartellaPrivata(const CartellaPrivata &) = delete;
    CartellaPrivata &operator=(const CartellaPrivata &) = delete;

    QString percorso(QString *motivo)
    {
        // Made anew should anything have taken it away meanwhile.
        if (!m_percorso.isEmpty() && QFileInfo(m_percorso).isDir())
            return m_percorso;
        m_percorso.clear();
        lascia();
        const QString sistema = cartellaTemporaneaDiSistema();
        // Never in whatever the current folder is.
        if (!QDir::isAbsolutePath(sistema)) {
            if (motivo)
                *motivo =
                    motivoCreazione(sistema + u'/' + PrefissoPrivata + QStringLiteral("XXXXXX"), ENOENT);
            return {};
        }
        // A start that clears the folders left behind may take this one, just made and not yet locked,
        // for one of them: it is then gone, and another is made.
        for (int tentativo = 0; tentativo < 10; ++tentativo) {
            QByteArray modello =
                QFile::encodeName(sistema + u'/' + PrefissoPrivata + QStringLiteral("XXXXXX"));
            // Made with no access for anyone but its owner.
            if (!::mkdtemp(modello.data())) {
                if (motivo)
                    *motivo = motivoCreazione(QFile::decodeName(modello), errno);
                return {};
            }
            int fd = -1;
            if (bloccaCartella(AT_FDCWD, modello, fd) == Blocco::Occupato)
                continue;
            m_blocco = fd;
            m_percorso = QFile::decodeName(modello);
            m_processo = ::getpid();
            return m_percorso;
        }
        if (motivo)
            *motivo =
                QStringLiteral("La cartella temporanea privata del programma continua a essere rimossa da "
                               "un altro programma.");
        return {};
    }

    void conserva(const QString &nome) { m_conservato = nome; }

private:
    void rimuovi()
    {
        if (m_conservato.isEmpty()) {
            QDir(m_percorso).removeRecursively();
            return;
        }
        const QFileInfoList contenuto =
            QDir(m_percorso)
                .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &f : contenuto) {
            if (f.fileName() == m_conservato)
                continue;
            if (f.isDir() && !f.isSymLink())
                QDir(f.filePath()).removeRecursively();
            else
                QFile::remove(f.filePath());
        }
    }

    void lascia()
    {
        if (m_blocco >= 0)
            ::close(m_blocco);
        m_blocco = -1;
    }

    QString m_percorso;
    pid_t m_processo = 0;
    int m_blocco = -1;
    // The file it keeps as the program ends; none: it goes whole.
    QString m_conservato;
};

CartellaPrivata &cartellaPrivata()
{
    static CartellaPrivata cartella;
    return cartella;
}

} // namespace

bool cartellaAlSuoNome(int fd, int base, const QByteArray &nome, bool seguiCollegamento)
{
    struct stat aperta = {};
    struct stat presente = {};
    return ::fstat(fd, &aperta) == 0 &&
           ::fstatat(base, nome.constData(), &presente, seguiCollegamento ? 0 : AT_SYMLINK_NOFOLLOW) == 0 &&
           aperta.st_dev == presente.st_dev && aperta.st_ino == presente.st_ino;
}

QString cartellaDati()
{
    const QString home = qEnvironmentVariable("CORVALINDO_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {

// The disk each data folder was on as the run first found it there: a test, and a run whose
// $CORVALINDO_HOME changes, work in several.
class DischiCartelleDati
{
public:
    void annota(const QString &cartella)
    {
        struct stat info = {};
        const std::lock_guard esclusiva(m_mutex);
        if (!m_dischi.contains(cartella) && ::stat(QFile::encodeName(cartella).constData(), &info) == 0)
            m_dischi.insert(cartella, info.st_dev);
    }
    std::optional<dev_t> disco(const QString &cartella)
    {
        const std::lock_guard esclusiva(m_mutex);
        const auto trovato = m_dischi.constFind(cartella);
        return trovato == m_dischi.cend() ? std::nullopt : std::optional<dev_t>(*trovato);
    }

private:
    std::mutex m_mutex;
    QHash<QString, dev_t> m_dischi;
};

DischiCartelleDati &dischiCartelleDati()
{
    static DischiCartelleDati dischi;
    return dischi;
}

// The data folder at its name is on the disk that holds its parent folder, or gone: no disk is mounted
// there. Where it is, the data folder can be the root of a disk's file system that is mounted there.
bool senzaDiscoMontato(const QString &cartella, dev_t &disco)
{
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // The nearest folder of its path that is there says which disk is under it.
        const std::optional<dev_t> sotto = dispositivoPiuVicino(QFileInfo(cartella).path());
        if (sotto)
            disco = *sotto;
        return sotto.has_value();
    }
    struct stat propria = {};
    struct stat superiore = {};
    const bool letta = ::fstat(fd, &propria) == 0 && ::fstatat(fd, "..", &superiore, 0) == 0;
    ::close(fd);
    disco = propria.st_dev;
    return letta && propria.st_dev == superiore.st_dev;
}

} // namespace

std::optional<dev_t> dispositivoPiuVicino(const QString &percorso)
{
    for (QString parte = QDir::cleanPath(percorso);;) {
        struct stat info = {};
        if (::stat(QFile::encodeName(parte).constData(), &info) == 0)
            return info.st_dev;
        const QString superiore = QFileInfo(parte).path();
        if (superiore == parte)
            return std::nullopt;
        parte = superiore;
    }
}

bool assicuraCartellaDati()
{
    const QString dati = QDir::cleanPath(cartellaDati());
    if (!motivoCartellaDatiSmontata(dati).isEmpty() || !QDir().mkpath(dati))
        return false;
    dischiCartelleDati().annota(dati);
    return true;
}

QString motivoCartellaDatiSmontata(const QString &cartella)
{
    const QString dati = QDir::cleanPath(cartellaDati());
    const QString pulita = QDir::cleanPath(cartella);
    if (dati.isEmpty() || (pulita != dati && !pulita.startsWith(dati + u'/')))
        return {};
    const std::optional<dev_t> trovato = dischiCartelleDati().disco(dati);
    dev_t disco = 0;
    if (!trovato || !senzaDiscoMontato(dati, disco) || disco == *trovato)
        return {};
    return QStringLiteral("La cartella dei dati <%1> non è più quella trovata all'avvio del programma: il "
                          "disco su cui si trovava è stato smontato. Nessun file vi viene scritto finché il "
                          "disco non è montato di nuovo.")
        .arg(QDir::toNativeSeparators(dati));
}

QString cartellaTemporaneaDiSistema()
{
    // Qt gives nothing for a temporary location that does not exist: the name it was given, then.
    const QString percorso = QDir::tempPath();
    return percorso.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : percorso;
}

QString cartellaTemporaneaPrivata(QString *motivo)
{
    return cartellaPrivata().percorso(motivo);
}

void conservaNellaCartellaPrivata(const QString &nome)
{
    cartellaPrivata().conserva(nome);
}

void rimuoviCartellePrivateAbbandonate(const std::function<bool(const QString &)> &primaDiRimuovere)
{
    const QString sistema = cartellaTemporaneaDiSistema();
    if (!QDir::isAbsolutePath(sistema))
        return;
    const int base = ::open(QFile::encodeName(sistema).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0)
        return;
    const QStringList nomi =
        QDir(sistema).entryList({PrefissoPrivata + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &nome : nomi) {
        const QByteArray locale = QFile::encodeName(nome);
        struct stat info = {};
        // Only the user's own: another user's folder is never looked into.
        if (nome.size() != LunghezzaPrivata ||
            ::fstatat(base, locale.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        int fd = -1;
        if (bloccaCartella(base, locale, fd) != Blocco::Preso)
            continue;
        // Removed under the lock, so that no other start takes it meanwhile.
        const QString cartella = sistema + u'/' + nome;
        if (primaDiRimuovere(cartella))
            QDir(cartella).removeRecursively();
        ::close(fd);
    }
    ::close(base);
}
