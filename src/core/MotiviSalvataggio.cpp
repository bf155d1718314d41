#include "core/MotiviSalvataggio.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <climits>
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
constexpr qsizetype PercorsoMassimo = 4095;
#endif

// The longest file name the folder's file system takes, in bytes.
qsizetype nomeMassimo(const QString &cartella)
{
#if defined(Q_OS_UNIX)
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

QString cosaNonRiesce(PassoSalvataggio passo)
{
    switch (passo) {
    case PassoSalvataggio::Creazione: return QStringLiteral("Il file non può essere creato");
    case PassoSalvataggio::Scrittura: return QStringLiteral("Il file non può essere scritto");
    case PassoSalvataggio::SuDisco:
        return QStringLiteral("Il sistema non riesce a registrare il file su disco");
    case PassoSalvataggio::Chiusura:
        return QStringLiteral("Il sistema ha segnalato un errore alla chiusura del file");
    case PassoSalvataggio::Autorizzazioni:
        return QStringLiteral("Le autorizzazioni del file precedente non possono essere date al nuovo file");
    case PassoSalvataggio::NomeCopia:
    case PassoSalvataggio::Collegamento:
        return QStringLiteral("Il nuovo file non può essere aggiunto alla cartella");
    case PassoSalvataggio::Sostituzione: break;
    }
    return QStringLiteral("Il file precedente non può essere sostituito");
}

// The system's error in words a user can act on; the number itself for the rare ones.
QString perche(int errore)
{
    switch (errore) {
    case EACCES: return QStringLiteral("accesso negato");
    case EPERM: return QStringLiteral("operazione non consentita");
    case EROFS: return QStringLiteral("il disco è di sola lettura");
    case ENOENT: return QStringLiteral("la cartella o il file non esiste più");
#ifdef ESTALE
    case ESTALE: return QStringLiteral("il file è stato cambiato o rimosso da un altro computer");
#endif
    case ETIMEDOUT:
    case ENOTCONN: return QStringLiteral("il collegamento con il disco di rete si è interrotto");
    case EOPNOTSUPP: return QStringLiteral("il file system non consente l'operazione");
    default: return QStringLiteral("errore di sistema numero %1").arg(errore);
    }
}

} // namespace

QString fileSostituito(const QString &percorso)
{
    QFileInfo info(percorso);
    for (int salti = 0; salti < MassimoCollegamenti && info.isSymLink(); ++salti)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

bool nonFileRegolare(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && !info.isFile();
}

QString motivoNomeNonSalvabile(const QString &percorso)
{
    const QFileInfo info(percorso);
    const qsizetype massimo = nomeMassimo(info.path());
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

QString motivoNonSalvabile(const QString &percorso)
{
    const QString bersaglio = fileSostituito(percorso);
    if (const QString motivo = motivoNomeNonSalvabile(bersaglio); !motivo.isEmpty())
        return motivo;
    // A ring of links: the save would put a file in place of one of them.
    if (QFileInfo(bersaglio).isSymLink())
        return QStringLiteral("Il file è un collegamento che, di collegamento in collegamento, non porta mai "
                              "a un file.");
    if (nonFileRegolare(bersaglio))
        return QStringLiteral("La destinazione non è un file: è una cartella, una periferica o una pipe.");
    const QFileInfo file(bersaglio);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Il file è di sola lettura.");
    if (cartellaSoloAggiunta(file.path()))
        return QStringLiteral(
            "La cartella consente solo di aggiungere file, non di rinominarli o eliminarli: "
            "nessun file vi può essere salvato.");
    return {};
}

QString motivoNonCreato(const QString &percorso)
{
    if (const QString motivo = motivoNonSalvabile(percorso); !motivo.isEmpty())
        return motivo;
    const QString bersaglio = fileSostituito(percorso);
    const QFileInfo cartella(QFileInfo(bersaglio).path());
    QString comeSta;
    if (!cartella.isDir())
        comeSta = QStringLiteral("non esiste.");
    else if (!cartella.isWritable())
        comeSta = QStringLiteral("è di sola lettura.");
    else
        return QStringLiteral("Il file non può essere creato.");
    if (!QFileInfo(percorso).isSymLink())
        return QStringLiteral("La cartella ") + comeSta;
    return QStringLiteral("Il file è un collegamento a <%1>, ma la cartella <%2> ")
               .arg(bersaglio, cartella.filePath()) +
           comeSta;
}

QString motivoNonScritto()
{
    return QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");
}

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

QString motivoPasso(PassoSalvataggio passo, int errore)
{
    if (passo == PassoSalvataggio::NomeCopia)
        return motivoNessunNomeLibero();
    if (discoPieno(errore) || errore == EFBIG)
        return motivoNonScritto();
    if (errore == EIO)
        return QStringLiteral("Il disco ha segnalato un errore di scrittura.");
    if (passo == PassoSalvataggio::Collegamento && errore == EEXIST)
        return QStringLiteral(
            "Nel frattempo nella cartella è comparso un altro file con lo stesso nome: non è "
            "stato sostituito.");
    // Where the system gives no reason, the step alone.
    if (errore <= 0)
        return cosaNonRiesce(passo) + u'.';
    return QStringLiteral("%1 (%2).").arg(cosaNonRiesce(passo), perche(errore));
}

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
