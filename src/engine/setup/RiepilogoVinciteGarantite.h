#pragma once

#include <QList>
#include <QString>

#include <array>

// Guaranteed wins of a reduced set of columns, indexed (points 0..10, wins 0..10): the
// percentage of outcomes in which the best column scores exactly those points and that many
// columns reach them; wins 10 stands for ten or more.
using TabellaVinciteGarantite = std::array<std::array<float, 11>, 11>;

// What the guaranteed-wins window lists and charts.
class RiepilogoVinciteGarantite
{
public:
    struct Riga
    {
        QString punteggio;   // "10+ Nove"
        QString percentuale; // "12,50"
    };
    struct Barra
    {
        int punti = 0;
        QString etichetta; // the number word of the points
        double totale = 0;
    };

    explicit RiepilogoVinciteGarantite(const TabellaVinciteGarantite &tabella);

    // Highest points first and, within them, most columns first.
    const QList<Riga> &righe() const { return m_righe; }
    // Points that occur, lowest first, with their total percentage.
    const QList<Barra> &barre() const { return m_barre; }

private:
    QList<Riga> m_righe;
    QList<Barra> m_barre;
};
