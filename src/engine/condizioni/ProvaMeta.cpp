/*
 * Counts the numbers in 1..10 from the low ten bits; the rest of the giocata numbers must lie in
 * 11..20.
 */
#include "engine/condizioni/ProvaMeta.h"

#include "engine/condizioni/Caratteristiche.h"

bool ProvaMeta::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    const int prima = contaBit(c.sequenza & 0x3FFu);
    if (primaMeta.attiva() && !ProvaValore(prima, primaMeta, r))
        return false;
    return !secondaMeta.attiva() || ProvaValore(c.giocata - prima, secondaMeta, r);
}
