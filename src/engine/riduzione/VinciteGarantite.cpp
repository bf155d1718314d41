#include "engine/riduzione/VinciteGarantite.h"

#include "core/Prompter.h"
#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/PuntiInBlocco.h"
#include "engine/riduzione/PuntiVettoriali.h"
#include "model/LettoreFileColonne.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

// What the table of states says of each set of numbers; a settled outcome is (p + 1) * 16 + w.
constexpr uint8_t nonUscita = 0;     // no integral column gives it
constexpr uint8_t daRaggiungere = 1; // an outcome no score has reached yet
constexpr uint8_t daScansione = 2;   // an outcome of another size, left to the scan
constexpr uint8_t primoSistemato = 16;
// The scan makes two passes over the reduced columns where a reach costs one look-up; a look-up
// costs about as much as this many comparisons.
constexpr int64_t confrontiPerRicerca = 16;

// The distinct outcomes, each with how many times the integral columns give it.
struct Uscite
{
    std::vector<uint32_t> indici; // dense indices, first met first
    std::vector<uint32_t> volte;  // by dense index
    std::vector<uint8_t> stato;   // by dense index
    Colonna unione = 0;
    int64_t daRaggiungere = 0;

    void aggiungi(uint32_t indice)
    {
        if (volte[indice]++ == 0)
            indici.push_back(indice);
    }
};

// The outcomes of the integral columns: the columns themselves, or every esatti-subset of the
// first ten numbers of each. False when a column has fewer than ten numbers to take them from.
bool raccogliUscite(const std::vector<Colonna> &integrali, int esatti, Uscite &u)
{
    u.volte.assign(dimensioneIndiceDenso, 0);
    u.stato.assign(dimensioneIndiceDenso, nonUscita);
    if (esatti == 10) {
        for (Colonna c : integrali)
            u.aggiungi(indiceDenso(c & mascheraNumeri));
    } else {
        std::vector<uint32_t> scelte; // which of the ten positions each subset takes
        for (uint32_t s = 0; s < 1024; ++s)
            if (std::popcount(s) == esatti)
                scelte.push_back(s);
        std::array<uint32_t, 32> basse{}, alte{};
        for (Colonna c : integrali) {
            std::array<uint32_t, 10> bit{};
            int quanti = 0;
            for (uint32_t d = indiceDenso(c & mascheraNumeri); d != 0 && quanti < 10; d &= d - 1)
                bit[std::size_t(quanti++)] = d & (~d + 1);
            if (quanti < 10)
                return false;
            for (uint32_t m = 0; m < 32; ++m) {
                basse[m] = alte[m] = 0;
                for (std::size_t i = 0; i < 5; ++i)
                    if ((m >> i) & 1u) {
                        basse[m] |= bit[i];
                        alte[m] |= bit[i + 5];
                    }
            }
            for (uint32_t s : scelte)
                u.aggiungi(basse[s & 31u] | alte[s >> 5]);
        }
    }
    for (uint32_t i : u.indici) {
        const bool diMisura = std::popcount(i) == esatti;
        u.stato[i] = diMisura ? daRaggiungere : daScansione;
        u.daRaggiungere += diMisura;
        u.unione |= colonnaDaSequenza(i);
    }
    return true;
}

// Settles the outcomes of `esatti` numbers reached at score p, from p = esatti down, while
// reaching them costs less than scanning those still unreached.
void raggiungi(const std::vector<Colonna> &ridotte, int esatti, Uscite &u)
{
    const Colonna unione = u.unione;
    int massimo = 0;
    for (Colonna r : ridotte)
        massimo = std::max(massimo, quantiNumeri(r & unione));
    std::vector<Colonna> a, b;
    for (int p = std::min(esatti, massimo); p >= 0 && u.daRaggiungere > 0; --p) {
        int64_t insiemi = 0;
        for (Colonna r : ridotte)
            insiemi +=
                binomiale(quantiNumeri(r & unione), p) * binomiale(quantiNumeri(unione & ~r), esatti - p);
        if (insiemi * confrontiPerRicerca > u.daRaggiungere * int64_t(ridotte.size()) * 2)
            return;
        const uint8_t livello = uint8_t(primoSistemato * (p + 1));
        for (Colonna r : ridotte)
            perUnioni(r & unione, p, unione & ~r, esatti - p, a, b, [&](Colonna insieme) {
                uint8_t &stato = u.stato[indiceDenso(insieme)];
                if (stato == daRaggiungere) {
                    stato = livello + 1;
                    --u.daRaggiungere;
                } else if ((stato & 0xF0u) == livello && (stato & 0x0Fu) < 10) {
                    ++stato;
                }
            });
    }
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
                                                      const std::vector<Colonna> &integrali, int esatti,
                                                      MetodoVincite metodo)
{
    if (ridotte.empty() || ridotte.size() > std::size_t(massimoColonneRidotte) || integrali.empty() ||
        esatti < 1 || esatti > 10)
        return std::nullopt;
    const int64_t perColonna = esatti != 10 ? binomiale(10, esatti) : 1;
    Uscite uscite;
    if (!raccogliUscite(integrali, esatti, uscite))
        return std::nullopt;
    std::vector<Colonna> colonne(ridotte.size());
    for (std::size_t i = 0; i < ridotte.size(); ++i)
        colonne[i] = ridotte[i] & mascheraNumeri;
    if (metodo == MetodoVincite::Automatico)
        raggiungi(colonne, esatti, uscite);

    std::array<std::array<int64_t, 11>, 11> conteggi{};
    for (uint32_t i : uscite.indici) {
        const uint8_t stato = uscite.stato[i];
        std::size_t p, w;
        if (stato >= primoSistemato) {
            p = std::size_t(stato / primoSistemato - 1);
            w = std::size_t(stato % primoSistemato);
        } else {
            const Colonna uscita = colonnaDaSequenza(i);
            const uint32_t migliore = puntiMassimi(uscita, colonne.data(), int(colonne.size()));
            if (migliore > 10)
                return std::nullopt;
            p = migliore;
            w = std::size_t(
                std::min<int64_t>(quanteAlmeno(uscita, colonne.data(), int(colonne.size()), migliore), 10));
        }
        conteggi[p][w] += uscite.volte[i];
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
