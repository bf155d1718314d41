#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A folder, `origine`, seen through bindfs at `punto` with bindfs's `opzioni` while this lives, and
// unmounted when it ends, whatever the test did meanwhile. bindfs shows it through FUSE, which
// makes no file without a name, as network and phone mounts do. Mounting needs root, bindfs and
// /dev/fuse: motivo() says which is missing, or why bindfs could not mount.
class MontaggioFuse
{
public:
    MontaggioFuse(const QString &origine, const QString &punto, const QStringList &opzioni = {});
    ~MontaggioFuse();
    MontaggioFuse(const MontaggioFuse &) = delete;
    MontaggioFuse &operator=(const MontaggioFuse &) = delete;

    // Why the folder could not be mounted; empty when it is.
    const QString &motivo() const { return m_motivo; }

private:
    QByteArray m_punto;
    bool m_montato = false;
    QString m_motivo;
};
