#pragma once

#include <QString>

// Why nothing can be written in the folder, in Italian ("Il disco è di sola lettura.", "La cartella è
// di sola lettura.", a full disk...), or empty when a file can. Found by trying: a new file is made
// there as a temporary file is, a block written to it, and the file removed again.
QString motivoCartellaNonScrivibile(const QString &cartella);

// Whether the folder is missing: nothing stands at its name (a link that leads nowhere included), and the
// nearest folder of its path that is there is a folder, as where a disk that holds it is not mounted. A
// path under a file is not missing: the file stands in its way.
bool cartellaMancante(const QString &cartella);

// Why the folder, missing, could not be made, in Italian: the first folder of its path to be made (the
// nearest to the root whose parent is there) is a file, or cannot be made in that parent, as
// motivoNonCreato tells. dove, where given, takes that parent.
QString motivoCartellaNonCreata(const QString &cartella, QString *dove = nullptr);
