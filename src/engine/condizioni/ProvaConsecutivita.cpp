/*
 * Tests the longest run, then the interruptions, each only when in force; with neither flag set
 * every column passes.
 */
#include "engine/condizioni/ProvaConsecutivita.h"

#include "engine/condizioni/Caratteristiche.h"

bool ProvaConsecutivita::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    if (consecutivitaInForza && !ProvaValore(consecutiviMassimi(c.sequenza), consecutivita, r))
        return false;
    return !interruzioniInForza || ProvaValore(::interruzioni(c.sequenza), interruzioni, r);
}
