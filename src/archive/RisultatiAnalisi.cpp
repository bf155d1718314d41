/*
 * Recognises a whole-play result by its first row: missing, empty or starting with 0.
 */
#include "archive/RisultatiAnalisi.h"

bool RisultatoAnalisi::interaGiocata() const
{
    return numeri.size() < 2 || numeri[1].empty() || numeri[1][0] == 0;
}
