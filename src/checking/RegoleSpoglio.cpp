/*
 * Holds the scoring rules: which points win, what they pay, how a multiple column spreads over its
 * singles, and which draws and files are fit to score. The tables are indexed by points from 0 to
 * 10, and the limit of 14 numbers is shared by the file test and the distribution table.
 */
#include "checking/RegoleSpoglio.h"

#include "core/Combinatoria.h"

#include <algorithm>

namespace {

// The most numbers a column of a file that a check scores can hold.
constexpr int MassimoNumeri = 14;

using TabellaDistribuzioni =
    std::array<std::array<std::array<int32_t, 11>, MassimoNumeri + 1>, MassimoNumeri + 1>;

TabellaDistribuzioni calcolaDistribuzioni()
{
    // Sizes below ten keep their zeros, since such a column contains no single column of ten
    // numbers.
    TabellaDistribuzioni t{};
    for (int punti = 0; punti <= 10; ++punti)
        for (int numeri = 10; numeri <= MassimoNumeri; ++numeri)
            t[std::size_t(punti)][std::size_t(numeri)] = DistribuzionePuntiIntegrale(punti, numeri);
    return t;
}

} // namespace

std::array<int, 11> PuntiEffettivi(bool secondoLato)
{
    std::array<int, 11> e{};
    for (int p = 0; p <= 10; ++p)
        e[std::size_t(p)] = secondoLato && p <= 3 ? 10 - p : p;
    return e;
}

TabellaPunti PremiSpoglio(const std::optional<PremiArchivio> &premi, bool centrato, bool secondoLato,
                          double prezzoColonna)
{
    // Entries 4 to 6 stay 0, as do 0 to 3 unless the second side is played.
    TabellaPunti t{};
    if (premi) {
        t[10] = premi->Vincita10;
        t[9] = centrato ? premi->Vincita9Piu : premi->Vincita9;
        t[8] = centrato ? premi->Vincita8Piu : premi->Vincita8;
        t[7] = centrato ? premi->Vincita7Piu : premi->Vincita7;
    } else {
        t[10] = 10000 * prezzoColonna;
        t[9] = (centrato ? 1100 : 100) * prezzoColonna;
        t[8] = (centrato ? 60 : 10) * prezzoColonna;
        t[7] = (centrato ? 17 : 2) * prezzoColonna;
    }
    // This must follow the choice of prizes, because it copies them: at a price of 0.5 with the
    // Numerone hit, 7 points pay 8.5 and so do 3.
    if (secondoLato)
        for (int p = 0; p <= 3; ++p)
            t[std::size_t(p)] = t[std::size_t(10 - p)];
    return t;
}

QString ErroreEstrazione(const EstrazioneLetta &estrazione)
{
    if (!estrazione.valida())
        return estrazione.errore;
    if (quantiNumeri(estrazione.estrazione.numeri) > 10)
        return QStringLiteral("Estrazione non valida.");
    return {};
}

const std::array<int32_t, 11> &DistribuzioneColonna(int punti, int numeri)
{
    // The table is filled on the first call and lives until the program ends, so the returned
    // reference stays valid. Arguments out of range get a row of zeros.
    static const TabellaDistribuzioni tabella = calcolaDistribuzioni();
    static const std::array<int32_t, 11> nessuna{};
    if (punti < 0 || punti > 10 || numeri < 0 || numeri > MassimoNumeri)
        return nessuna;
    return tabella[std::size_t(punti)][std::size_t(numeri)];
}

FileDaControllare LeggiFileDaControllare(const QString &percorso, ConteggioRecord conteggio)
{
    FileDaControllare f;
    OpzioniLetturaColonne opzioni;
    opzioni.conteggio = conteggio;
    f.file = leggiFileColonne(percorso, opzioni);
    switch (f.file.errore) {
    case ErroreFileColonne::Nessuno: break;
    // A file that is too short returns with errore empty and valido false, so a caller must test
    // both and supply its own message.
    case ErroreFileColonne::TroppoCorto: return f;
    default: f.errore = descrizioneErrore(f.file.errore); return f;
    }
    // The size limit also lets callers index tables of 15 entries by a column's size.
    f.valido = f.file.coda.flagAccorpamento <= 1 &&
               std::none_of(f.file.colonne.begin(), f.file.colonne.end(),
                            [](Colonna c) { return quantiNumeri(c) > MassimoNumeri; });
    return f;
}
