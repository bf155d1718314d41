#pragma once

#include "core/Colonna.h"

#include <QString>

#include <functional>
#include <vector>

// One page of a shop tool's slip job, as the slip layer draws it: a plain or bank-style slip of
// its columns, a customer coupon marking its forecast, or a text.
struct PezzoSchedine
{
    enum class Tipo { Schedina, SchedinaBanco, Cedola, Testo };

    Tipo tipo = Tipo::Schedina;
    std::vector<Colonna> colonne;
    QString descrizione; // a coupon's title
    double prezzo = 0;
    QString testo; // a coupon's lines, or the text printed
    // Drawn that many times in a row: a copies answer may be large, the plan stays small.
    int32_t copie = 1;

    bool operator==(const PezzoSchedine &) const = default;
};

// What the slip print dialog answered: 0 every system; -1 the systems of the list; a positive
// number that many customer pieces of each listed system and no slip.
struct RichiestaSchedine
{
    int32_t operazione = 0;
    bool stileBanco = false;
    std::function<bool(int32_t)> nellElenco;
    int32_t colonnePerSchedina = 1;

    bool scelto(int32_t k) const { return operazione == 0 || (nellElenco && nellElenco(k)); }
};

struct PianoSchedine
{
    // False when the temporary file does not hold what the documents say: nothing is printed.
    bool letto = false;
    std::vector<PezzoSchedine> pezzi;
};

// The slip price of columns: the single columns the first stands for at the column price, twice
// it for the double play.
double prezzoSchedine(const std::vector<Colonna> &colonne, int32_t vinciCon);

// The temporary file's records whole, when it holds exactly that many.
bool leggiRecordTemporanei(const QString &percorso, int64_t record, std::vector<Colonna> &colonne);
