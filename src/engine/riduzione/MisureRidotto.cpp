/*
 * Measures a reduced system by how many of its columns hold each number, and ranks two systems by
 * those measures.
 */
#include "engine/riduzione/MisureRidotto.h"

void ContaFrequenze(std::array<int32_t, 21> &frequenze, Colonna colonna)
{
    for (int n = 1; n <= 20; ++n)
        if (contieneNumero(colonna, n))
            ++frequenze[std::size_t(n)];
}

MisureRidotto MisureRidotto::di(const std::vector<Colonna> &colonne)
{
    std::array<int32_t, 21> frequenze{};
    for (Colonna c : colonne)
        ContaFrequenze(frequenze, c);
    MisureRidotto misure;
    misure.colonne = int64_t(colonne.size());
    for (int n = 1; n <= 20; ++n) {
        // Numbers that no column holds are skipped, so they cannot pull the minimum to 0; an empty
        // system keeps numeriUsati at 0 and the large default frequenzaMinima.
        if (frequenze[std::size_t(n)] < 1)
            continue;
        ++misure.numeriUsati;
        if (frequenze[std::size_t(n)] < misure.frequenzaMinima)
            misure.frequenzaMinima = frequenze[std::size_t(n)];
    }
    return misure;
}

bool ConfrontaRidotti(const MisureRidotto &a, const MisureRidotto &b)
{
    if (a.colonne != b.colonne)
        return a.colonne < b.colonne;
    if (a.numeriUsati != b.numeriUsati)
        return a.numeriUsati > b.numeriUsati;
    return a.frequenzaMinima > b.frequenzaMinima;
}
