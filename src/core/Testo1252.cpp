#include "core/Testo1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// 0x80..0x9F are where Windows-1252 differs from Latin-1; 0 marks the five unassigned codes.
constexpr std::array<char16_t, 32> alti = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character, nothing when the code page lacks it. The five unassigned codes
// stand for the C1 controls of the same value, as da1252 reads them, so they come back as read.
std::optional<char> byteDi(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    if (c < 0xA0 && alti[c - 0x80] == 0)
        return char(c);
    for (std::size_t i = 0; i < alti.size(); ++i)
        if (alti[i] != 0 && alti[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

} // namespace

QByteArray in1252(const QString &testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    for (QChar c : testo)
        byte.append(byteDi(c.unicode()).value_or('?'));
    return byte;
}

bool scrivibileIn1252(const QString &testo)
{
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return byteDi(c.unicode()).has_value(); });
}

QString da1252(const QByteArray &byte)
{
    QString testo;
    testo.reserve(byte.size());
    for (char b : byte) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t alto = (u >= 0x80 && u < 0xA0) ? alti[u - 0x80] : 0;
        // An unassigned code keeps its Latin-1 meaning so that nothing read is lost.
        testo.append(QChar(alto != 0 ? alto : char16_t(u)));
    }
    return testo;
}

QStringList righeDa1252(const QByteArray &contenuto)
{
    QString testo = da1252(contenuto);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    if (testo.endsWith(u'\n'))
        testo.chop(1);
    return testo.isEmpty() ? QStringList() : testo.split(u'\n');
}

QByteArray rigaIn1252(const QString &testo)
{
    QString una = testo;
    una.replace(u'\r', u' ').replace(u'\n', u' ');
    return in1252(una) + "\r\n";
}
