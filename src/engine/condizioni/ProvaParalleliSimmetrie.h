#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

// "Paralleli & Simmetrie": pairs {n, n+10}, pairs {n, 21-n}, and both together.
struct ProvaParalleliSimmetrie
{
    Terna paralleli, simmetrie, entrambi;

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
