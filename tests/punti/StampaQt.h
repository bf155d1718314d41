#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString &testo, std::ostream *uscita)
{
    *uscita << '"' << testo.toStdString() << '"';
}
