/*
 * Reduces the problem to the numbers that vary, finds a ready matrix for it and translates the
 * rows back into columns. Numbers present in every accepted column are taken out of the request,
 * and the smaller request selects and orders the index records. The first matrix that can be read
 * supplies the rows, and the finished columns are checked against the original guarantee. A step
 * that fails gives an empty result.
 */
#include "engine/riduzione/RiduzioneDaMatrici.h"

#include "engine/riduzione/Copertura.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "engine/riduzione/PuntiInBlocco.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct Obiettivi
{
    int righe, garanzia, su, vincite;
};

bool nelByte(int x)
{
    return x >= 0 && x <= 255;
}

bool adatta(const RecordMatrice &r, int variabili, const Obiettivi &o)
{
    // The parameters must match exactly: a matrix with a stronger guarantee than the one asked is
    // not taken.
    return r.id > 0 && r.numeriCondizionati == 0 && r.numeri == variabili && r.tipoGiocata == o.righe &&
           r.estratti == o.su && r.garanzia == o.garanzia && r.garanziaNumero == o.vincite &&
           r.colonne >= 1 && r.colonne <= massimoColonneRidotte && r.tipoGiocata <= r.numeri;
}

// The fitting records with fewer rows than the best so far, fewest rows first, index order
// among equals; a matrix replaced by a better one for the same request is tried only after
// every other, when the files of those before it are damaged.
std::vector<RecordMatrice> matriciAdatte(const std::vector<RecordMatrice> &indice, int variabili,
                                         const Obiettivi &o, int64_t migliore)
{
    // Worked out on the whole index before filtering, so that superate[i] and indice[i] speak of
    // the same record.
    const std::vector<bool> superate = matriciSuperate(indice);
    std::vector<std::pair<bool, RecordMatrice>> adatte;
    for (std::size_t i = 0; i < indice.size(); ++i)
        if (adatta(indice[i], variabili, o) && indice[i].colonne < migliore)
            adatte.emplace_back(superate[i], indice[i]);
    std::stable_sort(adatte.begin(), adatte.end(), [](const auto &a, const auto &b) {
        // A superseded matrix of 10 rows comes after a current one of 12; row counts decide only
        // within each group.
        return a.first != b.first ? b.first : a.second.colonne < b.second.colonne;
    });
    std::vector<RecordMatrice> ordinate;
    for (const auto &a : adatte)
        ordinate.push_back(a.second);
    return ordinate;
}

bool copreTutte(const std::vector<Colonna> &righe, const std::vector<Colonna> &condizionate, int64_t quante,
                const Garanzia &garanzia)
{
    for (int64_t i = 0; i < quante; ++i)
        if (!VerificaCopertura(condizionate[std::size_t(i)], righe.data(), int(righe.size()), garanzia))
            return false;
    return true;
}

} // namespace

std::vector<Colonna> RiduzioneDaMatrici(const std::vector<Colonna> &condizionate, int64_t quante,
                                        const RichiestaMatrici &richiesta)
{
    const QDir cartella(richiesta.cartellaMatrici);
    const QString percorsoIndice = cartella.filePath(nomeIndiceMatriciDistribuite);
    // Only the first quante columns are read, so the vector may be longer but not shorter.
    if (!QFileInfo::exists(percorsoIndice) || quante < 1 || quante > int64_t(condizionate.size()))
        return {};

    std::array<int64_t, 21> presenze{};
    for (int64_t i = 0; i < quante; ++i)
        for (int n = 1; n <= 20; ++n)
            presenze[std::size_t(n)] += contieneNumero(condizionate[std::size_t(i)], n);
    std::vector<int> fisse, variabili;
    for (int n = 1; n <= 20; ++n) {
        // A number found in no column enters neither list and so never appears in a row.
        if (presenze[std::size_t(n)] == quante)
            fisse.push_back(n);
        else if (presenze[std::size_t(n)] > 0)
            variabili.push_back(n);
    }

    const Garanzia &g = richiesta.garanzia;
    const int f = int(fisse.size());
    // With 3 fixed numbers, a request of 10 played, 8 guaranteed on 9 becomes 7, 5 on 6, while the
    // winning columns required stay the same. With 9 fixed numbers the guarantee would be -1, and
    // the check below turns it away.
    const Obiettivi obiettivi{g.giocata - f, g.punti - f, g.su - f, g.vinciteRichieste()};
    if (!nelByte(obiettivi.righe) || !nelByte(obiettivi.garanzia) || !nelByte(obiettivi.su) ||
        !nelByte(obiettivi.vincite))
        return {};

    const auto indice = leggiIndiceMatrici(percorsoIndice);
    if (!indice)
        return {};
    // A matrix whose file is missing, short or names impossible positions does not fit: the
    // next one in line is tried.
    std::optional<std::vector<RigaMatrice>> righe;
    for (const RecordMatrice &r :
         matriciAdatte(*indice, int(variabili.size()), obiettivi, richiesta.migliore)) {
        righe = leggiRigheMatrice(cartella.filePath(nomeFileMatrice(MatriceDistribuita, r.id)), r);
        if (righe)
            break;
    }
    if (!righe)
        return {};

    Colonna colonnaFisse = 0;
    for (int n : fisse)
        colonnaFisse |= bitNumero(n);
    std::vector<Colonna> prese;
    for (const RigaMatrice &riga : *righe) {
        Colonna c = colonnaFisse;
        // Positions count from 1 within the varying numbers: if these are 3, 7 and 12, position 2
        // means 7. adatta() has matched the matrix's number count to the size of this list.
        for (uint8_t pos : riga)
            c |= bitNumero(variabili[std::size_t(pos - 1)]);
        // Under conditions a row may lie far from every accepted column. One that shares fewer
        // than g.punti numbers with each of them can cover none, so it is dropped.
        if (richiesta.condizionato) {
            bool raggiunge = false;
            for (int64_t i = 0; i < quante && !raggiunge; ++i)
                raggiunge = int(puntiInBlocco(c, condizionate[std::size_t(i)])) >= g.punti;
            if (!raggiunge)
                continue;
        }
        prese.push_back(c);
    }
    // Checked after the filter, and with the full guarantee since the fixed numbers are back in
    // the rows, so the test concerns exactly the list returned.
    if (prese.empty() || !copreTutte(prese, condizionate, quante, g))
        return {};
    return prese;
}
