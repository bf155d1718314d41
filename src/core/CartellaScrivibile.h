#pragma once

#include <QString>

// Why nothing can be written in the folder, in Italian ("Il disco è di sola lettura.", "La cartella è
// di sola lettura.", a full disk...), or empty when a file can. Found by trying: a new file is made
// there as a temporary file is, a block written to it, and the file removed again.
QString motivoCartellaNonScrivibile(const QString &cartella);

// Whether the folder lies on a disk that is not mounted: the deepest mount point at or above it, of those
// the table of file systems declares (fstab, the text of /etc/fstab, noauto entries included) and those
// mounted in the process's namespace (mountinfo, the text of /proc/self/mountinfo), is one declared and
// not mounted. Its bare mount point, and anything there, stands in for the disk's folders: writing there
// would keep the disk from mounting or hide what was written once it does. A folder under no mount point
// the table declares is on a disk as any other; an empty mountinfo tells nothing.
bool suDiscoNonMontato(const QString &cartella, const QByteArray &fstab, const QByteArray &mountinfo);

// Whether the folder is missing: it lies on a disk that is not mounted, as this system's own tables tell
// (suDiscoNonMontato: the disk's mount point itself too, an empty folder), or nothing stands at its name
// (a link that leads nowhere included) and the nearest folder of its path that is there is a folder, as
// where a disk that holds it is not mounted. A path under a file is not missing: the file stands in its
// way.
bool cartellaMancante(const QString &cartella);

// Why the folder, missing, could not be made, in Italian: the first folder of its path to be made (the
// nearest to the root whose parent is there) is a file, or cannot be made in that parent, as
// motivoNonCreato tells. dove, where given, takes that parent.
QString motivoCartellaNonCreata(const QString &cartella, QString *dove = nullptr);
