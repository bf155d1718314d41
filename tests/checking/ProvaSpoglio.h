#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"
#include "model/ScrittoreFileColonne.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

// Small column files as the checking tests write them, through the program's own writer.

// The numbers 1 to n.
inline Colonna primiNumeri(int n)
{
    Colonna c = 0;
    for (int i = 1; i <= n; ++i)
        c |= bitNumero(i);
    return c;
}

// A column of k numbers holding p of the numbers 1 to 10, the draw of most tests: 1 to p, then
// the numbers from 11 on.
inline Colonna conPunti(int p, int k = 10)
{
    Colonna c = primiNumeri(p);
    for (int n = 11; n < 11 + k - p; ++n)
        c |= bitNumero(n);
    return c;
}

// k different numbers of 1 to 20 chosen at random, in the order drawn.
inline std::vector<int> numeriCasuali(std::mt19937 &g, int k)
{
    std::vector<int> numeri(20);
    std::iota(numeri.begin(), numeri.end(), 1);
    std::shuffle(numeri.begin(), numeri.end(), g);
    numeri.resize(std::size_t(k));
    return numeri;
}

inline Colonna colonnaDi(const std::vector<int> &numeri)
{
    Colonna c = 0;
    for (const int n : numeri)
        c |= bitNumero(n);
    return c;
}

inline Colonna colonnaCasuale(std::mt19937 &g, int k)
{
    return colonnaDi(numeriCasuali(g, k));
}

struct CodaProva
{
    uint8_t vinciCon = 1;
    uint8_t flagAccorpamento = 0;
    uint8_t numerone = 0;
    // Negative: the single columns the records stand for.
    int32_t colonneSingole = -1;
};

inline QString scriviColonneProva(const QString &percorso, const std::vector<Colonna> &colonne,
                                  const CodaProva &c = {})
{
    ScrittoreFileColonne scrittore(percorso);
    scrittore.apri();
    for (const Colonna col : colonne)
        scrittore.aggiungi(col);
    CodaFileColonne coda;
    coda.pronostico = mascheraNumeri;
    coda.colonneSingole = c.colonneSingole >= 0 ? c.colonneSingole : int32_t(scrittore.colonneSingole());
    coda.vinciCon = c.vinciCon;
    coda.flagAccorpamento = c.flagAccorpamento;
    coda.numerone = c.numerone;
    scrittore.chiudi(coda);
    return percorso;
}
