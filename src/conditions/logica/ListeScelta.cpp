/*
 * Converts between stored values and list indices, with -1 standing for a value the list cannot
 * show and leading back to the stored value on confirmation.
 */
#include "conditions/logica/ListeScelta.h"

#include <limits>

namespace {
constexpr int ultimoLivello = 25;
}

int indiceLista(int32_t valore, int ultimo)
{
    return valore >= 0 && valore <= ultimo ? int(valore) : -1;
}

int32_t valoreLista(int indice, int32_t memorizzato)
{
    return indice >= 0 ? indice : memorizzato;
}

int32_t mascheraSelettore(int32_t maschera)
{
    return maschera & std::numeric_limits<int32_t>::max();
}

// Entry 0 is "Nessuno", so level 0 sits at index 1 and level 25 at index 26.
int indiceLivelloPosizione(int32_t recupero, int32_t livello)
{
    if (recupero == 0)
        return 0;
    const int indice = indiceLista(livello, ultimoLivello);
    return indice < 0 ? -1 : indice + 1;
}

std::pair<int32_t, int32_t> recuperoPosizione(int indice, int32_t recuperoMemorizzato,
                                              int32_t livelloMemorizzato)
{
    if (indice < 0)
        return {recuperoMemorizzato, livelloMemorizzato};
    if (indice == 0)
        return {0, 0};
    return {1, indice - 1};
}
