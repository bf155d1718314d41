/*
 * Puts into Italian sentences why a file cannot be saved, or could not be. Reasons come by two
 * routes: motivoNonSalvabile and motivoCartella look at how the file and its folder stand, while
 * motivoPasso translates the step that failed and the system's error code. motivoCreazione joins
 * the two, preferring what can be seen on the disk to the bare code. In the functions that look,
 * an empty string means that nothing was found in the way, not that a save will succeed, so
 * callers needing a text go through one with a fallback, such as motivoNonCreato.
 */
#include "core/MotiviSalvataggio.h"

#include "core/CartellaDati.h"
#include "core/TemporaneiRimasti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <climits>
#include <sys/statvfs.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace {

// As many links as the system itself follows.
constexpr int MassimoCollegamenti = 40;

#if defined(PATH_MAX)
// The system counts the final zero it adds.
constexpr qsizetype PercorsoMassimo = PATH_MAX - 1;
#else
// Used where the system defines no PATH_MAX; it equals a PATH_MAX of 4096 less the final zero.
constexpr qsizetype PercorsoMassimo = 4095;
#endif

// The longest file name the folder's file system takes, in bytes.
qsizetype nomeMassimo(const QString &cartella)
{
#if defined(Q_OS_UNIX)
    // Gives -1 both on failure, as for a folder that does not exist, and where there is no fixed
    // limit; either way the 255 below is used.
    const long massimo = ::pathconf(QFile::encodeName(cartella).constData(), _PC_NAME_MAX);
    if (massimo > 0)
        return massimo;
#else
    Q_UNUSED(cartella);
#endif
    return 255;
}

// A folder where files can be added but none renamed or removed: a new file cannot take the
// place of an old one, nor a copy be renamed to a new one.
bool cartellaSoloAggiunta(const QString &cartella)
{
#if defined(Q_OS_LINUX)
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened for reading tells nothing about its attributes, so it is not
    // reported as append-only. The same goes for a file system that does not answer the request
    // below.
    if (fd < 0)
        return false;
    int attributi = 0;
    const bool soloAggiunta = ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0 && (attributi & FS_APPEND_FL);
    ::close(fd);
    return soloAggiunta;
#else
    Q_UNUSED(cartella);
    return false;
#endif
}

// Shared by the check of the file and that of its folder, so both say it in the same words.
const QString &discoDiSolaLettura()
{
    static const QString testo = QStringLiteral("Il disco è di sola lettura.");
    return testo;
}

// Gives the sentence without its full stop, because motivoPasso ends it either with a stop or with
// the system's reason in brackets.
QString cosaNonRiesce(PassoSalvataggio passo)
{
    switch (passo) {
    case PassoSalvataggio::Esame:
        return QStringLiteral(
            "Il proprietario e le autorizzazioni del file precedente non possono essere letti");
    case PassoSalvataggio::ElencoAccessi:
        return QStringLiteral("L'elenco di accesso del file precedente non può essere letto");
    case PassoSalvataggio::Creazione: return QStringLiteral("Il file non può essere creato");
    case PassoSalvataggio::Scrittura: return QStringLiteral("Il file non può essere scritto");
    case PassoSalvataggio::SuDisco:
        return QStringLiteral("Il sistema non riesce a registrare il file su disco");
    case PassoSalvataggio::Chiusura:
        return QStringLiteral("Il sistema ha segnalato un errore alla chiusura del file");
    case PassoSalvataggio::Autorizzazioni:
        return QStringLiteral(
            "Le autorizzazioni del file precedente non possono essere assegnate al nuovo file");
    case PassoSalvataggio::NomeCopia:
    case PassoSalvataggio::Collegamento:
        return QStringLiteral("Il nuovo file non può essere aggiunto alla cartella");
    case PassoSalvataggio::ProprietarioAltrui:
        return QStringLiteral(
            "Il file appartiene a un altro utente: il nuovo file non può essergli assegnato, e quello "
            "precedente non può essere riscritto al suo posto senza poterlo ripristinare in caso di errore");
    // Leaves the switch for the sentence after it. With no default here, a compiler can warn when
    // a new step is added without its text.
    case PassoSalvataggio::Sostituzione: break;
    }
    return QStringLiteral("Il file precedente non può essere sostituito");
}

// The steps that read what is on the disk rather than write to it.
bool lettura(PassoSalvataggio passo)
{
    return passo == PassoSalvataggio::Esame || passo == PassoSalvataggio::ElencoAccessi ||
           passo == PassoSalvataggio::ProprietarioAltrui;
}

// The system's error in words a user can act on; its code alone for the rare ones.
QString perche(int errore)
{
    // The phrases start in lower case and have no stop, since they go inside brackets. ENOSPC,
    // EDQUOT, EFBIG and EIO have none here: motivoPasso answers them before it asks.
    switch (errore) {
    case EACCES: return QStringLiteral("accesso negato");
    case EPERM: return QStringLiteral("operazione non consentita");
    case EROFS: return QStringLiteral("il disco è di sola lettura");
    case ENOENT: return QStringLiteral("la cartella o il file non esiste più");
#ifdef ESTALE
    case ESTALE: return QStringLiteral("il file è stato cambiato o rimosso da un altro computer");
#endif
    case ETIMEDOUT:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH: return QStringLiteral("il collegamento con il disco di rete si è interrotto");
    // A FUSE file system that leaves the call out answers ENOSYS.
    case ENOSYS:
    case EOPNOTSUPP: return QStringLiteral("il file system non consente l'operazione");
    case EINVAL: return QStringLiteral("il file system non accetta la richiesta così come è fatta");
    case EBUSY: return QStringLiteral("il file o il disco è in uso");
    case EMFILE: return QStringLiteral("il programma ha troppi file aperti");
    case ENFILE: return QStringLiteral("il sistema ha troppi file aperti");
    case ENOMEM: return QStringLiteral("la memoria non basta");
    case ENAMETOOLONG: return QStringLiteral("il nome o il percorso del file è troppo lungo");
    case ELOOP: return QStringLiteral("il percorso passa per troppi collegamenti");
    case EXDEV: return QStringLiteral("il file e la sua copia sono su dischi diversi");
    case ENOTDIR: return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR: return QStringLiteral("al posto del file c'è una cartella");
    case ETXTBSY: return QStringLiteral("il file è un programma in esecuzione");
    case EAGAIN: return QStringLiteral("il file è occupato da un altro programma, riprovare più tardi");
    case EMLINK: return QStringLiteral("il file ha già troppi collegamenti");
    case EEXIST: return QStringLiteral("esiste già un file con quel nome");
#ifdef ENODATA
    case ENODATA: return QStringLiteral("il sistema non riesce a leggere un dato del file");
#endif
    default: return QStringLiteral("codice %1").arg(errore);
    }
}

} // namespace

// Asks the mounted file system, not the permissions. False also when the question fails, for
// instance because percorso does not exist.
bool suDiscoDiSolaLettura(const QString &percorso)
{
#if defined(Q_OS_UNIX)
    struct statvfs disco = {};
    return ::statvfs(QFile::encodeName(percorso).constData(), &disco) == 0 && (disco.f_flag & ST_RDONLY);
#else
    Q_UNUSED(percorso);
    return false;
#endif
}

// Follows links one at a time rather than asking for the canonical path, which is empty when the
// last target does not exist: a link to a file still to be made must give that file's path. A path
// that is no link comes back as it was given.
QString fileSostituito(const QString &percorso)
{
    QFileInfo info(percorso);
    // The bound ends a ring of links. The result is then still a link, which is how
    // motivoNonSalvabile recognises the ring.
    for (int salti = 0; salti < MassimoCollegamenti && info.isSymLink(); ++salti)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// A missing path gives false, as a new file can be made there. Links are followed, so a link to a
// regular file gives false too.
bool nonFileRegolare(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && !info.isFile();
}

QString motivoNomeNonSalvabile(const QString &percorso)
{
    const QFileInfo info(percorso);
    const qsizetype massimo = nomeMassimo(info.path());
    // The limit is in bytes, not characters: in UTF-8 "perché.txt" has 10 characters but takes 11
    // bytes.
    if (QFile::encodeName(info.fileName()).size() > massimo)
        return QStringLiteral("Il nome del file è troppo lungo: il file system accetta nomi di al massimo %1 "
                              "byte (una lettera accentata ne occupa due).")
            .arg(massimo);
    if (QFile::encodeName(percorso).size() > PercorsoMassimo)
        return QStringLiteral(
                   "Il percorso del file è troppo lungo: il sistema accetta percorsi di al massimo "
                   "%1 byte.")
            .arg(PercorsoMassimo);
    return {};
}

// Judges the file that a save would really replace, at the end of any links. A missing file, or
// even a missing folder, is no obstacle here; motivoCartella adds the checks on the folder.
QString motivoNonSalvabile(const QString &percorso)
{
    const QString bersaglio = fileSostituito(percorso);
    // Must come first: the system cannot look up a name that is too long, so the file would seem
    // not to exist and the checks on existing files would pass it.
    if (const QString motivo = motivoNomeNonSalvabile(bersaglio); !motivo.isEmpty())
        return motivo;
    if (const QString motivo = motivoCartellaDatiSmontata(QFileInfo(bersaglio).path()); !motivo.isEmpty())
        return motivo;
    // A ring of links: the save would put a file in place of one of them.
    if (QFileInfo(bersaglio).isSymLink())
        return QStringLiteral("Il file è un collegamento che, di collegamento in collegamento, non porta mai "
                              "a un file.");
    // Does not catch a ring of links, which counts as not existing; hence the separate test above.
    if (nonFileRegolare(bersaglio))
        return QStringLiteral("La destinazione non è un file: è una cartella, una periferica o una pipe.");
    if (temporaneoOccupato(bersaglio))
        return motivoTemporaneoOccupato();
    const QFileInfo file(bersaglio);
    // A file on a read-only disk also shows as not writable, so the disk is asked about to name
    // the real cause.
    if (file.exists() && !file.isWritable())
        return suDiscoDiSolaLettura(bersaglio) ? discoDiSolaLettura()
                                               : QStringLiteral("Il file è di sola lettura.");
    // The append-only attribute is not among the permissions, so a folder that has it can still
    // look writable.
    if (cartellaSoloAggiunta(file.path()))
        return QStringLiteral(
            "La cartella consente solo di aggiungere file, non di rinominarli o eliminarli: "
            "nessun file vi può essere salvato.");
    return {};
}

namespace {

// The nearest of the folder's path and its parents that exists, when it is not a folder (a file, a
// device); empty when it is one.
QString primoNonCartella(const QString &cartella)
{
    QFileInfo parte(cartella);
    // Climbs one level at a time. For /a/dati/b/c where /a/dati is a file, c and b do not exist,
    // and the climb stops at /a/dati, which is returned.
    while (!parte.exists()) {
        const QString superiore = parte.path();
        // The root, or "." for a relative path, is its own parent: without this test the loop
        // would never end if that did not exist either.
        if (superiore == parte.filePath())
            return {};
        parte.setFile(superiore);
    }
    return parte.isDir() ? QString() : parte.filePath();
}

// Why no file can be made at percorso from how its folder stands; empty when nothing shows.
QString motivoCartella(const QString &percorso)
{
    if (const QString motivo = motivoNonSalvabile(percorso); !motivo.isEmpty())
        return motivo;
    const QString bersaglio = fileSostituito(percorso);
    const QFileInfo cartella(QFileInfo(bersaglio).path());
    // Looks at the path as given, not at the target: when it is a link the sentence must name the
    // target and its folder, which the user may not know are involved.
    const bool collegamento = QFileInfo(percorso).isSymLink();
    // The end of a sentence, written to follow either "La cartella " or the longer opening used
    // for links.
    QString comeSta;
    if (!cartella.isDir()) {
        // A file where a folder of the path should be makes every folder under it missing: that file
        // is the reason, not the folder that cannot be there.
        const QString ostacolo = primoNonCartella(cartella.filePath());
        if (!ostacolo.isEmpty()) {
            if (!collegamento)
                return motivoNonCartella(ostacolo);
            // The second part is joined on after arg has run, so a percent sign in its path is not
            // taken for a placeholder.
            return QStringLiteral("Il file è un collegamento a <%1>, ma ").arg(bersaglio) +
                   motivoNonCartella(ostacolo);
        }
        // No file stands in the way, so the folder or some of its parents are simply missing.
        comeSta = QStringLiteral("non esiste.");
    } else if (suDiscoDiSolaLettura(cartella.filePath())) {
        if (!collegamento)
            return discoDiSolaLettura();
        comeSta = QStringLiteral("è su un disco di sola lettura.");
    } else if (!cartella.isWritable())
        comeSta = QStringLiteral("è di sola lettura.");
    else
        return {};
    if (!collegamento)
        return QStringLiteral("La cartella ") + comeSta;
    // Both paths go in with one call of arg: with two calls, a "%2" within the first path would be
    // replaced by the second.
    return QStringLiteral("Il file è un collegamento a <%1>, ma la cartella <%2> ")
               .arg(bersaglio, cartella.filePath()) +
           comeSta;
}

} // namespace

QString motivoTemporaneoOccupato()
{
    return QStringLiteral(
        "Al posto del file temporaneo del programma c'è ora un file che il programma non ha "
        "scritto: resta com'è.");
}

QString motivoNonCartella(const QString &percorso)
{
    return QStringLiteral("<%1> non è una cartella.").arg(QDir::toNativeSeparators(percorso));
}

// Never empty: where the look at the folder finds nothing, a general sentence stands in.
QString motivoNonCreato(const QString &percorso)
{
    const QString motivo = motivoCartella(percorso);
    return motivo.isEmpty() ? QStringLiteral("Il file non può essere creato.") : motivo;
}

// Takes the error code of the failed creation, with 0 or less meaning that there is none; then
// only the look at the folder can explain it.
QString motivoCreazione(const QString &percorso, int errore)
{
    if (errore <= 0)
        return motivoNonCreato(percorso);
    // These five codes can come from how the folder stands, which says more than the code does.
    // Others, such as ENOSPC, go straight to motivoPasso.
    if (errore == EACCES || errore == EPERM || errore == EROFS || errore == ENOENT || errore == ENOTDIR) {
        // A folder that looks writable and refused all the same: the system's word says why.
        if (const QString motivo = motivoCartella(percorso); !motivo.isEmpty())
            return motivo;
    }
    // With EACCES and nothing visible in the folder this gives "Il file non può essere creato
    // (accesso negato)."
    return motivoPasso(PassoSalvataggio::Creazione, errore);
}

// One text for a full disk, an exhausted quota and a file over the size limit, so it names both
// possibilities.
QString motivoNonScritto()
{
    return QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");
}

// An exhausted quota counts as a full disk: for this user there is no more room. EFBIG does not
// count, and motivoPasso tests it separately.
bool discoPieno(int errore)
{
#ifdef EDQUOT
    if (errore == EDQUOT)
        return true;
#endif
    return errore == ENOSPC;
}

QString motivoNessunNomeLibero()
{
    return QStringLiteral("Nella cartella non resta un nome libero per la copia provvisoria del file: troppi "
                          "file vi si chiamano già .~<numero>-<numero>.tmp.");
}

// The order goes from the particular to the general: first the cases whose meaning does not need
// the step's own sentence, then that sentence with the system's reason. The result is never empty.
QString motivoPasso(PassoSalvataggio passo, int errore)
{
    // The error code is ignored here, since running out of free names is the whole reason.
    if (passo == PassoSalvataggio::NomeCopia)
        return motivoNessunNomeLibero();
    if (discoPieno(errore) || errore == EFBIG)
        return motivoNonScritto();
    // The same code stands for reading and writing, so the step decides which of the two the user
    // is told.
    if (errore == EIO)
        return lettura(passo) ? QStringLiteral("Il disco ha segnalato un errore di lettura.")
                              : QStringLiteral("Il disco ha segnalato un errore di scrittura.");
    // Only while adding the new file to the folder does this code mean that another file took the
    // name in the meantime; in other steps it gets the general phrase from perche.
    if (passo == PassoSalvataggio::Collegamento && errore == EEXIST)
        return QStringLiteral(
            "Nel frattempo nella cartella è comparso un altro file con lo stesso nome: non è "
            "stato sostituito.");
    // Where the system gives no reason, the step alone.
    if (errore <= 0)
        return cosaNonRiesce(passo) + u'.';
    // For example, Chiusura with EBUSY gives "Il sistema ha segnalato un errore alla chiusura del
    // file (il file o il disco è in uso)."
    return QStringLiteral("%1 (%2).").arg(cosaNonRiesce(passo), perche(errore));
}

QString motivoNonRipristinato(const QString &percorso)
{
    return QStringLiteral("Nemmeno il contenuto precedente ha potuto essere riscritto: il file <%1> potrebbe "
                          "essere danneggiato.")
        .arg(percorso);
}

// A warning after a save that went through, not a reason for failure: the new content is in place,
// and only its survival of a power cut is unconfirmed.
QString avvisoNonSuDisco(const QString &percorso)
{
    return QStringLiteral("Il file <%1> è stato salvato, ma il sistema non conferma di averlo registrato su "
                          "disco: dopo un'interruzione di corrente potrebbe ricomparire il file precedente.")
        .arg(percorso);
}

QString avvisoCartellaNonSuDisco(const QString &cartella)
{
    return QStringLiteral(
               "I file della cartella <%1> sono stati salvati, ma il sistema non conferma di averli "
               "registrati su disco: dopo un'interruzione di corrente potrebbero ricomparire i file "
               "precedenti.")
        .arg(cartella);
}

namespace {

// A reason, a sentence of its own, as it reads after a colon.
QString dopoDuePunti(const QString &motivo)
{
    // A reason that begins with a path in angle brackets stays unchanged, as '<' has no lower
    // case; an empty one stays empty.
    return motivo.left(1).toLower() + motivo.mid(1);
}

} // namespace

// For when neither the folder nor the system's temporary one would do: each is named with its own
// reason, in separate paragraphs.
QString motivoDueCartelle(const QString &cartella, const QString &motivo, const QString &motivoTemporanea)
{
    const QString canonica = QFileInfo(cartella).canonicalFilePath();
    // Canonical paths match even when one of them passes through links. A folder that does not
    // exist has an empty one, and two empty ones would match by mistake, so in that case the
    // cleaned paths are compared as text.
    const bool dati = !canonica.isEmpty() ? canonica == QFileInfo(cartellaDati()).canonicalFilePath()
                                          : QDir::cleanPath(cartella) == QDir::cleanPath(cartellaDati());
    return QStringLiteral("%1 <%2>: %3\r\n\r\nCartella temporanea <%4>: %5")
        .arg(dati ? QStringLiteral("Cartella dei dati") : QStringLiteral("Cartella"),
             QDir::toNativeSeparators(QDir::cleanPath(cartella)), dopoDuePunti(motivo),
             QDir::toNativeSeparators(cartellaTemporaneaDiSistema()), dopoDuePunti(motivoTemporanea));
}
