#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>

// Every set of 10 numbers out of 20 (184,756 columns), as a column file with its trailer, written once
// in a temporary folder for the whole run: the largest columns listing.
inline const QString &fileColonneIntegrali()
{
    static QTemporaryDir cartella;
    static const QString percorso = [] {
        const QString p = cartella.filePath(QStringLiteral("Integrale.Cvc"));
        QByteArray dati;
        dati.reserve(184756 * 4 + 12);
        for (uint32_t m = 0; m < (1u << 20); ++m) {
            if (__builtin_popcount(m) != 10)
                continue;
            uchar r[4];
            qToLittleEndian<uint16_t>(uint16_t(m & 0x3FF), r);
            qToLittleEndian<uint16_t>(uint16_t(m >> 10), r + 2);
            dati.append(reinterpret_cast<const char *>(r), 4);
        }
        dati.append(QByteArray(8, '\0')).append(char(1)).append(char(0)).append(char(0)).append(char(0));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(dati);
        return p;
    }();
    return percorso;
}
