#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// A FAT disk of the test's own: an image made in `cartella` with mkfs.vfat (dosfstools), mounted at
// `punto` as the machine mounts such a disk, by the kernel's own FAT file system (a loop device) or
// through FUSE (fusefat), and unmounted when the object ends. Both need root; motivo() says what is
// missing, or why the disk could not be made or mounted.
class DiscoFat
{
public:
    enum class Via { Kernel, Fuse };

    DiscoFat(const QString &cartella, const QString &punto, Via via);
    ~DiscoFat();
    DiscoFat(const DiscoFat &) = delete;
    DiscoFat &operator=(const DiscoFat &) = delete;

    // The image made, and mounted; false with motivo() saying why.
    bool monta();
    // Unmounted, every write on the image; false where it would not go.
    bool smonta();
    // Why the disk could not be made or mounted; empty while it is.
    const QString &motivo() const { return m_motivo; }
    // Whether the machine lacks a part the set-up installs (dosfstools, fusefat), rather than the
    // kernel's FAT or root's rights.
    bool mancaParteInstallata() const { return m_parteMancante; }

private:
    bool montato() const;

    Via m_via;
    QString m_immagine;
    QByteArray m_punto;
    QProcess m_fusefat;
    bool m_parteMancante = false;
    QString m_motivo;
};
