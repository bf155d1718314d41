#include "core/MotiviSalvataggio.h"

#include <QFile>
#include <QFileInfo>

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
    // A full disk and a file-size limit look the same to the program: a write taken in part.
    return QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");
}

QString motivoNessunNomeLibero()
{
    return QStringLiteral("Nella cartella non resta un nome libero per la copia provvisoria del file: troppi "
                          "file vi si chiamano già .~<numero>-<numero>.tmp.");
}

QString motivoCartellaNonSuDisco()
{
    return QStringLiteral("Il file è stato sostituito, ma il sistema non conferma di averlo registrato su "
                          "disco: dopo un'interruzione di corrente potrebbe ricomparire il file precedente.");
}
