/*
 * Converts the library's edition stamp between text and number, taking nothing but a plain
 * positive 32-bit number.
 */
#include "shop/matrices/TimbroMatrici.h"

std::optional<int32_t> leggiTimbroMatrici(const QByteArray &contenuto)
{
    QByteArray testo = contenuto;
    // One line end, LF or CRLF, is removed: "12\r\n" gives 12, while a second line end is refused
    // as a non-digit.
    if (testo.endsWith('\n'))
        testo.chop(1);
    if (testo.endsWith('\r'))
        testo.chop(1);
    // Ten digits is the length of 2147483647; 2147483648 passes here and is refused by the range
    // check.
    if (testo.isEmpty() || testo.size() > 10)
        return std::nullopt;
    for (char c : testo)
        if (c < '0' || c > '9')
            return std::nullopt;
    bool ok = false;
    const qlonglong edizione = testo.toLongLong(&ok);
    if (!ok || edizione < 1 || edizione > 2147483647)
        return std::nullopt;
    return int32_t(edizione);
}

QByteArray timbroMatrici(int32_t edizione)
{
    return QByteArray::number(edizione) + '\n';
}
