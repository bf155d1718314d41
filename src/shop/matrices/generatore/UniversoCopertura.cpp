/*
 * Enumerates position sets as bit masks and counts, by binomials, how rows and sets cover each
 * other. combinazioni is the base of it all: sottoinsiemi runs it over all positions, and the
 * header's neighbour templates run it inside and outside a given mask. limiteInferiore needs only
 * the counts, while insiemiScoperti walks the real sets of each row.
 */
#include "shop/matrices/generatore/UniversoCopertura.h"

#include "engine/riduzione/Garanzia.h"

#include <algorithm>

UniversoCopertura::UniversoCopertura(int numeri, int perRiga, int estratti, int punti)
    : m_numeri(numeri), m_perRiga(perRiga), m_estratti(estratti), m_punti(punti)
{}

void UniversoCopertura::combinazioni(Insieme base, int quanti, std::vector<Insieme> &uscita)
{
    uscita.clear();
    const int n = std::popcount(base);
    // An impossible size leaves the list empty; size 0 instead yields one entry, the empty set.
    if (quanti < 0 || quanti > n)
        return;
    int posizioni[32];
    int p = 0;
    for (Insieme resto = base; resto != 0; resto &= resto - 1)
        posizioni[p++] = std::countr_zero(resto);
    // The combinations of bit indices in increasing order (Gosper), each laid onto the bits
    // of the base.
    const uint64_t fine = uint64_t(1) << n;
    for (uint64_t c = (uint64_t(1) << quanti) - 1; c < fine;) {
        Insieme m = 0;
        for (uint64_t r = c; r != 0; r &= r - 1)
            m |= Insieme(1) << posizioni[std::countr_zero(r)];
        uscita.push_back(m);
        // The empty combination has no successor, and its lowest bit, 0, would be the divisor
        // below.
        if (c == 0)
            break;
        // From c = 0b0110: basso is 2, somma 8, and the next value is ((14 >> 2) / 2) | 8 =
        // 0b1001, again two bits.
        const uint64_t basso = c & (~c + 1);
        const uint64_t somma = c + basso;
        c = (((somma ^ c) >> 2) / basso) | somma;
    }
}

std::vector<Insieme> UniversoCopertura::sottoinsiemi(int quanti) const
{
    std::vector<Insieme> tutti;
    combinazioni(Insieme(maschere() - 1), quanti, tutti);
    return tutti;
}

int64_t UniversoCopertura::copertiDaRiga() const
{
    int64_t n = 0;
    // j is how many positions the set shares with the row: j chosen inside it, the rest outside.
    for (int j = m_punti; j <= m_perRiga && j <= m_estratti; ++j)
        n += binomiale(m_perRiga, j) * binomiale(m_numeri - m_perRiga, m_estratti - j);
    return n;
}

int64_t UniversoCopertura::righeCheCoprono() const
{
    int64_t n = 0;
    for (int j = m_punti; j <= m_perRiga && j <= m_estratti; ++j)
        n += binomiale(m_estratti, j) * binomiale(m_numeri - m_estratti, m_perRiga - j);
    return n;
}

int64_t UniversoCopertura::insiemiDaCoprire() const
{
    return binomiale(m_numeri, m_estratti);
}

namespace {

int64_t perEccesso(int64_t a, int64_t b)
{
    return (a + b - 1) / b;
}

// Every t-set inside some row of k out of v: ceil(v / k * bound(v - 1, k - 1, t - 1)).
int64_t limiteContenimento(int v, int k, int t)
{
    // For v 7, k 3, t 2 the inner call gives ceil(6 * 1 / 2) = 3, and the result is ceil(7 * 3 /
    // 3) = 7.
    if (t <= 0)
        return 1;
    return perEccesso(v * limiteContenimento(v - 1, k - 1, t - 1), k);
}

} // namespace

int64_t UniversoCopertura::limiteInferiore() const
{
    const int64_t perRiga = copertiDaRiga();
    int64_t limite = perRiga > 0 ? perEccesso(insiemiDaCoprire(), perRiga) : 0;
    // Only when all drawn positions must be in the row does covering mean containment, which the
    // second bound assumes.
    if (m_punti == m_estratti && m_punti <= m_perRiga)
        limite = std::max(limite, limiteContenimento(m_numeri, m_perRiga, m_punti));
    return limite;
}

int64_t insiemiScoperti(UniversoCopertura &universo, const std::vector<Insieme> &righe)
{
    std::vector<uint8_t> coperto(universo.maschere(), 0);
    int64_t scoperti = universo.insiemiDaCoprire();
    for (Insieme r : righe)
        universo.perInsiemiCoperti(r, [&](Insieme s) {
            // A set reached by several rows, or by a repeated row, is subtracted once.
            if (coperto[s] == 0) {
                coperto[s] = 1;
                --scoperti;
            }
        });
    return scoperti;
}
