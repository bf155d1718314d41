/*
 * Checks a column file against its own trailer: the trailer's ranges first, then the size of each
 * column and the sum of their single columns.
 */
#include "model/CoerenzaFileColonne.h"

#include "core/Tabelle.h"

#include <limits>

bool fileColonneCoerente(const FileColonneLetto &file)
{
    const CodaFileColonne &coda = file.coda;
    if (!file.letto() || file.colonne.empty() || size_t(coda.numeroColonne) != file.colonne.size())
        return false;
    if (coda.vinciCon > 2 || coda.volte > 7 || coda.flagAccorpamento > 1 || coda.numerone > 20)
        return false;
    const int massimo = coda.flagAccorpamento == 1 ? 14 : 10;
    int64_t singole = 0;
    for (const Colonna c : file.colonne) {
        const int numeri = quantiNumeri(c);
        if (numeri < 10 || numeri > massimo)
            return false;
        singole += gColonneIntegrali[size_t(numeri)];
    }
    // The sum is kept in 64 bits; a total of 3000000000 matches a stored 2147483647.
    constexpr int64_t tetto = std::numeric_limits<int32_t>::max();
    return coda.colonneSingole == (singole > tetto ? tetto : singole);
}
