#pragma once

#include <QByteArray>
#include <QList>

#include <random>

// Copies of `base` with one to eight random bytes changed, every third one also cut at a
// random length: the damaged inputs a reader of outside data must survive.
inline QList<QByteArray> mutazioni(const QByteArray &base, int quante, unsigned seme)
{
    std::mt19937 caso(seme);
    QList<QByteArray> copie;
    for (int k = 0; k < quante; ++k) {
        QByteArray b = base;
        const int modifiche = std::uniform_int_distribution<int>(1, 8)(caso);
        for (int m = 0; m < modifiche && !b.isEmpty(); ++m)
            b[std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso)] =
                char(std::uniform_int_distribution<int>(0, 255)(caso));
        if (k % 3 == 0)
            b.truncate(std::uniform_int_distribution<qsizetype>(0, b.size())(caso));
        copie.append(b);
    }
    return copie;
}
