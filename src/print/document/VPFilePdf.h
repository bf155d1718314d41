#pragma once

#include <QString>

// Asks the user where the PDF output writes a document: the save dialog, titled titolo and opened
// on proposto, then ".pdf" added to a name without an extension and, for a file already there,
// whether to replace it. Empty when the user declined either.
QString VPChiediFilePdf(const QString &titolo, const QString &proposto);
