#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>
#include <initializer_list>

// Writes a column file for the listing tests: one record per column, the union and count
// records, then the trailer whose fourth byte is the Numerone.
inline void scriviFileColonne(const QString &percorso, const QList<QList<int>> &colonne, int numerone,
                              bool conCoda = true)
{
    QByteArray dati;
    auto record = [&dati](uint16_t a, uint16_t b) {
        uchar r[4];
        qToLittleEndian<uint16_t>(a, r);
        qToLittleEndian<uint16_t>(b, r + 2);
        dati.append(reinterpret_cast<const char *>(r), 4);
    };
    for (const QList<int> &c : colonne) {
        uint16_t w1 = 0, w2 = 0;
        for (int n : c)
            (n <= 10 ? w1 : w2) |= uint16_t(1u << ((n - 1) % 10));
        record(w1, w2);
    }
    if (conCoda) {
        record(0x3FF, 0x3FF);
        record(uint16_t(colonne.size()), 0);
        dati.append(char(1)).append(char(0)).append(char(0)).append(char(numerone));
    }
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(dati);
}

// Column k (from 1) of a test file: ten numbers that differ from one column to the next.
inline QList<int> colonnaProva(int k)
{
    QList<int> c;
    for (int i = 0; i < 10; ++i)
        c.append((k + 2 * i - 1) % 20 + 1);
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
}
