/*
 * Builds, writes and reads column files as raw bytes, and makes the columns, trailers and damaged
 * copies that tests work on. `byte` fixes the layout: 4-byte little-endian words for the records,
 * the forecast and the count, then four single bytes, so n columns give 4n + 12 bytes. `scrivi`
 * and `leggi` move such bytes to and from disk unchanged.
 */
#include "FileProva.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace FileProva {

Colonna colonna(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    return c;
}

QByteArray byte(const std::vector<Colonna> &colonne, const CodaFileColonne &coda)
{
    QByteArray b;
    char r[4];
    auto aggiungi = [&](uint32_t v) {
        qToLittleEndian(v, r);
        b.append(r, 4);
    };
    for (Colonna c : colonne)
        aggiungi(c);
    aggiungi(coda.pronostico);
    aggiungi(uint32_t(coda.colonneSingole));
    const char ultimi[4] = {char(coda.vinciCon), char(coda.volte), char(coda.flagAccorpamento),
                            char(coda.numerone)};
    b.append(ultimi, 4);
    return b;
}

void scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // A failed ASSERT leaves only this function; the caller goes on, with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    ASSERT_EQ(f.write(byte), byte.size());
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

std::vector<Colonna> integrale(int numeri)
{
    std::vector<Colonna> colonne;
    // For numeri = 11 this walks 2048 masks and keeps the 11 with ten bits set; below 10 the
    // result is empty.
    for (uint32_t m = 0; m < (1u << numeri); ++m) {
        if (std::popcount(m) != 10)
            continue;
        Colonna c = 0;
        for (int n = 1; n <= numeri; ++n) {
            if (m & (1u << (n - 1)))
                c |= bitNumero(n);
        }
        colonne.push_back(c);
    }
    return colonne;
}

Colonna casuale(std::mt19937 &caso, int quanti)
{
    Colonna c = 0;
    // A repeated number adds no bit, so the loop runs until enough different ones are in; `quanti`
    // must not exceed 20 or it never ends.
    while (quantiNumeri(c) < quanti)
        c |= bitNumero(1 + int(caso() % 20));
    return c;
}

void perOgniDanno(const QByteArray &buono, int quante, std::mt19937 &caso,
                  const std::function<void(const QByteArray &)> &prova)
{
    for (qsizetype lunghezza = 0; lunghezza < buono.size(); ++lunghezza)
        prova(buono.left(lunghezza));
    for (int i = 0; i < quante; ++i) {
        QByteArray danneggiato = buono;
        // `buono` must not be empty, as its size is the divisor. A drawn byte may equal the one it
        // replaces, so a damaged copy can still match the good file.
        for (int j = 0, cambi = 1 + int(caso() % 6); j < cambi; ++j)
            danneggiato[qsizetype(caso() % uint32_t(danneggiato.size()))] = char(caso());
        if (caso() % 3 == 0)
            danneggiato.append(QByteArray(qsizetype(caso() % 7), char(caso())));
        prova(danneggiato);
    }
}

CodaFileColonne codaProva(Colonna pronostico, int32_t singole, uint8_t flag)
{
    CodaFileColonne coda;
    coda.pronostico = pronostico;
    coda.colonneSingole = singole;
    coda.vinciCon = 2;
    coda.volte = 5;
    coda.flagAccorpamento = flag;
    coda.numerone = 17;
    return coda;
}

} // namespace FileProva
