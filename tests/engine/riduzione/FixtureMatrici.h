/*
 * Writes the index and the matrix files of a matrices folder. RecordProva values go through
 * byteRecord into the index, and rows of positions, given by hand or by righeIntegrali, go into a
 * matrix file named after its id.
 */
#pragma once

#include "core/Colonna.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <vector>

// A matrices folder written by the test: index records and matrix files, byte by byte.
struct RecordProva
{
    int32_t id;
    uint8_t tipoGiocata, estratti, garanzia, garanziaNumero, numeri, numeriCondizionati;
    int32_t colonne;
};

inline QByteArray byteRecord(const RecordProva &r)
{
    // Fixed 24-byte layout: id in bytes 0 to 3, the six small fields in 4 to 9, colonne in 20 to
    // 23, both integers little-endian. Bytes 10 to 19 stay spaces.
    QByteArray b(24, ' ');
    qToLittleEndian(r.id, b.data());
    b[4] = char(r.tipoGiocata);
    b[5] = char(r.estratti);
    b[6] = char(r.garanzia);
    b[7] = char(r.garanziaNumero);
    b[8] = char(r.numeri);
    b[9] = char(r.numeriCondizionati);
    qToLittleEndian(r.colonne, b.data() + 20);
    return b;
}

inline void scriviIndice(const QString &cartella, const std::vector<RecordProva> &record,
                         const QByteArray &coda = {})
{
    QFile f(QDir(cartella).filePath(QStringLiteral("QPNumeri.DSC")));
    f.open(QIODevice::WriteOnly);
    for (const RecordProva &r : record)
        f.write(byteRecord(r));
    f.write(coda);
}

// Rows as lists of positions; each row is padded with zeros to 15 bytes.
inline void scriviMatrice(const QString &cartella, int32_t id, const std::vector<std::vector<int>> &righe)
{
    QFile f(QDir(cartella).filePath(QStringLiteral("NQP%1.MAT").arg(id)));
    f.open(QIODevice::WriteOnly);
    for (const auto &riga : righe) {
        // A row may hold at most 15 positions, the size of this buffer.
        QByteArray b(15, '\0');
        for (std::size_t i = 0; i < riga.size(); ++i)
            b[qsizetype(i)] = char(riga[i]);
        f.write(b);
    }
}

// Every k-subset of positions 1..n, as matrix rows.
inline std::vector<std::vector<int>> righeIntegrali(int n, int k)
{
    std::vector<std::vector<int>> righe;
    std::vector<int> pos;
    for (int i = 1; i <= k; ++i)
        pos.push_back(i);
    for (;;) {
        righe.push_back(pos);
        int i = k - 1;
        // Index i can go up to n - k + i + 1. For n = 4 and k = 2, the row {1,4} has its last
        // place at the limit, so the first moves on and gives {2,3}. k must not exceed n.
        while (i >= 0 && pos[std::size_t(i)] == n - k + i + 1)
            --i;
        if (i < 0)
            return righe;
        ++pos[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            pos[std::size_t(j)] = pos[std::size_t(j - 1)] + 1;
    }
}
