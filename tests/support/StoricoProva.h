/*
 * Encodes test draws as 36-byte little-endian records in one file and single bytes in another, a
 * draw's two entries sharing the same position.
 */
#pragma once

#include "core/Colonna.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <array>
#include <initializer_list>
#include <vector>

// One analysed draw as a test writes it into "Storico.dat" and "StoricoN.dat".
struct EstrazioneStoricoProva
{
    std::vector<int> numeri;
    int numerone = 0;
    // Vincita10, 9, 8, 7, then 9+, 8+, 7+.
    std::array<float, 7> premi{};
};

inline QByteArray recordStoricoProva(const EstrazioneStoricoProva &e)
{
    Colonna c = 0;
    // The bits are ORed together, so order and repeats in numeri do not change the record.
    for (const int n : e.numeri)
        c |= bitNumero(n);
    QByteArray r(36, '\0');
    qToLittleEndian(primaParola(c), r.data());
    qToLittleEndian(secondaParola(c), r.data() + 2);
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(e.premi[std::size_t(i)], r.data() + 4 + 4 * i);
    // These three start at byte 24 (8 + 4 * 4), not 20: bytes 20 to 23 keep the zeros of the fill.
    for (int i = 4; i < 7; ++i)
        qToLittleEndian(e.premi[std::size_t(i)], r.data() + 8 + 4 * i);
    return r;
}

// Writes both files into the folder; false when one cannot be written.
inline bool scriviStoricoProva(const QString &cartella, const std::vector<EstrazioneStoricoProva> &estrazioni)
{
    QByteArray storico;
    QByteArray numeroni;
    for (const EstrazioneStoricoProva &e : estrazioni) {
        storico += recordStoricoProva(e);
        // Only the low eight bits fit.
        numeroni += char(e.numerone);
    }
    QFile s(QDir(cartella).filePath(QStringLiteral("Storico.dat")));
    QFile n(QDir(cartella).filePath(QStringLiteral("StoricoN.dat")));
    // Stops at the first failure, so Storico.dat may be written without its companion.
    return s.open(QIODevice::WriteOnly) && s.write(storico) == storico.size() &&
           n.open(QIODevice::WriteOnly) && n.write(numeroni) == numeroni.size();
}
