/*
 * Indexes accepted columns by their set of numbers and keeps a running hit count for each. The
 * constructor chains columns with equal sets, and conviene decides per query whether following
 * those chains beats comparing with every column. cambia passes only the differences between two
 * systems to aggiungi, which adjusts the counts through perVicine. Counts start at zero, so the
 * first prima must be empty for them to match the system.
 */
#include "engine/riduzione/VicinatoAccettate.h"

#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include <algorithm>

namespace {

// A look-up of a neighbour costs about as much as this many direct comparisons.
constexpr int64_t confrontiPerRicerca = 8;

} // namespace

VicinatoAccettate::VicinatoAccettate(const std::vector<Colonna> &accettate, int64_t quante,
                                     const Garanzia &garanzia)
    : m_g(garanzia), m_primo(dimensioneIndiceDenso, -1)
{
    const std::size_t n = std::size_t(std::clamp<int64_t>(quante, 0, int64_t(accettate.size())));
    m_colonne.reserve(n);
    m_prossimo.assign(n, -1);
    m_colpi.assign(n, 0);
    // Going backwards while inserting at the head keeps each chain in ascending order: equal
    // columns at 2 and 7 are met as 2, then 7.
    for (std::size_t i = n; i-- > 0;) {
        const Colonna c = accettate[i] & mascheraNumeri;
        m_unione |= c;
        if (quantiNumeri(c) != m_g.giocata) {
            m_fuoriMisura.push_back(int32_t(i));
            continue;
        }
        m_prossimo[i] = m_primo[indiceDenso(c)];
        m_primo[indiceDenso(c)] = int32_t(i);
    }
    for (std::size_t i = 0; i < n; ++i)
        m_colonne.push_back(accettate[i] & mascheraNumeri);
}

bool VicinatoAccettate::conviene(Colonna k) const
{
    if (quantiNumeri(k) != m_g.giocata)
        return false;
    const int dentro = quantiNumeri(k & m_unione);
    const int fuori = quantiNumeri(m_unione & ~k);
    int64_t insiemi = 0;
    // With 6 numbers played, g = 5 and k inside a union of 20, this gives 6 * 14 + 1 = 85 sets; at
    // 8 comparisons each, look-up wins from 681 columns up if none is off-size.
    for (int j = std::max(m_g.punti, 0); j <= m_g.giocata; ++j)
        insiemi += binomiale(dentro, j) * binomiale(fuori, m_g.giocata - j);
    return (insiemi + int64_t(m_fuoriMisura.size())) * confrontiPerRicerca < int64_t(m_colonne.size());
}

void VicinatoAccettate::aggiungi(Colonna k, int segno)
{
    const bool ortogonale = m_g.ortogonale();
    const Pesi pesi = pesiCopertura(m_g);
    perVicine(k & mascheraNumeri, [&](int64_t i, int p) {
        m_colpi[std::size_t(i)] += segno * (ortogonale ? pesi[std::size_t(p)] : 1);
    });
}

void VicinatoAccettate::cambia(const std::vector<Colonna> &prima, const std::vector<Colonna> &dopo)
{
    std::vector<Colonna> tolte = prima, messe = dopo;
    std::sort(tolte.begin(), tolte.end());
    std::sort(messe.begin(), messe.end());
    // Merging the sorted copies cancels equal columns one for one: held twice before and once
    // after, a column is removed once.
    std::size_t a = 0, b = 0;
    while (a < tolte.size() || b < messe.size()) {
        if (b == messe.size() || (a < tolte.size() && tolte[a] < messe[b])) {
            aggiungi(tolte[a++], -1);
        } else if (a == tolte.size() || messe[b] < tolte[a]) {
            aggiungi(messe[b++], 1);
        } else {
            ++a;
            ++b;
        }
    }
}
