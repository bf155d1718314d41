/*
 * Builds the bytes a column file should hold, from single little-endian records up to the closing
 * block, and reads or writes whole files for comparison.
 */
#pragma once

#include "core/Colonna.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

// Column files spelt out byte by byte, for the column saves' tests.

inline QByteArray record(uint32_t valore)
{
    char byte[4];
    qToLittleEndian(valore, byte);
    return QByteArray(byte, 4);
}

inline QByteArray recordDi(const std::vector<Colonna> &colonne)
{
    QByteArray dati;
    for (Colonna c : colonne)
        dati += record(c);
    return dati;
}

// The tail is 12 bytes: two 4-byte records, then four single bytes in the order of the last four
// parameters.
inline QByteArray coda(Colonna pronostico, int32_t singole, uint8_t vinciCon, uint8_t volte, uint8_t flag,
                       uint8_t numerone)
{
    const char byte[4] = {char(vinciCon), char(volte), char(flag), char(numerone)};
    return record(pronostico) + record(uint32_t(singole)) + QByteArray(byte, 4);
}

inline QByteArray contenuto(const QString &percorso)
{
    // A file that cannot be opened reads as empty, so a test that must tell the two apart has to
    // check existence itself.
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(dati), dati.size());
}
