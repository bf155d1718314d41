#pragma once

#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
// A text, alone or in a list, reads as text in a test's failure message, not as a dump of its
// bytes. GoogleTest finds this beside QString, wherever a test includes it.
inline void PrintTo(const QString &testo, std::ostream *uscita)
{
    *uscita << '"' << testo.toStdString() << '"';
}
QT_END_NAMESPACE
