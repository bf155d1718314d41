#pragma once

#include "model/CodaFileColonne.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A column file read byte by byte from its layout as the game's files are written down, sharing
// no code with the program's reader: 4-byte records, each two little-endian 16-bit words, bit
// n - 1 of the first word for the numbers 1 to 10 and bit n - 11 of the second for 11 to 20;
// after the columns, the union of the forecast, the count of single columns and the trailer
// (play type, subscription, merged flag, Numerone).
struct ColonneLette
{
    bool letto = false;
    // Each record as its two words, the first in the low half.
    std::vector<uint32_t> colonne;
    uint32_t pronostico = 0;
    int32_t singole = 0;
    uint8_t vinciCon = 0;
    uint8_t volte = 0;
    uint8_t accorpato = 0;
    uint8_t numerone = 0;

    // The trailer as the slip checks take it.
    CodaFileColonne coda() const
    {
        CodaFileColonne c;
        c.pronostico = pronostico;
        c.colonneSingole = singole;
        c.vinciCon = vinciCon;
        c.volte = volte;
        c.flagAccorpamento = accorpato;
        c.numerone = numerone;
        c.numeroColonne = int32_t(colonne.size());
        return c;
    }
};

// The record that holds these numbers; a value outside 1 to 20 is no number and is left out.
inline uint32_t recordDi(const std::vector<int> &numeri)
{
    uint32_t record = 0;
    for (int n : numeri)
        if (n >= 1 && n <= 20)
            record |= n <= 10 ? 1u << (n - 1) : 1u << (16 + n - 11);
    return record;
}

// The numbers 1 to 20 a record holds, in ascending order.
inline std::vector<int> numeriDi(uint32_t record)
{
    const uint32_t parole[] = {record & 0xFFFFu, record >> 16};
    std::vector<int> numeri;
    for (int n = 1; n <= 20; ++n)
        if ((parole[(n - 1) / 10] >> ((n - 1) % 10)) & 1u)
            numeri.push_back(n);
    return numeri;
}

// Fails the test, and gives a file not read, when the file cannot be read or is no column file.
inline ColonneLette leggiColonne(const QString &percorso)
{
    ColonneLette l;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(percorso);
        return l;
    }
    const QByteArray byte = file.readAll();
    if (byte.size() % 4 != 0 || byte.size() < 12) {
        ADD_FAILURE() << qPrintable(percorso) << " is no column file: " << byte.size() << " bytes";
        return l;
    }
    const auto parola = [&byte](qsizetype i) {
        return uint32_t(uint8_t(byte[i])) | uint32_t(uint8_t(byte[i + 1])) << 8;
    };
    const qsizetype records = byte.size() / 4;
    for (qsizetype r = 0; r < records - 3; ++r)
        l.colonne.push_back(parola(4 * r) | parola(4 * r + 2) << 16);
    const qsizetype unione = 4 * (records - 3);
    l.pronostico = parola(unione) | parola(unione + 2) << 16;
    l.singole = int32_t(parola(unione + 4) | parola(unione + 6) << 16);
    l.vinciCon = uint8_t(byte[unione + 8]);
    l.volte = uint8_t(byte[unione + 9]);
    l.accorpato = uint8_t(byte[unione + 10]);
    l.numerone = uint8_t(byte[unione + 11]);
    l.letto = true;
    return l;
}
