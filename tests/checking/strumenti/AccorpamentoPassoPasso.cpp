/*
 * Merges 10-number columns greedily into records of up to `massimo` numbers and returns the bytes
 * of the resulting file. Columns pass from `origine` through a working list of at most
 * `capienzaLista`. Sizes are tried from the largest down to 11, and a written record takes the
 * columns it holds out of the list, which is then refilled. What is left goes out unmerged, and
 * the running counts fill the trailer.
 */
#include "AccorpamentoPassoPasso.h"

#include "FileProva.h"

namespace {

// The need table, as it is specified.
constexpr int fabbisogno[4][11] = {
    {11, 10, 10, 9, 9, 8, 8, 7, 7, 6, 6},
    {66, 63, 59, 56, 53, 50, 46, 43, 40, 36, 33},
    {286, 272, 257, 243, 229, 214, 200, 186, 172, 157, 143},
    {1001, 951, 901, 851, 801, 751, 701, 651, 601, 551, 500},
};
// The 10-number columns inside a record of k numbers, C(k, 10); the table ends at k = 14, so
// `massimo` may not go beyond it.
constexpr int singole[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 11, 66, 286, 1001};

} // namespace

QByteArray accorpaPassoPasso(const std::vector<Colonna> &origine, const CodaFileColonne &coda, int livello,
                             int massimo, size_t capienzaLista)
{
    std::vector<Colonna> scritti;
    std::vector<Colonna> lista;
    size_t letti = 0;
    long record = 0;
    long colonneSingole = 0;

    auto riempi = [&] {
        while (lista.size() < capienzaLista && letti < origine.size()) {
            const Colonna c = origine[letti++];
            bool contenuta = false;
            for (Colonna s : scritti) {
                if (Punti(s, c) == 10) {
                    contenuta = true;
                    break;
                }
            }
            if (!contenuta)
                lista.push_back(c);
        }
    };

    riempi();
    for (int k = massimo; k >= 11; --k) {
        // Level 5 with k = 11 needs fabbisogno[0][5] = 8 of the 11 columns in the list.
        const int richieste = fabbisogno[k - 11][livello];
        long p = 0;
        do {
            ++p;
            if (p > long(lista.size()))
                break;
            Colonna candidato = lista[size_t(p - 1)];
            int numeri = 10;
            for (size_t j = size_t(p); j < lista.size() && numeri < k; ++j) {
                for (int n = 1; n <= 20; ++n) {
                    if (numeri < k && contieneNumero(lista[j], n) && !contieneNumero(candidato, n)) {
                        candidato |= bitNumero(n);
                        ++numeri;
                    }
                }
            }
            // The columns from p on hold fewer than k numbers together, so no later start can
            // reach k either.
            if (numeri < k)
                break;
            int dentro = 0;
            for (Colonna e : lista) {
                if (Punti(candidato, e) == 10 && ++dentro == richieste)
                    break;
            }
            if (dentro == richieste) {
                scritti.push_back(candidato);
                ++record;
                // The full count is added even when fewer columns were found: 11 for a record that
                // qualified with 8.
                colonneSingole += singole[k];
                std::vector<Colonna> rimaste;
                for (Colonna e : lista) {
                    if (Punti(candidato, e) != 10)
                        rimaste.push_back(e);
                }
                lista = rimaste;
                riempi();
                p = 0;
            }
        } while (p < long(lista.size()) - 1);
    }
    for (Colonna e : lista) {
        scritti.push_back(e);
        ++record;
        ++colonneSingole;
    }
    for (size_t i = letti; i < origine.size(); ++i) {
        scritti.push_back(origine[i]);
        ++record;
        ++colonneSingole;
    }
    if (record == 0)
        return {};
    CodaFileColonne finale = coda;
    finale.colonneSingole = int32_t(colonneSingole);
    // A merged record counts for at least 11 columns, so the totals are equal only when nothing
    // was merged.
    finale.flagAccorpamento = colonneSingole == record ? 0 : 1;
    return FileProva::byte(scritti, finale);
}
