#include "MontaggioFuse.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

constexpr long FuseMagico = 0x65735546;
// Mounting takes a moment; one that takes longer is stuck.
constexpr int MillisecondiMontaggio = 20000;

} // namespace

MontaggioFuse::MontaggioFuse(const QString &origine, const QString &punto, const QStringList &opzioni)
    : m_punto(QFile::encodeName(punto))
{
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (::geteuid() != 0) {
        m_motivo = QStringLiteral("only root may mount a FUSE folder here");
        return;
    }
    if (bindfs.isEmpty()) {
        m_motivo = QStringLiteral("bindfs is not installed (tools/setup-debian.sh installs it)");
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_motivo = QStringLiteral("this machine has no /dev/fuse");
        return;
    }
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(bindfs, opzioni + QStringList{origine, punto});
    const bool finito = processo.waitForFinished(MillisecondiMontaggio);
    if (!finito) {
        processo.kill();
        processo.waitForFinished();
    }
    // Even a bindfs that failed or was stopped may have mounted.
    struct statfs info
    {
    };
    m_montato = ::statfs(m_punto.constData(), &info) == 0 && long(info.f_type) == FuseMagico;
    if (!m_montato)
        m_motivo = QStringLiteral("bindfs could not mount a folder: ") +
                   QString::fromLocal8Bit(processo.readAll()).trimmed();
}

// Detached at once, even while in use: nothing can hang here.
MontaggioFuse::~MontaggioFuse()
{
    if (m_montato)
        ::umount2(m_punto.constData(), MNT_DETACH);
}
