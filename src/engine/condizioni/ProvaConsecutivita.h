#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

// "Consecutività" (the longest run of consecutive numbers) and "Interruzioni" (how often the
// sorted column breaks a run); each in force by itself.
struct ProvaConsecutivita
{
    bool consecutivitaInForza = false;
    bool interruzioniInForza = false;
    Terna consecutivita, interruzioni;

    bool inForza() const { return consecutivitaInForza || interruzioniInForza; }
    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
