/*
 * Makes a FAT image at construction, then mounts and unmounts it on request. The constructor
 * checks what the machine offers and records the first obstacle in m_motivo; monta() goes on only
 * while that text is empty, and adds its own failure there. One-off commands run through esegui(),
 * while fusefat stays a child process between monta() and smonta(). Whether the disk is mounted is
 * asked of the system each time, not remembered.
 */
#include "DiscoFat.h"

#include "LimiteAttesa.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The type statfs reports for a FUSE mount, whichever program serves it.
constexpr long FuseMagico = 0x65735546;

QString programma(const QString &nome)
{
    // A user's PATH may leave out the sbin folders, so they are searched second; empty where
    // neither search finds the program.
    const QString trovato = QStandardPaths::findExecutable(nome);
    return trovato.isEmpty()
               ? QStandardPaths::findExecutable(nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : trovato;
}

// Runs a command to its end, within the bound only a stuck one reaches; empty where it ended well,
// else what it said.
QString esegui(const QString &comando, const QStringList &argomenti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(comando, argomenti);
    if (!p.waitForFinished(int(LimiteAttesa.count()))) {
        p.kill();
        p.waitForFinished();
        return comando + QStringLiteral(" did not end");
    }
    const QString uscita = QString::fromLocal8Bit(p.readAll()).trimmed();
    // An exit code counts only after a normal exit: a crashed command has failed whatever its
    // code.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return {};
    // A command that fails silently still needs a text, since empty means success to the callers.
    return uscita.isEmpty() ? comando + QStringLiteral(" failed") : uscita;
}

} // namespace

DiscoFat::DiscoFat(const QString &cartella, const QString &punto, Via via)
    : m_via(via), m_immagine(QDir(cartella).filePath(QStringLiteral("disco-fat.img"))),
      m_punto(QFile::encodeName(punto))
{
    const QString mkfs = programma(QStringLiteral("mkfs.vfat"));
    if (::geteuid() != 0) {
        m_motivo = QStringLiteral("only root may mount a disk here");
        return;
    }
    if (mkfs.isEmpty()) {
        m_parteMancante = true;
        m_motivo =
            QStringLiteral("mkfs.vfat is not installed (dosfstools; tools/setup-debian.sh installs it)");
        return;
    }
    if (via == Via::Fuse && programma(QStringLiteral("fusefat")).isEmpty()) {
        m_parteMancante = true;
        m_motivo = QStringLiteral("fusefat is not installed (tools/setup-debian.sh installs it)");
        return;
    }
    if (via == Via::Fuse && ::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_motivo = QStringLiteral("this machine has no /dev/fuse");
        return;
    }
    // Four megabytes, which mkfs.vfat lays out as FAT12.
    if (const QString errore = esegui(mkfs, {QStringLiteral("-C"), m_immagine, QStringLiteral("4096")});
        !errore.isEmpty())
        m_motivo = QStringLiteral("mkfs.vfat could not make a FAT disk: ") + errore;
}

DiscoFat::~DiscoFat()
{
    // Nothing to do where the disk was never mounted or smonta() has already succeeded.
    if (montato())
        smonta();
}

bool DiscoFat::montato() const
{
    struct statfs info
    {
    };
    // statfs describes the file system that holds the path: with nothing mounted there, the one
    // the folder lies on. The type therefore tells the two apart only while the folder lies on
    // another type.
    if (::statfs(m_punto.constData(), &info) != 0)
        return false;
    return long(info.f_type) == (m_via == Via::Kernel ? long(MSDOS_SUPER_MAGIC) : FuseMagico);
}

bool DiscoFat::monta()
{
    // m_motivo is never cleared, so a disk that failed once is not tried again.
    if (!m_motivo.isEmpty())
        return false;
    const QString punto = QFile::decodeName(m_punto);
    if (m_via == Via::Kernel) {
        const QString errore = esegui(programma(QStringLiteral("mount")),
                                      {QStringLiteral("-t"), QStringLiteral("vfat"), QStringLiteral("-o"),
                                       QStringLiteral("loop"), m_immagine, punto});
        if (!errore.isEmpty() || !montato())
            m_motivo =
                QStringLiteral("the kernel could not mount a FAT disk (vfat on a loop device): ") + errore;
        return m_motivo.isEmpty();
    }
    // In the foreground, so that its end, once every write is on the image, can be waited for.
    m_fusefat.setProcessChannelMode(QProcess::MergedChannels);
    m_fusefat.start(programma(QStringLiteral("fusefat")),
                    {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("rw+"), m_immagine, punto});
    // A fusefat that cannot mount ends: only a stuck one meets the bound.
    const QDeadlineTimer limite(LimiteAttesa);
    // Each round waits up to 10 ms for fusefat to end, which also paces the polling. The state is
    // checked too because waitForFinished() returns false for a process that is not running.
    while (!montato()) {
        if (m_fusefat.waitForFinished(10) || m_fusefat.state() == QProcess::NotRunning ||
            limite.hasExpired()) {
            m_motivo = QStringLiteral("fusefat could not mount a FAT disk: ") +
                       QString::fromLocal8Bit(m_fusefat.readAll()).trimmed();
            m_fusefat.kill();
            m_fusefat.waitForFinished();
            return false;
        }
    }
    return true;
}

bool DiscoFat::smonta()
{
    // Without flags the unmount is neither forced nor deferred: a file still open on the disk
    // makes it fail, and the disk stays mounted.
    if (::umount2(m_punto.constData(), 0) != 0)
        return false;
    // The unmount makes fusefat end by itself. One that had to be killed may not have written
    // everything to the image, hence false.
    if (m_via == Via::Fuse && !m_fusefat.waitForFinished(int(LimiteAttesa.count()))) {
        m_fusefat.kill();
        m_fusefat.waitForFinished();
        return false;
    }
    return true;
}
