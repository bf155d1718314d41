#pragma once

#include "core/Casuale.h"
#include "core/Globali.h"
#include "model/clsSistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <vector>

// Systems write their column file in the data folder, the history lives in the archive folder:
// keep both away from the user's.
inline const QTemporaryDir &cartellaBench()
{
    static QTemporaryDir dir;
    static const bool impostata = qputenv("CORVALINDO_HOME", dir.path().toLocal8Bit());
    (void)impostata;
    return dir;
}

// Every score from 0 to 14 accepted.
constexpr int32_t tuttiIPunti = 0x7FFF;

inline Colonna colonnaCasuale(Casuale &c, int quanti)
{
    Colonna col = 0;
    while (quantiNumeri(col) < quanti)
        col |= bitNumero(c.scelta(20));
    return col;
}

// An AND board of colonneAnd filter columns and the first quadriLink LINK boards of 1,000, every
// column scored and accepting every score; the Crosslink asks for every LINK board to pass.
inline void quadriFiltro(clsSistema &s, int colonneAnd, int quadriLink, int seme)
{
    Casuale c;
    c.riavvia(seme);
    for (int i = 1; i <= colonneAnd; ++i) {
        const Colonna f = colonnaCasuale(c, 10);
        s.setCondAndFiltro(i, 1, primaParola(f));
        s.setCondAndFiltro(i, 2, secondaParola(f));
        s.setCondAndFiltroPunti(i, tuttiIPunti);
    }
    for (int k = 1; k <= quadriLink; ++k) {
        for (int i = 1; i <= 1000; ++i) {
            const Colonna f = colonnaCasuale(c, 10);
            s.setCondLinkFiltro(k, i, 1, primaParola(f));
            s.setCondLinkFiltro(k, i, 2, secondaParola(f));
            s.setCondLinkFiltroPunti(k, i, tuttiIPunti);
        }
        s.setCondLinkMin(k, 0);
        s.setCondLinkMax(k, 1000);
    }
    s.setCondLinkCrosslink(1 << quadriLink);
}

// Every board full: 10,000 AND filter columns and fifteen LINK boards of 1,000.
inline void quadriMassimi(clsSistema &s)
{
    quadriFiltro(s, 10000, 15, -13);
}

inline std::vector<Colonna> estrazioniCasuali(int quante)
{
    Casuale c;
    c.riavvia(-3);
    std::vector<Colonna> e;
    for (int i = 0; i < quante; ++i)
        e.push_back(colonnaCasuale(c, 10));
    return e;
}

// The draws (newest first) as the history of the archive folder, which becomes the benchmark's.
inline void scriviStoricoBench(const std::vector<Colonna> &estrazioni)
{
    gArchivioPath = cartellaBench().path();
    QFile storico(QDir(gArchivioPath).filePath(QStringLiteral("Storico.dat")));
    if (!storico.open(QIODevice::WriteOnly))
        return;
    // The oldest draw first, as the archive writes them.
    for (auto e = estrazioni.rbegin(); e != estrazioni.rend(); ++e) {
        QByteArray record(36, '\0');
        qToLittleEndian(primaParola(*e), record.data());
        qToLittleEndian(secondaParola(*e), record.data() + 2);
        storico.write(record);
    }
}
