#include "engine/riduzione/VinciteGarantite.h"

#include "core/Prompter.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/PuntiInBlocco.h"
#include "model/LettoreFileColonne.h"

#include <algorithm>
#include <cstdint>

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

    std::vector<uint8_t> memoria(dimensioneIndiceDenso, nonValutato);
    std::array<std::array<int64_t, 11>, 11> conteggi{};
    std::vector<Colonna> sottoinsiemi(static_cast<std::size_t>(perColonna));
    auto conta = [&](Colonna uscita) {
        uint8_t &e = memoria[indiceDenso(uscita)];
        if (e == nonValutato)
            e = esito(uscita, ridotte);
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
