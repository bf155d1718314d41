/*
 * Looks up Italian words for 1 to 25 in two constant tables and works out picture numbers by
 * arithmetic. Both lookups check n before they index at n - 1, and nothing here changes at run
 * time, so calls may come in any order.
 */
#include "core/NomiNumeri.h"

#include <array>

namespace {

struct NomeGruppo
{
    const char *singolare;
    const char *plurale;
};

// Position is the key: the group of n numbers stands at n - 1, so 2 finds index 1, "Ambo". The
// size 25 is repeated in the range check of NomeSorte, and the two must change together.
constexpr std::array<NomeGruppo, 25> nomiGruppi = {{
    {"Estratto", "Estratti"},
    {"Ambo", "Ambi"},
    {"Terno", "Terni"},
    {"Quaterna", "Quaterne"},
    {"Cinquina", "Cinquine"},
    {"Sestina", "Sestine"},
    {"Settina", "Settine"},
    {"Ottina", "Ottine"},
    {"Novina", "Novine"},
    {"Decina", "Decine"},
    {"Undicina", "Undicine"},
    {"Dodicina", "Dodicine"},
    {"Tredicina", "Tredicine"},
    {"Quattordicina", "Quattordicine"},
    {"Quindicina", "Quindicine"},
    {"Sedicina", "Sedicina"},
    {"Diciassettina", "Diciassettina"},
    {"Diciottina", "Diciottina"},
    {"Diciannovina", "Diciannovine"},
    {"Ventina", "Ventine"},
    {"Ventunina", "Ventunine"},
    {"Ventiduina", "Ventiduine"},
    {"Ventitreina", "Ventitreine"},
    {"Ventiquattrina", "Ventiquattrine"},
    {"Venticinquina", "Venticinquine"},
}};

constexpr std::array<const char *, 25> parole = {
    "Uno",      "Due",      "Tre",          "Quattro",    "Cinque",     "Sei",     "Sette",
    "Otto",     "Nove",     "Dieci",        "Undici",     "Dodici",     "Tredici", "Quattordici",
    "Quindici", "Sedici",   "Diciassette",  "Diciotto",   "Diciannove", "Venti",   "Ventuno",
    "Ventidue", "Ventitre", "Ventiquattro", "Venticinque"};

} // namespace

QString NomeSorte(int n, bool plurale)
{
    if (n < 1 || n > 25)
        return QStringLiteral("Zero");
    const NomeGruppo &nome = nomiGruppi[std::size_t(n - 1)];
    return QString::fromLatin1(plurale ? nome.plurale : nome.singolare);
}

QString NumeroInLettere(int n)
{
    if (n < 1 || n > 25)
        return QStringLiteral("Zero");
    return QString::fromLatin1(parole[std::size_t(n - 1)]);
}

int32_t IdImmagineZodiaco(int32_t segno, int32_t variante)
{
    // Style 2 and sign 5 give 10000 + 200 + 5 = 10205. Signs below 100 keep the styles from
    // overlapping; neither argument is checked.
    return 10000 + 100 * variante + segno;
}
