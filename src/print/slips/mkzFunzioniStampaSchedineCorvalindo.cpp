/*
 * Computes which boxes of the slip are marked, as row and column pairs in a MatriceSchedina.
 * Playing and calibration share the same box functions, so a corrected position moves in both.
 */
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include "core/Tabelle.h"

namespace {

constexpr int RigaGiocata = 11;
constexpr int ColonnaGiocata1 = 1;
constexpr int ColonnaGiocata2 = 10;
constexpr int ColonnaAbbonamento = 18;

// Two rows of ten boxes starting at column 3: 13 gives row 8, column 5. Outside 1 to 20 it gives
// (0, 0), which marks nothing.
std::pair<int, int> casellaNumerone(int numerone)
{
    if (numerone >= 1 && numerone <= 10)
        return {7, numerone + 2};
    if (numerone >= 11 && numerone <= 20)
        return {8, numerone - 8};
    return {0, 0};
}

} // namespace

std::pair<int, int> SKCasellaNumero(int n)
{
    if (n < 1 || n > 20)
        return {0, 0};
    // Five numbers to a row, three columns apart: 13 gives row 3, column 7.
    return {(n - 1) / 5 + 1, 1 + 3 * ((n - 1) % 5)};
}

double SKNumeroColonne(std::span<const Colonna> colonne, int)
{
    if (colonne.empty())
        return 0;
    // Indexed by how many numbers the column holds: 12 numbers stand for 66 columns.
    return double(gColonneIntegrali[size_t(quantiNumeri(colonne.front()))]);
}

MatriceSchedina SKMatriceColonna(std::span<const Colonna> colonne, int, int32_t, int32_t volte,
                                 int32_t vinciCon, int32_t numerone)
{
    MatriceSchedina m;
    if (!colonne.empty())
        for (int n = 1; n <= 20; ++n)
            if (contieneNumero(colonne.front(), n)) {
                const auto [r, c] = SKCasellaNumero(n);
                m.marca(r, c);
            }
    const auto [rn, cn] = casellaNumerone(numerone);
    m.marca(rn, cn);
    m.marca(RigaGiocata, vinciCon == 2 ? ColonnaGiocata2 : ColonnaGiocata1);
    // Subscriptions 1 to 7 fall on rows 5 to 11.
    if (volte >= 1 && volte <= 7)
        m.marca(volte + 4, ColonnaAbbonamento);
    return m;
}

MatriceSchedina SKMatriceTaratura(int32_t tipoSchedina)
{
    MatriceSchedina m;
    if (tipoSchedina != 1)
        return m;
    for (int n = 1; n <= 20; ++n) {
        const auto [r, c] = SKCasellaNumero(n);
        m.marca(r, c);
        const auto [rn, cn] = casellaNumerone(n);
        m.marca(rn, cn);
    }
    for (int k = 1; k <= 7; ++k)
        m.marca(k + 4, ColonnaAbbonamento);
    m.marca(RigaGiocata, ColonnaGiocata1);
    m.marca(RigaGiocata, ColonnaGiocata2);
    return m;
}
