/*
 * Builds the guarantee list once, in display order, and finds pairs in it by linear search. No
 * pair occurs twice, so the first match is the only one.
 */
#include "engine/setup/ListaGaranzie.h"

#include <algorithm>

ListaGaranzie::ListaGaranzie(int giocata)
{
    // A column of more than ten numbers is guaranteed on the ten drawn ones at most.
    const int g = std::min(giocata, 10);
    for (int punti = g - 1; punti >= 1; --punti)
        aggiungi(punti, g, "RIDOTTO");
    // This extra line shifts those after it: the pair (9, 9) is at position 9 for a giocata of 10
    // but at 10 for 12. A position therefore has meaning only with the giocata that built the
    // list.
    if (giocata > 10)
        aggiungi(10, 10, "ORTOGONALE");
    for (int n = g - 1; n >= 1; --n)
        aggiungi(n, n, "ORTOGONALE");
    for (int su = g - 1; su >= 2; --su)
        for (int punti = su - 1; punti >= 1; --punti)
            aggiungi(punti, su, "ORTOG. RID.");
}

void ListaGaranzie::aggiungi(int garanzia, int su, const char *tipo)
{
    m_voci.append({garanzia, su,
                   QStringLiteral(" Garanzia %1 punti con %2 numeri esatti - (%3)")
                       .arg(garanzia)
                       .arg(su)
                       .arg(QLatin1String(tipo))});
}

int ListaGaranzie::indiceDi(int garanzia, int su) const
{
    const auto it = std::find_if(m_voci.cbegin(), m_voci.cend(),
                                 [&](const VoceGaranzia &v) { return v.garanzia == garanzia && v.su == su; });
    return it == m_voci.cend() ? -1 : int(it - m_voci.cbegin());
}
