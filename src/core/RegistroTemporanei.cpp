/*
 * Tells the files a run made from whatever else may stand at their names by comparing stat data,
 * and deletes only those that match. Names are normalised by chiave both when stored and when
 * looked up. cercaIn judges what stands at a name: dellEsecuzione, occupato and the removals open
 * the file's folder and ask it through that descriptor. On removal, what cannot be judged counts
 * as refused and stays in m_voci for a later attempt. scrivi and leggi carry the record between
 * runs as text, one line for each identity.
 */
#include "core/RegistroTemporanei.h"

#include "core/CartellaDati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The first line of a record: a file that does not start with it is none of the program's.
const QByteArray Intestazione = QByteArrayLiteral("Corvalindo temporanei 1");
// The encoded path and the five numbers testo writes after it.
constexpr int CampiVoce = 6;

std::optional<IdentitaFile> identitaDa(const struct stat &info)
{
    // Links, folders, pipes and sockets get no identity, so they can never match a recorded one.
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    IdentitaFile identita;
    identita.dispositivo = info.st_dev;
    identita.inode = info.st_ino;
    identita.proprietario = info.st_uid;
    identita.dimensione = info.st_size;
    // Seconds and nanoseconds joined in one number: 2 s and 5 ns give 2000000005.
    identita.modifica = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identita;
}

QString chiave(const QString &percorso)
{
    // Works on the text alone: "/tmp/a/../b" and "/tmp/b" become one key, but links are not
    // resolved and a relative path stays relative.
    return QDir::cleanPath(percorso);
}

// The file or folder is not there (any more).
bool mancante(int errore)
{
    return errore == ENOENT || errore == ENOTDIR;
}

// Whether the file system of the folder open as fd keeps its files' numbers from one mount to the next.
// FAT and exFAT number them as they are mounted; a FUSE file system numbers them as it likes, often
// anew at each mount.
bool numeriConservati(int fd)
{
    struct statfs info = {};
    // When the file system cannot be asked, the numbers are taken as kept, which is the stricter
    // case: the inode must then match too.
    if (::fstatfs(fd, &info) != 0)
        return true;
    switch (info.f_type) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC: return false;
    default: return true;
    }
}

// Whether what stands at a name is the file of the identity registrata. The disk's device is not looked
// at: a disk mounted again may be another device.
bool riconosciuta(const IdentitaFile &registrata, const IdentitaFile &presente, bool numeri)
{
    return registrata.proprietario == presente.proprietario && registrata.dimensione == presente.dimensione &&
           registrata.modifica == presente.modifica && (!numeri || registrata.inode == presente.inode);
}

// Whether the device `disco`, where the file's folder is now, is none of those the file was on: that disk
// may only be unmounted, so that what stands at the file's name, or nothing, tells nothing of the file.
bool suAltroDisco(const QList<IdentitaFile> &identita, dev_t disco)
{
    // An empty list would give true; the callers come here with at least one identity.
    return std::none_of(identita.cbegin(), identita.cend(),
                        [disco](const IdentitaFile &i) { return i.dispositivo == disco; });
}

template <typename T>
bool numero(const QByteArray &testo, T &valore)
{
    bool ok = false;
    const qulonglong letto = testo.toULongLong(&ok);
    valore = T(letto);
    // The value must survive the conversion to T: 4294967296 read into a 32-bit field becomes 0,
    // differs from what was read and is refused.
    return ok && qulonglong(valore) == letto;
}

bool scriviTutto(int fd, const QByteArray &dati)
{
    // write may take fewer bytes than asked, so each turn goes on from what is already written. A
    // call interrupted by a signal is repeated; any other error, or no progress, ends in failure.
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
    // stat follows links while cercaIn looks at the link itself, so an identity taken through a
    // link does not match at the link's own name.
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

bool RegistroTemporanei::vuoto() const
{
    // Names kept with no identity do not count, though contiene still finds them.
    return std::all_of(m_voci.cbegin(), m_voci.cend(),
                       [](const Voce &voce) { return voce.identita.isEmpty(); });
}

bool RegistroTemporanei::contiene(const QString &percorso) const
{
    return indice(percorso) >= 0;
}

void RegistroTemporanei::aggiungi(const QString &percorso, const IdentitaFile &identita)
{
    // One entry for each normalised name: a known name gains the identity, and one it already has
    // is not added twice.
    const qsizetype i = indice(percorso);
    if (i < 0)
        m_voci.append(Voce{chiave(percorso), {identita}});
    else if (!m_voci[i].identita.contains(identita))
        m_voci[i].identita.append(identita);
}

void RegistroTemporanei::togli(const QString &percorso, const IdentitaFile &identita)
{
    // Taking away the last identity leaves a bare name, at which rimuovi then deletes nothing.
    if (const qsizetype i = indice(percorso); i >= 0)
        m_voci[i].identita.removeAll(identita);
}

void RegistroTemporanei::conferma(const QString &percorso, const IdentitaFile &identita)
{
    const qsizetype i = indice(percorso);
    // Drops the identities known so far; a name not in the record is left out, not added.
    if (i >= 0)
        m_voci[i].identita = {identita};
}

void RegistroTemporanei::dimentica(const QString &percorso)
{
    if (const qsizetype i = indice(percorso); i >= 0)
        m_voci.removeAt(i);
}

RegistroTemporanei::Presente RegistroTemporanei::cercaIn(int cartella, const Voce &voce,
                                                         IdentitaFile *trovato)
{
    struct stat infoCartella = {};
    if (::fstat(cartella, &infoCartella) != 0)
        return Presente::Irraggiungibile;
    // Compares the folder's device, which can be had even when nothing stands at the name. An
    // absent file proves nothing if its disk may just be unmounted, so that case becomes
    // Irraggiungibile instead of Nulla.
    const bool altroDisco = suAltroDisco(voce.identita, infoCartella.st_dev);
    const QByteArray nome = QFile::encodeName(QFileInfo(voce.percorso).fileName());
    struct stat presente = {};
    // Looked at, never followed should it be a link.
    if (::fstatat(cartella, nome.constData(), &presente, AT_SYMLINK_NOFOLLOW) != 0)
        return !mancante(errno) || altroDisco ? Presente::Irraggiungibile : Presente::Nulla;
    const std::optional<IdentitaFile> identita = identitaDa(presente);
    const bool numeri = numeriConservati(cartella);
    // Tried before altroDisco is considered, so a file on a disk mounted again under another
    // device number is still recognised.
    if (identita && std::any_of(voce.identita.cbegin(), voce.identita.cend(),
                                [&](const IdentitaFile &i) { return riconosciuta(i, *identita, numeri); })) {
        if (trovato)
            *trovato = *identita;
        return Presente::DellEsecuzione;
    }
    // Something else stands at the name. On a device the file was on, it is a stranger; on
    // another, the recorded file may still exist on its own disk, so the entry must not be
    // dropped.
    return altroDisco ? Presente::Irraggiungibile : Presente::Estraneo;
}

std::optional<IdentitaFile> RegistroTemporanei::dellEsecuzione(const QString &percorso) const
{
    const qsizetype i = indice(percorso);
    if (i < 0 || m_voci[i].identita.isEmpty())
        return std::nullopt;
    const int cartella = ::open(QFile::encodeName(QFileInfo(m_voci[i].percorso).path()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened gives the same answer as a file that is not the run's: none.
    if (cartella < 0)
        return std::nullopt;
    IdentitaFile identita;
    const Presente presente = cercaIn(cartella, m_voci[i], &identita);
    ::close(cartella);
    return presente == Presente::DellEsecuzione ? std::optional<IdentitaFile>(identita) : std::nullopt;
}

bool RegistroTemporanei::occupato(const QString &percorso) const
{
    const qsizetype i = indice(percorso);
    if (i < 0)
        return false;
    const Voce &voce = m_voci[i];
    const int cartella = ::open(QFile::encodeName(QFileInfo(voce.percorso).path()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // With no folder, nothing can stand at the name. Any other failure, such as a denied
    // permission, counts as occupied, the cautious answer.
    if (cartella < 0)
        return !mancante(errno);
    struct stat presente = {};
    const QByteArray nome = QFile::encodeName(QFileInfo(voce.percorso).fileName());
    // errno is read only when fstatat failed. A name that cannot be looked at counts as occupied,
    // as does the Irraggiungibile of cercaIn below.
    bool occupato =
        ::fstatat(cartella, nome.constData(), &presente, AT_SYMLINK_NOFOLLOW) == 0 || !mancante(errno);
    // A name the run keeps with no file of its own there is another's wherever anything stands at it.
    if (occupato && !voce.identita.isEmpty())
        occupato = cercaIn(cartella, voce, nullptr) != Presente::DellEsecuzione;
    ::close(cartella);
    return occupato;
}

RegistroTemporanei::Esito RegistroTemporanei::rimuoviSeDellEsecuzione(const Voce &voce)
{
    // A bare name has nothing to compare with, so whatever stands there is left alone.
    if (voce.identita.isEmpty())
        return Esito::Estraneo;
    const QFileInfo info(voce.percorso);
    const int cartella =
        ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella < 0) {
        if (!mancante(errno))
            return Esito::Rifiutato;
        // A folder gone with the disk it was on, which is not there now; or removed from a disk still there.
        const std::optional<dev_t> disco = dispositivoPiuVicino(info.path());
        // No device found, or one the file was never on, keeps the entry for later. If the device
        // is one of the file's own, the folder itself was removed and the entry can go.
        return !disco || suAltroDisco(voce.identita, *disco) ? Esito::Rifiutato : Esito::Estraneo;
    }
    // Also the result when the file disappears between the look and unlinkat: mancante then holds
    // and nothing changes it.
    Esito esito = Esito::Estraneo;
    switch (cercaIn(cartella, voce, nullptr)) {
    case Presente::DellEsecuzione:
        // Only the very file the run made and left as it was goes.
        if (::unlinkat(cartella, QFile::encodeName(info.fileName()).constData(), 0) == 0)
            esito = Esito::Rimosso;
        else if (!mancante(errno))
            esito = Esito::Rifiutato;
        break;
    case Presente::Irraggiungibile: esito = Esito::Rifiutato; break;
    case Presente::Nulla:
    case Presente::Estraneo: break;
    }
    ::close(cartella);
    return esito;
}

RegistroTemporanei::Esito RegistroTemporanei::rimuovi(const QString &percorso, bool tenendoNome)
{
    const qsizetype i = indice(percorso);
    if (i < 0)
        return Esito::Estraneo;
    const Esito esito = rimuoviSeDellEsecuzione(m_voci[i]);
    // The entry keeps its identities, so the removal can be tried again.
    if (esito == Esito::Rifiutato)
        return esito;
    // The old identities go even when tenendoNome keeps the name: they belong to a file that is
    // gone or was replaced, and a new save adds its own.
    if (tenendoNome)
        m_voci[i].identita.clear();
    else
        m_voci.removeAt(i);
    return esito;
}

void RegistroTemporanei::rimuoviTutti()
{
    // Bare names go as well, since they come back as Estraneo.
    m_voci.removeIf([](const Voce &voce) { return rimuoviSeDellEsecuzione(voce) != Esito::Rifiutato; });
}

void RegistroTemporanei::accogli(const RegistroTemporanei &altro)
{
    // A bare name of the other record is not taken over, as it has no identity to loop on.
    for (const Voce &voce : altro.m_voci)
        for (const IdentitaFile &identita : voce.identita)
            aggiungi(voce.percorso, identita);
}

QByteArray RegistroTemporanei::testo() const
{
    QByteArray testo = Intestazione + '\n';
    // Bare names write no line and so do not outlive the run. Percent encoding leaves no space or
    // newline in a path, which daTesto relies on to split: "/tmp/a b" is stored as
    // "%2Ftmp%2Fa%20b".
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
    // value(0) is compared whole, so another heading gives an empty record rather than a guess at
    // the lines below it.
    if (righe.value(0) != Intestazione)
        return registro;
    for (qsizetype r = 1; r < righe.size(); ++r) {
        const QList<QByteArray> campi = righe[r].split(' ');
        // Also passes over the empty piece that split leaves after the final newline.
        if (campi.size() != CampiVoce)
            continue;
        const QString percorso = QFile::decodeName(QByteArray::fromPercentEncoding(campi[0]));
        IdentitaFile i;
        qulonglong modifica = 0;
        if (!QDir::isAbsolutePath(percorso) || !numero(campi[1], i.dispositivo) ||
            !numero(campi[2], i.inode) || !numero(campi[3], i.proprietario) ||
            !numero(campi[4], i.dimensione) || !numero(campi[5], modifica))
            continue;
        // testo wrote the time as unsigned, so one before 1970 wraps round: -1 is stored as
        // 18446744073709551615, and this cast brings it back.
        i.modifica = qint64(modifica);
        // Lines with the same path come together again in one entry.
        registro.aggiungi(percorso, i);
    }
    return registro;
}

bool RegistroTemporanei::scrivi(const QString &file) const
{
    const QByteArray finale = QFile::encodeName(file);
    // With nothing to store, a file already absent is a success.
    if (vuoto())
        return ::unlink(finale.constData()) == 0 || errno == ENOENT;
    const QByteArray nuovo = finale + ".nuovo";
    // Written beside the final name, as rename replaces in one step only within a file system.
    // O_TRUNC clears what an interrupted run left, and 0600 keeps a newly created file to its
    // owner.
    const int fd = ::open(nuovo.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool scritto = scriviTutto(fd, testo());
    // close comes first in the condition so that the descriptor is closed even after a failed
    // write. rename is reached only when both went well, so a half-written record never takes the
    // place of the old one.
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
    // A record that does not exist yet is an empty one; any other failure gives no value, so the
    // caller can tell the two apart.
    if (fd < 0)
        return errno == ENOENT ? std::optional<RegistroTemporanei>(RegistroTemporanei()) : std::nullopt;
    struct stat info = {};
    QFile f;
    std::optional<RegistroTemporanei> registro;
    // DontCloseHandle leaves the descriptor to the ::close below, which is needed anyway when f
    // was never opened. Anything but a regular file leaves registro without a value.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        registro = daTesto(f.readAll());
    f.close();
    ::close(fd);
    return registro;
}
