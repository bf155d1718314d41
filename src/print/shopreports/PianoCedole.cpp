/*
 * Turns a share count into a copy range; Banco with 0 shares gives 1..0, so nothing prints.
 */
#include "print/shopreports/PianoCedole.h"

#include <algorithm>

CopieCedole Copie(TipoCedole tipo, int32_t quote)
{
    CopieCedole c;
    c.quote = std::max(quote, 0);
    c.ultima = c.quote;
    c.prima = tipo == TipoCedole::Banco && c.quote <= 1 ? 1 : 0;
    return c;
}
