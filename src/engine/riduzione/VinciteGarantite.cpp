#include "engine/riduzione/VinciteGarantite.h"

#include "core/Prompter.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/PuntiInBlocco.h"
#include "model/LettoreFileColonne.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr uint8_t nonValutato = 0xFF;
constexpr uint8_t fuoriScala = 0xFE;

// Best score among the reduced columns and how many reach it (capped at 10), as p * 16 + w.
uint8_t esito(Colonna uscita, const std::vector<Colonna> &ridotte)
{
    // Two plain passes (the best score, then how many reach it) run several columns at a time.
    const Colonna *r = ridotte.data();
    const std::size_t n = ridotte.size();
    uint32_t migliore = 0;
    for (std::size_t i = 0; i < n; ++i)
        migliore = std::max(migliore, puntiInBlocco(uscita, r[i]));
    uint32_t quante = 0;
    for (std::size_t i = 0; i < n; ++i)
        quante += puntiInBlocco(uscita, r[i]) == migliore;
    if (migliore > 10)
        return fuoriScala;
    return uint8_t(migliore * 16 + (quante > 10 ? 10 : quante));
}

// The best score of outcomes of at most ten numbers against reduced columns of at most ten,
// from one table: how many reduced columns hold each set of numbers. Going down from p = |u|,
// the entries at the p-number subsets of an outcome u add up to the reduced columns that share
// exactly p numbers with it, as long as none shares more; so the first p whose sum is above 0 is
// the best score, and the sum how many reach it. Same result as scoring every reduced column, in
// a few lookups per outcome.
class PuntiPerSottoinsiemi
{
public:
    static bool adatto(const std::vector<Colonna> &ridotte)
    {
        return std::all_of(ridotte.begin(), ridotte.end(), [](Colonna r) { return quantiNumeri(r) <= 10; });
    }

    explicit PuntiPerSottoinsiemi(const std::vector<Colonna> &ridotte)
        : m_contengono(dimensioneIndiceDenso, 0)
    {
        for (Colonna r : ridotte) {
            r &= mascheraNumeri;
            for (Colonna s = r;; s = (s - 1) & r) {
                ++m_contengono[indiceDenso(s)];
                if (s == 0)
                    break;
            }
        }
    }

    uint8_t esito(Colonna uscita) const
    {
        for (int p = quantiNumeri(uscita); p >= 0; --p) {
            int64_t somma = 0;
            perOgniSottoinsieme(uscita, p, [&](Colonna s) {
                somma += m_contengono[indiceDenso(s)];
                return true;
            });
            if (somma > 0)
                return uint8_t(p * 16 + (somma > 10 ? 10 : somma));
        }
        return 0;
    }

private:
    std::vector<uint32_t> m_contengono;
};

// The scored files must hold whole records only: a file cut inside a record is refused
// rather than have a torn column scored. Neither is read past the columns the calculation
// can take: the reduced system's, or every column of an integral development of 20 numbers.
std::optional<FileColonneLetto> leggiColonne(const QString &percorso, bool conCoda, int64_t massimo)
{
    OpzioniLetturaColonne opzioni;
    opzioni.conCoda = conCoda;
    opzioni.conteggio = ConteggioRecord::Esatto;
    opzioni.massimoColonne = massimo;
    FileColonneLetto file = leggiFileColonne(percorso, opzioni);
    if (!file.letto())
        return std::nullopt;
    return file;
}

} // namespace

std::optional<TabellaVincite> CalcolaVinciteGarantite(const std::vector<Colonna> &ridotte,
                                                      const std::vector<Colonna> &integrali, int esatti)
{
    if (ridotte.empty() || ridotte.size() > std::size_t(massimoColonneRidotte) || integrali.empty() ||
        esatti < 1 || esatti > 10)
        return std::nullopt;
    const bool perSottoinsiemi = esatti != 10;
    const int64_t perColonna = perSottoinsiemi ? binomiale(10, esatti) : 1;

    std::optional<PuntiPerSottoinsiemi> perSottoinsiemiRidotte;
    if (PuntiPerSottoinsiemi::adatto(ridotte))
        perSottoinsiemiRidotte.emplace(ridotte);
    std::vector<uint8_t> memoria(dimensioneIndiceDenso, nonValutato);
    std::array<std::array<int64_t, 11>, 11> conteggi{};
    std::vector<Colonna> sottoinsiemi(static_cast<std::size_t>(perColonna));
    auto conta = [&](Colonna uscita) {
        uint8_t &e = memoria[indiceDenso(uscita)];
        if (e == nonValutato) {
            e = perSottoinsiemiRidotte && quantiNumeri(uscita) <= 10 ? perSottoinsiemiRidotte->esito(uscita)
                                                                     : esito(uscita, ridotte);
        }
        if (e == fuoriScala)
            return false;
        ++conteggi[e >> 4][e & 15];
        return true;
    };
    for (Colonna c : integrali) {
        c &= mascheraNumeri;
        if (!perSottoinsiemi) {
            if (!conta(c))
                return std::nullopt;
            continue;
        }
        if (sottoinsiemiColonna(c, esatti, 10, sottoinsiemi.data()) != perColonna)
            return std::nullopt;
        for (Colonna s : sottoinsiemi)
            if (!conta(s))
                return std::nullopt;
    }

    const double esiti = double(int64_t(integrali.size()) * perColonna);
    TabellaVincite tabella{};
    for (std::size_t p = 0; p < 11; ++p)
        for (std::size_t w = 0; w < 11; ++w)
            tabella[p][w] = float(double(conteggi[p][w]) * 100.0 / esiti);
    return tabella;
}

TabellaVincite CalcolaVinciteGarantite(const std::vector<Colonna> &ridotte,
                                       const std::vector<Colonna> &integrali, int esatti, int &errore)
{
    const std::optional<TabellaVincite> tabella = CalcolaVinciteGarantite(ridotte, integrali, esatti);
    errore = tabella ? 0 : 1;
    if (tabella)
        return *tabella;
    Prompter::get().messaggio(QStringLiteral("Impossibile eseguire il calcolo delle vincite!"),
                              Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    return TabellaVincite{};
}

TabellaVincite CalcolaVinciteGarantite(const QString &fileRidotto, const QString &fileIntegrale, bool conCoda,
                                       int esatti, int &errore)
{
    const auto ridotte = leggiColonne(fileRidotto, true, massimoColonneRidotte);
    const bool accorpate = ridotte && ridotte->coda.flagAccorpamento > 0;
    const auto integrali =
        ridotte && !accorpate ? leggiColonne(fileIntegrale, conCoda, binomiale(20, 10)) : std::nullopt;
    // An unreadable file goes through the same refusal as an uncomputable table.
    return CalcolaVinciteGarantite(integrali ? ridotte->colonne : std::vector<Colonna>{},
                                   integrali ? integrali->colonne : std::vector<Colonna>{}, esatti, errore);
}
