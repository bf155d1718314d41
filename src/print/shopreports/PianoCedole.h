#pragma once

#include <cstdint>

// Which coupons a system with that many shares prints: copies prima..ultima, 0 being the
// exposed copy (none when ultima < prima). A bank system shows the exposed copy only when it
// has several shares; an automatic system always does. Negative shares count as none.
struct CopieCedole
{
    int32_t prima = 0;
    int32_t ultima = -1;
    int32_t quote = 0;
};
enum class TipoCedole { Banco, RAuto };
CopieCedole Copie(TipoCedole tipo, int32_t quote);
