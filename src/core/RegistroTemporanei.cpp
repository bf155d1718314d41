#include "core/RegistroTemporanei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line of a record: a file that does not start with it is none of the program's.
const QByteArray Intestazione = QByteArrayLiteral("Corvalindo temporanei 1");
constexpr int CampiVoce = 6;

std::optional<IdentitaFile> identitaDa(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    IdentitaFile identita;
    identita.dispositivo = info.st_dev;
    identita.inode = info.st_ino;
    identita.proprietario = info.st_uid;
    identita.dimensione = info.st_size;
    identita.modifica = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identita;
}

QString chiave(const QString &percorso)
{
    return QDir::cleanPath(percorso);
}

// The file or folder is not there (any more): nothing of it can be the run's.
bool mancante(int errore)
{
    return errore == ENOENT || errore == ENOTDIR;
}

template <typename T>
bool numero(const QByteArray &testo, T &valore)
{
    bool ok = false;
    const qulonglong letto = testo.toULongLong(&ok);
    valore = T(letto);
    return ok && qulonglong(valore) == letto;
}

bool scriviTutto(int fd, const QByteArray &dati)
{
    for (qsizetype scritti = 0; scritti < dati.size();) {
        const ssize_t n = ::write(fd, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        scritti += n;
    }
    return true;
}

} // namespace

std::optional<IdentitaFile> identitaDi(int fd)
{
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    return identitaDa(info);
}

std::optional<IdentitaFile> identitaDi(const QString &percorso)
{
    struct stat info = {};
    if (percorso.isEmpty() || ::stat(QFile::encodeName(percorso).constData(), &info) != 0)
        return std::nullopt;
    return identitaDa(info);
}

qsizetype RegistroTemporanei::indice(const QString &percorso) const
{
    const QString cercato = chiave(percorso);
    for (qsizetype i = 0; i < m_voci.size(); ++i)
        if (m_voci[i].percorso == cercato)
            return i;
    return -1;
}

bool RegistroTemporanei::contiene(const QString &percorso) const
{
    return indice(percorso) >= 0;
}

void RegistroTemporanei::aggiungi(const QString &percorso, const IdentitaFile &identita)
{
    const qsizetype i = indice(percorso);
    if (i < 0)
        m_voci.append(Voce{chiave(percorso), {identita}});
    else if (!m_voci[i].identita.contains(identita))
        m_voci[i].identita.append(identita);
}

void RegistroTemporanei::togli(const QString &percorso, const IdentitaFile &identita)
{
    const qsizetype i = indice(percorso);
    if (i < 0)
        return;
    m_voci[i].identita.removeAll(identita);
    if (m_voci[i].identita.isEmpty())
        m_voci.removeAt(i);
}

void RegistroTemporanei::conferma(const QString &percorso, const IdentitaFile &identita)
{
    const qsizetype i = indice(percorso);
    if (i >= 0)
        m_voci[i].identita = {identita};
}

RegistroTemporanei::Esito RegistroTemporanei::rimuoviSeDellEsecuzione(const Voce &voce)
{
    const QFileInfo info(voce.percorso);
    const int cartella =
        ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella < 0)
        return mancante(errno) ? Esito::Estraneo : Esito::Rifiutato;
    const QByteArray nome = QFile::encodeName(info.fileName());
    Esito esito = Esito::Estraneo;
    struct stat presente = {};
    // Looked at just before it goes, never followed should it be a link: only the very file the run made
    // and left as it was goes.
    if (::fstatat(cartella, nome.constData(), &presente, AT_SYMLINK_NOFOLLOW) != 0) {
        if (!mancante(errno))
            esito = Esito::Rifiutato;
    } else if (const std::optional<IdentitaFile> identita = identitaDa(presente);
               identita && voce.identita.contains(*identita)) {
        if (::unlinkat(cartella, nome.constData(), 0) == 0)
            esito = Esito::Rimosso;
        else if (!mancante(errno))
            esito = Esito::Rifiutato;
    }
    ::close(cartella);
    return esito;
}

RegistroTemporanei::Esito RegistroTemporanei::rimuovi(const QString &percorso)
{
    const qsizetype i = indice(percorso);
    if (i < 0)
        return Esito::Estraneo;
    const Esito esito = rimuoviSeDellEsecuzione(m_voci[i]);
    if (esito != Esito::Rifiutato)
        m_voci.removeAt(i);
    return esito;
}

void RegistroTemporanei::rimuoviTutti()
{
    m_voci.removeIf([](const Voce &voce) { return rimuoviSeDellEsecuzione(voce) != Esito::Rifiutato; });
}

void RegistroTemporanei::accogli(const RegistroTemporanei &altro)
{
    for (const Voce &voce : altro.m_voci)
        for (const IdentitaFile &identita : voce.identita)
            aggiungi(voce.percorso, identita);
}

QByteArray RegistroTemporanei::testo() const
{
    QByteArray testo = Intestazione + '\n';
    for (const Voce &voce : m_voci)
        for (const IdentitaFile &i : voce.identita)
            testo += QFile::encodeName(voce.percorso).toPercentEncoding() + ' ' +
                     QByteArray::number(qulonglong(i.dispositivo)) + ' ' +
                     QByteArray::number(qulonglong(i.inode)) + ' ' +
                     QByteArray::number(qulonglong(i.proprietario)) + ' ' +
                     QByteArray::number(qulonglong(i.dimensione)) + ' ' +
                     QByteArray::number(qulonglong(i.modifica)) + '\n';
    return testo;
}

RegistroTemporanei RegistroTemporanei::daTesto(const QByteArray &testo)
{
    RegistroTemporanei registro;
    const QList<QByteArray> righe = testo.split('\n');
    if (righe.value(0) != Intestazione)
        return registro;
    for (qsizetype r = 1; r < righe.size(); ++r) {
        const QList<QByteArray> campi = righe[r].split(' ');
        if (campi.size() != CampiVoce)
            continue;
        const QString percorso = QFile::decodeName(QByteArray::fromPercentEncoding(campi[0]));
        IdentitaFile i;
        qulonglong modifica = 0;
        if (!QDir::isAbsolutePath(percorso) || !numero(campi[1], i.dispositivo) ||
            !numero(campi[2], i.inode) || !numero(campi[3], i.proprietario) ||
            !numero(campi[4], i.dimensione) || !numero(campi[5], modifica))
            continue;
        i.modifica = qint64(modifica);
        registro.aggiungi(percorso, i);
    }
    return registro;
}

bool RegistroTemporanei::scrivi(const QString &file) const
{
    const QByteArray finale = QFile::encodeName(file);
    if (vuoto())
        return ::unlink(finale.constData()) == 0 || errno == ENOENT;
    const QByteArray nuovo = finale + ".nuovo";
    const int fd = ::open(nuovo.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool scritto = scriviTutto(fd, testo());
    if (::close(fd) != 0 || !scritto || ::rename(nuovo.constData(), finale.constData()) != 0) {
        ::unlink(nuovo.constData());
        return false;
    }
    return true;
}

std::optional<RegistroTemporanei> RegistroTemporanei::leggi(const QString &file)
{
    // Only a regular file is read: a pipe put at its name would hold the start.
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<RegistroTemporanei>(RegistroTemporanei()) : std::nullopt;
    struct stat info = {};
    QFile f;
    std::optional<RegistroTemporanei> registro;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        registro = daTesto(f.readAll());
    f.close();
    ::close(fd);
    return registro;
}
