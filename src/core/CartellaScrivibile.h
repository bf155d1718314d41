#pragma once

#include <QString>

// Why nothing can be written in the folder, in Italian ("Il disco è di sola lettura.", "La cartella è
// di sola lettura.", a full disk...), or empty when a file can. Found by trying: a new file is made
// there as a temporary file is, a block written to it, and the file removed again.
QString motivoCartellaNonScrivibile(const QString &cartella);
