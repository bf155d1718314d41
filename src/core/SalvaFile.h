#pragma once

#include <QSaveFile>

// Opens `file` for writing, unbuffered: a write the disk takes only in part (a full disk, a
// file-size limit) then shows in the count write() returns. Left buffered, the tail would be
// written by commit(), which does not notice a short write and would put a truncated file in
// place of the old one. Every QSaveFile of the program is opened this way; writers batch their
// own data.
bool apriPerSalvare(QSaveFile &file);
