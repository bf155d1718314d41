#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <array>

// "Resti": the remainder of the column sum divided by each divisor 2..10.
struct ProvaResti
{
    std::array<Terna, 11> perDivisore; // indices 2..10

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
