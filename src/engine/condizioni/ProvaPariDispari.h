#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

// "Pari e Dispari": how many even and odd numbers, and their longest runs in the sorted column.
struct ProvaPariDispari
{
    Terna pari, dispari, pariCons, dispariCons;

    bool richiedeOrdinamento() const { return pariCons.attiva() || dispariCons.attiva(); }
    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
