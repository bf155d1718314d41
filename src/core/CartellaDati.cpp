#include "core/CartellaDati.h"

#include "core/MotiviSalvataggio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

// The private temporary folder of the run, removed by the process that made it: a child forked
// from it and ending normally leaves it to its parent.
class CartellaPrivata
{
public:
    CartellaPrivata() = default;
    ~CartellaPrivata()
    {
        if (!m_percorso.isEmpty() && ::getpid() == m_processo)
            QDir(m_percorso).removeRecursively();
    }
    CartellaPrivata(const CartellaPrivata &) = delete;
    CartellaPrivata &operator=(const CartellaPrivata &) = delete;

    QString percorso(QString *motivo)
    {
        // Made anew should anything have taken it away meanwhile.
        if (!m_percorso.isEmpty() && QFileInfo(m_percorso).isDir())
            return m_percorso;
        m_percorso.clear();
        const QString sistema = cartellaTemporaneaDiSistema();
        QByteArray modello = QFile::encodeName(sistema + QStringLiteral("/Corvalindo-XXXXXX"));
        // Made with no access for anyone but its owner; never in whatever the current folder is.
        const bool fatta = QDir::isAbsolutePath(sistema) && ::mkdtemp(modello.data());
        if (!fatta) {
            if (motivo)
                *motivo = motivoCreazione(QFile::decodeName(modello),
                                          QDir::isAbsolutePath(sistema) ? errno : ENOENT);
            return {};
        }
        m_percorso = QFile::decodeName(modello);
        m_processo = ::getpid();
        return m_percorso;
    }

private:
    QString m_percorso;
    pid_t m_processo = 0;
};

} // namespace

QString cartellaDati()
{
    const QString home = qEnvironmentVariable("CORVALINDO_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool assicuraCartellaDati()
{
    return QDir().mkpath(cartellaDati());
}

QString cartellaTemporaneaDiSistema()
{
    // Qt gives nothing for a temporary location that does not exist: the name it was given, then.
    const QString percorso = QDir::tempPath();
    return percorso.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : percorso;
}

QString cartellaTemporaneaPrivata(QString *motivo)
{
    static CartellaPrivata cartella;
    return cartella.percorso(motivo);
}
