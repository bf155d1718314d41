#pragma once

#include <QList>
#include <QString>

// One line of the guarantee list: so many points guaranteed when so many of the drawn
// numbers are among those played.
struct VoceGaranzia
{
    int garanzia = 0;
    int su = 0;
    QString testo;
};

// The guarantees a development can be reduced to, in the order the configuration offers
// them: plain reductions first, then the orthogonal ones, then the reduced orthogonal ones.
class ListaGaranzie
{
public:
    explicit ListaGaranzie(int giocata);

    const QList<VoceGaranzia> &voci() const { return m_voci; }
    // The position of the pair in the list, or -1 when the list does not hold it.
    int indiceDi(int garanzia, int su) const;

private:
    void aggiungi(int garanzia, int su, const char *tipo);

    QList<VoceGaranzia> m_voci;
};
